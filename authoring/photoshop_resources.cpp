#include "authoring/photoshop_resources.h"

#include <cstring>
#include <optional>

namespace authoring {
namespace {

constexpr char kIdentifier[] = "Photoshop 3.0";  // with its NUL: 14 bytes
constexpr std::uint16_t kIptcResource = 0x0404;
constexpr std::uint8_t kIptcTag = 0x1C;
constexpr std::uint8_t kApplicationRecord = 2;

// Big-endian reads that fail, rather than read past the end, when the bytes run out.
class Cursor {
  public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::size_t left() const { return bytes_.size() - at_; }
    std::optional<std::uint32_t> number(std::size_t width) {
        if (width > 4 || left() < width) return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < width; ++i) value = value << 8 | bytes_[at_++];
        return value;
    }
    std::optional<std::span<const std::uint8_t>> take(std::size_t n) {
        if (left() < n) return std::nullopt;
        auto part = bytes_.subspan(at_, n);
        at_ += n;
        return part;
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

PersonalMetadata meaningOf(std::uint8_t dataset) {
    switch (dataset) {
        case 80:   // By-line
        case 118:  // Contact
            return {.personName = true};
        case 90:  // City
        case 92:  // Sub-location
            return {.location = true};
        default:
            return {};
    }
}

PersonalMetadata findInIptc(std::span<const std::uint8_t> records) {
    PersonalMetadata found;
    Cursor in(records);
    while (true) {
        auto tag = in.number(1);
        auto record = in.number(1);
        auto dataset = in.number(1);
        auto size = in.number(2);
        if (!tag || *tag != kIptcTag || !record || !dataset || !size) return found;
        // A size with its top bit set gives the width of the real size that follows.
        if (*size & 0x8000) size = in.number(*size & 0x7FFF);
        if (!size) return found;
        auto data = in.take(*size);
        if (!data) return found;
        if (*record == kApplicationRecord && !data->empty())
            found |= meaningOf(static_cast<std::uint8_t>(*dataset));
    }
}

}  // namespace

PersonalMetadata findInPhotoshopResources(std::span<const std::uint8_t> payload) {
    PersonalMetadata found;
    if (payload.size() < sizeof kIdentifier ||
        std::memcmp(payload.data(), kIdentifier, sizeof kIdentifier) != 0)
        return found;
    Cursor in(payload.subspan(sizeof kIdentifier));
    while (auto signature = in.take(4)) {
        if (std::memcmp(signature->data(), "8BIM", 4) != 0) break;
        auto id = in.number(2);
        auto nameLength = in.number(1);
        // The name with its length byte is padded to an even length; so is the data.
        if (!id || !nameLength || !in.take(*nameLength + (*nameLength % 2 == 0 ? 1 : 0))) break;
        auto size = in.number(4);
        if (!size) break;
        auto data = in.take(*size);
        if (!data) break;
        if (*id == kIptcResource) found |= findInIptc(*data);
        if (*size % 2 == 1 && !in.take(1)) break;
    }
    return found;
}

}  // namespace authoring
