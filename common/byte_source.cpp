/*
 * Moves bytes out of files or memory and into sinks, with the range check kept in one place.
 * ByteSource::read checks a range and then calls the source's own readInside, which therefore
 * repeats no check. A file source keeps a single file position and seeks before each read, while
 * sinks take bytes strictly in order. Failures come back as Status or Result values, and copyRange
 * stops at the first one, leaving in the sink what was already written.
 */
#include "common/byte_source.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/checked_math.h"

namespace glimmer {

Status ByteSource::checkInside(Block block, std::string_view what) const {
    std::uint64_t end = 0;
    // The sum is checked for overflow because a wrapped end would look small: offset 2^64 - 1 with
    // size 2 would end at 1. A block that ends exactly at size() is inside.
    if (!checkedAdd(block.offset, block.size, end) || end > size())
        return makeError(
            ErrorKind::TooShort, block.offset, std::string(what),
            std::to_string(block.size) + " bytes wanted, file has " + std::to_string(size()));
    return {};
}

Status ByteSource::read(std::uint64_t offset, std::span<std::uint8_t> out,
                        std::string_view what) const {
    if (Status s = checkInside(Block{offset, out.size()}, what); !s) return s;
    // An empty range is still checked above but goes no further, since an empty span may hold a
    // null pointer, which memcpy must not be given.
    if (out.empty()) return {};
    return readInside(offset, out, what);
}

Status MemorySource::readInside(std::uint64_t offset, std::span<std::uint8_t> out,
                                std::string_view) const {
    std::memcpy(out.data(), bytes_.data() + offset, out.size());
    return {};
}

namespace {

// Plain fseek takes a long, which has 32 bits on Windows, so files past 2 GB need the 64-bit call
// there.
bool seekTo(std::FILE* file, std::uint64_t offset, int whence) {
#ifdef _WIN32
    return _fseeki64(file, static_cast<long long>(offset), whence) == 0;
#else
    return fseeko(file, static_cast<off_t>(offset), whence) == 0;
#endif
}

long long tellPosition(std::FILE* file) {
#ifdef _WIN32
    return _ftelli64(file);
#else
    return ftello(file);
#endif
}

}  // namespace

Result<std::unique_ptr<FileSource>> FileSource::open(const std::filesystem::path& path) {
    std::error_code ec;
    // With an error_code a missing path does not throw; it counts as no directory and fails at the
    // open below. Directories are refused first because some C libraries open one for reading and
    // fail only at the first read.
    if (std::filesystem::is_directory(path, ec))
        return makeError(ErrorKind::Io, std::nullopt, path.string(), "is a directory");
    OwnedCFile file = OwnedCFile::open(path, "rb");
    if (!file)
        return makeError(ErrorKind::Io, std::nullopt, path.string(), "cannot open for reading");
    long long end = -1;
    if (seekTo(file.get(), 0, SEEK_END)) end = tellPosition(file.get());
    if (end < 0)
        return makeError(ErrorKind::Io, std::nullopt, path.string(), "cannot determine the size");
    return std::unique_ptr<FileSource>(
        new FileSource(std::move(file), static_cast<std::uint64_t>(end)));
}

Status FileSource::readInside(std::uint64_t offset, std::span<std::uint8_t> out,
                              std::string_view what) const {
    // The position is wherever the last read or the size probe in open() left it, hence the seek
    // each time. A short count is also a failure, as when the file has shrunk since it was opened.
    if (!seekTo(file_.get(), offset, SEEK_SET) ||
        std::fread(out.data(), 1, out.size(), file_.get()) != out.size())
        return makeError(ErrorKind::Io, offset, std::string(what), "read failed");
    return {};
}

Status MemorySink::write(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return {};
}

FileSink::FileSink(OwnedCFile file) : file_(std::move(file)) {
    // Bytes come in chunks already: a buffer would only copy them once more.
    std::setvbuf(file_.get(), nullptr, _IONBF, 0);
}

Result<std::unique_ptr<FileSink>> FileSink::create(const std::filesystem::path& path) {
    OwnedCFile file = OwnedCFile::open(path, "wb");
    if (!file) return makeError(ErrorKind::Io, std::nullopt, path.string(), "cannot create");
    return std::unique_ptr<FileSink>(new FileSink(std::move(file)));
}

Result<std::unique_ptr<FileSink>> FileSink::createNew(const std::filesystem::path& path) {
    // Appending is the one mode that creates a file without truncating it.
    OwnedCFile file = OwnedCFile::open(path, "ab");
    if (!file) return makeError(ErrorKind::Io, std::nullopt, path.string(), "cannot create");
    // The position of a stream opened for appending is not dependable before a seek. Any end other
    // than 0 means the file holds bytes; an existing empty file is accepted.
    if (!seekTo(file.get(), 0, SEEK_END) || tellPosition(file.get()) != 0)
        return makeError(ErrorKind::Io, std::nullopt, path.string(), "already exists");
    return std::unique_ptr<FileSink>(new FileSink(std::move(file)));
}

Status FileSink::write(std::span<const std::uint8_t> bytes) {
    if (!file_) return makeError(ErrorKind::Io, written_, "output", "already closed");
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
        return makeError(ErrorKind::Io, written_, "output", "write failed (disk full?)");
    // Counted only after a full write, so an error carries the offset at which the failed chunk
    // began.
    written_ += bytes.size();
    return {};
}

Status FileSink::close() {
    if (!file_.close())
        return makeError(ErrorKind::Io, written_, "output", "flush failed (disk full?)");
    return {};
}

Status copyRange(const ByteSource& source, Block block, ByteSink& sink, std::string_view what,
                 const ProgressFn& progress) {
    if (Status s = source.checkInside(block, what); !s) return s.error();
    // A block of 300000 bytes goes as 131072, 131072 and 37856; one of 10 bytes allocates just 10.
    // For an empty block the loop never runs and progress is not called.
    std::vector<std::uint8_t> buffer(
        static_cast<std::size_t>(std::min<std::uint64_t>(kCopyChunk, block.size)));
    std::uint64_t done = 0;
    while (done < block.size) {
        auto n =
            static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), block.size - done));
        std::span<std::uint8_t> chunk(buffer.data(), n);
        if (Status s = source.read(block.offset + done, chunk, what); !s) return s;
        if (Status s = sink.write(chunk); !s) return s;
        done += n;
        if (progress) progress(done);
    }
    return {};
}

Result<std::vector<std::uint8_t>> readBlock(const ByteSource& source, Block block,
                                            std::string_view what) {
    // read() checks the range too, but only after the vector exists; checking first keeps an
    // impossible size from being allocated.
    if (Status s = source.checkInside(block, what); !s) return s.error();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(block.size));
    if (Status s = source.read(block.offset, bytes, what); !s) return s.error();
    return bytes;
}

}  // namespace glimmer
