// The step the preview's renderers share on their thread: a picture taken from its source
// and made ready to show, unless a later request has come meanwhile.
#pragma once

#include <optional>
#include <stop_token>

#include "common/result.h"

namespace ui {

// What `render` makes of the picture that `source` gives, or the source's refusal; none
// when a stop is asked for while the source decodes: a superseded picture is not rendered.
template <typename Rendered, typename Source, typename Render>
std::optional<glimmer::Result<Rendered>> renderSource(const Source& source, std::stop_token stop,
                                                      const Render& render) {
    auto picture = source();
    if (stop.stop_requested()) return std::nullopt;
    if (!picture) return glimmer::Result<Rendered>(picture.error());
    return glimmer::Result<Rendered>(render(*picture));
}

}  // namespace ui
