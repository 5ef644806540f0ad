// The pure checks and conversions between a document and the package fields:
// texts in the ANSI code page within their field limits, sound extensions, the
// installer's file name. Each refusal is a sentence with the field it concerns.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "authoring/documents.h"
#include "authoring/text_encoding.h"
#include "common/result.h"
#include "common/saver_package.h"
#include "common/setup_package.h"

namespace authoring {

// UTF-8 `text` as bytes of `page`, at most `limit` of them, without NUL.
glimmer::Result<std::string> fieldText(std::string_view text, const char* field, std::size_t limit,
                                       CodePage page);

// What is wrong with a stored description, if anything: line breaks other than CR LF,
// or other control characters.
std::optional<std::string> descriptionFault(std::string_view text);

// The trailer settings of a saver: texts converted (the description's LF line breaks
// as CR LF), seconds, colours and booleans. Sizes and extensions are the writer's.
glimmer::Result<glimmer::SaverTrailer> saverSettings(const SaverDocument& document);

// Calls `copy(documentField, trailerField)` for each setting that a document and a
// trailer hold alike (seconds, switches, colours): one list for both directions.
template <class Document, class Trailer, class Copy>
void forEachPlainSetting(Document& d, Trailer& t, Copy copy) {
    copy(d.seconds, t.Seconds);
    copy(d.stretch, t.Stretch);
    copy(d.keepProportions, t.KeepProportions);
    copy(d.loop, t.Loop);
    copy(d.mute, t.Mute);
    copy(d.gradientStart, t.GradientColorStart);
    copy(d.gradientStop, t.GradientColorStop);
}

// The stored extension of a sound file, lower case with its dot: ".mid", ".mp3" or ".wav".
// (Pictures are told by their bytes: input_kind.h.)
glimmer::Result<std::string> soundExtension(const std::filesystem::path& file);

// The installer's SaverFileName from UTF-8: a bare Windows file name ending in
// ".scr" (no directory, drive, "." or "..", no characters Windows forbids, no
// trailing dot or space, no device name), in `page`, at most 256 bytes.
glimmer::Result<std::string> saverFileName(std::string_view name, CodePage page);

// The rules above on a name's bytes, without conversion; the fault, if any.
std::optional<std::string> fileNameFault(std::string_view name);

}  // namespace authoring
