// The kinds of picture file an author may give, told apart by their first bytes, never
// by their names: a PNG named ".jpg" is a PNG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "common/block_types.h"

namespace authoring {

enum class InputKind { Bitmap, Icon, Metafile, EnhancedMetafile, Jpeg, Gif, Png, Webp, Heif };

// Enough of a file's start to tell every kind apart (an enhanced metafile's signature sits
// at byte 40, a HEIF's compatible brands follow its major one).
inline constexpr std::size_t kRecognitionBytes = 64;

// `head` is the file's first kRecognitionBytes bytes, or all of a shorter file.
std::optional<InputKind> recogniseInput(std::span<const std::uint8_t> head);

// The type the saver shows it as, for the six it shows; nothing for the kinds that are
// converted.
std::optional<glimmer::PictureType> shownType(InputKind kind);

// The extension a block of this kind is stored with when it keeps its bytes: the file's
// own where it names the kind (".jpeg", ".JPG" as ".jpg"), else the kind's usual one.
std::string storedExtension(glimmer::PictureType type, const std::string& fileExtension);

}  // namespace authoring
