#include "picture/area_scale.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace picture {
namespace {

// Weights carry 16 fraction bits; those of one target pixel add up to exactly kOne.
constexpr std::uint32_t kOne = 1u << 16;

// Which source pixels one target pixel covers along a side, and how much of each.
struct Span {
    int first = 0;
    int count = 0;
    std::size_t weights = 0;  // index of the first weight in Spans::weights
};

struct Spans {
    std::vector<Span> spans;
    std::vector<std::uint32_t> weights;
};

// Measured in units of 1 / target length of a source pixel, target pixel t covers
// [t * source, (t + 1) * source) and source pixel s covers [s * target, (s + 1) * target).
// Each weight is the rounded share of the covered length up to a source edge minus that
// up to the previous edge, so rounding never lets the sum drift from kOne.
Spans makeSpans(int source, int target) {
    Spans result;
    result.spans.reserve(static_cast<std::size_t>(target));
    result.weights.reserve(static_cast<std::size_t>(source) + static_cast<std::size_t>(target));
    const std::int64_t length = source;
    for (int t = 0; t < target; ++t) {
        const std::int64_t begin = std::int64_t{t} * source;
        const std::int64_t end = begin + length;
        Span span{static_cast<int>(begin / target), 0, result.weights.size()};
        const int last = static_cast<int>((end - 1) / target);
        std::uint32_t before = 0;
        for (int s = span.first; s <= last; ++s) {
            const std::int64_t edge = std::min(end, std::int64_t{s + 1} * target);
            const auto upTo =
                static_cast<std::uint32_t>(((edge - begin) * kOne + length / 2) / length);
            result.weights.push_back(upTo - before);
            before = upTo;
        }
        span.count = last - span.first + 1;
        result.spans.push_back(span);
    }
    return result;
}

// The passes read a pixel's bytes in memory order as its channels from the lowest up.
static_assert(std::endian::native == std::endian::little);

// The source rows of one target row averaged down the columns: each byte of a pixel
// with 8 fraction bits, so the pass across averages these means without losing a level.
// Written as plain loops over bytes, which the compiler turns into vector instructions.
void averageRows(PixelRows source, const Span& span, const std::uint32_t* weight,
                 std::vector<std::uint32_t>& sum, std::vector<std::uint16_t>& out) {
    const std::size_t length = out.size();
    const auto bytesOf = [&](int row) {
        return reinterpret_cast<const std::uint8_t*>(source.pixels + row * source.stride);
    };
    const std::uint8_t* first = bytesOf(span.first);
    for (std::size_t i = 0; i < length; ++i) sum[i] = first[i] * weight[0];
    for (int r = 1; r < span.count; ++r) {
        const std::uint8_t* bytes = bytesOf(span.first + r);
        const std::uint32_t w = weight[r];
        for (std::size_t i = 0; i < length; ++i) sum[i] += bytes[i] * w;
    }
    for (std::size_t i = 0; i < length; ++i)
        out[i] = static_cast<std::uint16_t>((sum[i] + 128) >> 8);
}

// One averaged row scaled along its length into the target's pixels.
void averageAcross(const std::vector<std::uint16_t>& row, const Spans& columns,
                   std::uint32_t* out) {
    for (const Span& span : columns.spans) {
        const std::uint32_t* weight = columns.weights.data() + span.weights;
        const std::uint16_t* from = row.data() + static_cast<std::size_t>(span.first) * 4;
        std::uint32_t sum[4]{};
        for (int i = 0; i < span.count; ++i)
            for (int c = 0; c < 4; ++c) sum[c] += from[4 * i + c] * weight[i];
        std::uint32_t pixel = 0;
        for (int c = 0; c < 4; ++c) pixel |= ((sum[c] + (1u << 23)) >> 24) << (8 * c);
        *out++ = pixel;
    }
}

void copyRows(PixelRows source, MutablePixelRows target) {
    const auto bytes = static_cast<std::size_t>(source.size.width) * sizeof(std::uint32_t);
    for (int y = 0; y < source.size.height; ++y)
        std::memcpy(target.pixels + y * target.stride, source.pixels + y * source.stride, bytes);
}

}  // namespace

void scaleByArea(PixelRows source, MutablePixelRows target) {
    const Size from = source.size;
    const Size to = target.size;
    if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0) return;
    if (source.stride < from.width || target.stride < to.width) return;
    if (from == to) return copyRows(source, target);

    const Spans columns = makeSpans(from.width, to.width);
    const Spans rows = makeSpans(from.height, to.height);
    const std::size_t rowLength = static_cast<std::size_t>(from.width) * 4;
    std::vector<std::uint32_t> sum(rowLength);
    std::vector<std::uint16_t> averaged(rowLength);
    for (int y = 0; y < to.height; ++y) {
        const Span& span = rows.spans[static_cast<std::size_t>(y)];
        averageRows(source, span, rows.weights.data() + span.weights, sum, averaged);
        averageAcross(averaged, columns, target.pixels + y * target.stride);
    }
}

}  // namespace picture
