#include "authoring/fit_size.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace authoring {
namespace {

constexpr int kLargestSide = 65500;

// side * numerator / denominator, to the nearest whole pixel and at least one.
int scaledSide(int side, int numerator, int denominator) {
    const std::int64_t scaled =
        (std::int64_t{side} * numerator * 2 + denominator) / (std::int64_t{denominator} * 2);
    return static_cast<int>(std::max<std::int64_t>(1, scaled));
}

std::optional<int> parseSide(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > kLargestSide)
        return std::nullopt;
    return value;
}

}  // namespace

picture::Size fittedSize(picture::Size picture, picture::Size box) {
    if (picture.width <= box.width && picture.height <= box.height) return picture;
    // The side that meets the box first decides: compare the proportions crosswise.
    if (std::int64_t{picture.width} * box.height >= std::int64_t{picture.height} * box.width)
        return {box.width, scaledSide(picture.height, box.width, picture.width)};
    return {scaledSide(picture.width, box.height, picture.height), box.height};
}

std::optional<picture::Size> parseFitBox(std::string_view text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto width = parseSide(text.substr(0, x));
    auto height = parseSide(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return picture::Size{*width, *height};
}

}  // namespace authoring
