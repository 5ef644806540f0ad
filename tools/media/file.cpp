/*
 * Replaces a file's content with the given bytes in one binary write.
 */
#include "tools/media/file.h"

#include <fstream>

namespace media {

bool writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a failure at that point still shows in the result.
    file.close();
    return static_cast<bool>(file);
}

}  // namespace media
