/*
 * Recognises a picture's kind by comparing signatures at fixed offsets in the file's first bytes,
 * and maps that kind to the type it is shown as. recogniseInput wraps the bytes in a Head, whose
 * bounds-checked lookups let a short or empty file simply match nothing. The tests run in a fixed
 * order and the first match wins.
 */
#include "authoring/input_kind.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/ascii.h"

namespace authoring {

using namespace std::string_view_literals;

namespace {

class Head {
  public:
    explicit Head(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    // False when the signature would reach past the head. Signatures with a NUL inside need the
    // `sv` suffix: from a plain literal the view would stop at the NUL, and "\0\0\1\0" would
    // become empty and match every file.
    bool has(std::string_view magic, std::size_t at = 0) const {
        if (bytes_.size() < at + magic.size()) return false;
        // The cast matters where char is signed: 0x89 would otherwise compare as a negative number
        // and never equal the byte.
        return std::equal(magic.begin(), magic.end(), bytes_.begin() + at,
                          [](char m, std::uint8_t b) { return static_cast<std::uint8_t>(m) == b; });
    }

    // An ISO base media file whose brands name a HEIF picture: major brand at 8,
    // compatible ones from 16 to the end of the ftyp box (as far as the head reaches).
    bool isHeif() const {
        if (!has("ftyp", 4)) return false;
        static constexpr std::array<std::string_view, 8> kBrands = {
            "heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1"};
        // The box's big-endian length, cut to the bytes at hand. The "ftyp" match above has proved
        // that bytes 0 to 7 exist. A length of 00 00 00 18 is 24, so the loop below looks at 16
        // and 20.
        const std::size_t boxEnd =
            std::min<std::size_t>(bytes_.size(), (std::size_t{bytes_[0]} << 24) |
                                                     (std::size_t{bytes_[1]} << 16) |
                                                     (std::size_t{bytes_[2]} << 8) | bytes_[3]);
        auto brandAt = [&](std::size_t at) {
            return std::any_of(kBrands.begin(), kBrands.end(),
                               [&](std::string_view brand) { return has(brand, at); });
        };
        // The four bytes at 12 hold the minor version, not a brand, hence the jump from 8 to 16.
        if (brandAt(8)) return true;
        for (std::size_t at = 16; at + 4 <= boxEnd; at += 4)
            if (brandAt(at)) return true;
        return false;
    }

  private:
    std::span<const std::uint8_t> bytes_;
};

}  // namespace

std::optional<InputKind> recogniseInput(std::span<const std::uint8_t> head) {
    const Head h(head);
    // HEIF first: its box size may begin like an icon's reserved word and type.
    if (h.isHeif()) return InputKind::Heif;
    if (h.has("\x89PNG\r\n\x1a\n"sv)) return InputKind::Png;
    if (h.has("RIFF") && h.has("WEBP", 8)) return InputKind::Webp;
    if (h.has("\xFF\xD8"sv)) return InputKind::Jpeg;
    if (h.has("GIF8")) return InputKind::Gif;
    if (h.has("BM")) return InputKind::Bitmap;
    if (h.has("\0\0\1\0"sv)) return InputKind::Icon;
    if (h.has(" EMF", 40)) return InputKind::EnhancedMetafile;
    if (h.has("\xD7\xCD\xC6\x9A"sv) || h.has("\1\0\x09\0"sv) || h.has("\2\0\x09\0"sv))
        return InputKind::Metafile;
    return std::nullopt;
}

std::optional<glimmer::PictureType> shownType(InputKind kind) {
    // Without a value the kind must be converted; describeInput takes its decoder path on that.
    switch (kind) {
        case InputKind::Bitmap:
            return glimmer::PictureType::Bitmap;
        case InputKind::Icon:
            return glimmer::PictureType::Icon;
        case InputKind::Metafile:
            return glimmer::PictureType::Metafile;
        case InputKind::EnhancedMetafile:
            return glimmer::PictureType::EnhancedMetafile;
        case InputKind::Jpeg:
            return glimmer::PictureType::Jpeg;
        case InputKind::Gif:
            return glimmer::PictureType::Gif;
        case InputKind::Png:
        case InputKind::Webp:
        case InputKind::Heif:
            break;
    }
    return std::nullopt;
}

std::string storedExtension(glimmer::PictureType type, const std::string& fileExtension) {
    const std::string lower = glimmer::asciiLower(fileExtension);
    // A GIF named ".jpg" fails this test and gets the usual GIF extension, so the stored extension
    // agrees with the bytes.
    if (glimmer::pictureTypeFromExtension(lower) == type) return lower;
    return std::string(glimmer::usualExtension(type));
}

}  // namespace authoring
