/*
 * Measures the cost of libjpeg-turbo by itself and the CPU time a thread has used. The decoder
 * runs the library's usual sequence from header to finish and writes each scanline directly into
 * the caller's buffer. libjpeg's standard error manager is in place, so a fatal decoding error
 * ends the process.
 */
#include "benchmarks/jpeg_reference.h"

#include <windows.h>

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iterator>

// After <cstdio>: it needs FILE and size_t.
#include <jpeglib.h>

namespace bench {

void decodeAlone(const std::filesystem::path& path, media::Bytes& pixels) {
    std::ifstream in(path, std::ios::binary);
    const media::Bytes file((std::istreambuf_iterator<char>(in)), {});
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    // Four bytes per pixel, hence the stride below. Set after the header is read, which would
    // overwrite it, and before decoding starts.
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    const std::size_t stride = std::size_t{info.output_width} * 4;
    pixels.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}

double threadCpuMs() {
    FILETIME created{}, exited{}, kernel{}, user{};
    ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernel, &user);
    const auto ticks = [](FILETIME t) {
        return (static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    // FILETIME counts units of 100 ns, so 10,000 of them make a millisecond.
    return static_cast<double>(ticks(kernel) + ticks(user)) / 10'000.0;
}

}  // namespace bench
