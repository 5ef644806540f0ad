// Where package bytes come from and go to: a byte source reads one range at a time
// (a file by seek-and-read, or memory), a byte sink takes bytes in order. No reader of
// the formats loads a whole file; copyRange moves a range in bounded chunks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "common/owned_c_file.h"
#include "common/result.h"

namespace glimmer {

// A range of bytes inside a source: where it starts and how long it is.
struct Block {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    bool operator==(const Block&) const = default;
};

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t size() const = 0;

    // Reads exactly out.size() bytes at `offset`. A range that does not lie inside the
    // source gives TooShort with `what` as the context; nothing is read past the end.
    Status read(std::uint64_t offset, std::span<std::uint8_t> out, std::string_view what) const;

    // TooShort unless `block` lies wholly inside the source (checked 64-bit arithmetic).
    Status checkInside(Block block, std::string_view what) const;

  private:
    // Called only with a range inside the source.
    virtual Status readInside(std::uint64_t offset, std::span<std::uint8_t> out,
                              std::string_view what) const = 0;
};

// Bytes held in memory; the source borrows them.
class MemorySource final : public ByteSource {
  public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    explicit MemorySource(std::vector<std::uint8_t>&&) = delete;  // would dangle
    std::uint64_t size() const override { return bytes_.size(); }

  private:
    Status readInside(std::uint64_t offset, std::span<std::uint8_t> out,
                      std::string_view what) const override;
    std::span<const std::uint8_t> bytes_;
};

// A range of another source, seen as a source of its own (the saver file inside an
// installer). The range must lie inside `inner`, which must outlive the slice.
class SliceSource final : public ByteSource {
  public:
    SliceSource(const ByteSource& inner, Block range) : inner_(inner), range_(range) {}
    std::uint64_t size() const override { return range_.size; }

  private:
    Status readInside(std::uint64_t offset, std::span<std::uint8_t> out,
                      std::string_view what) const override {
        return inner_.read(range_.offset + offset, out, what);
    }
    const ByteSource& inner_;
    Block range_;
};

// A file opened for reading; its size is taken once when it is opened.
class FileSource final : public ByteSource {
  public:
    static Result<std::unique_ptr<FileSource>> open(const std::filesystem::path& path);
    std::uint64_t size() const override { return size_; }

  private:
    FileSource(OwnedCFile file, std::uint64_t size) : file_(std::move(file)), size_(size) {}
    Status readInside(std::uint64_t offset, std::span<std::uint8_t> out,
                      std::string_view what) const override;
    OwnedCFile file_;
    std::uint64_t size_;
};

class ByteSink {
  public:
    virtual ~ByteSink() = default;
    virtual Status write(std::span<const std::uint8_t> bytes) = 0;
};

class MemorySink final : public ByteSink {
  public:
    Status write(std::span<const std::uint8_t> bytes) override;
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t>& bytes() { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
};

// A file created (or truncated) for writing. close() reports a failed flush; the
// destructor closes silently.
class FileSink final : public ByteSink {
  public:
    static Result<std::unique_ptr<FileSink>> create(const std::filesystem::path& path);
    // A file made where none is, as a temporary file is: refused, and left as it was, when
    // `path` names a file that holds bytes. Nothing is truncated, which spares a flush:
    // ext4 writes a file that was truncated and then written out to the disk whole when it
    // is closed, and Wine truncates every file it creates for writing.
    static Result<std::unique_ptr<FileSink>> createNew(const std::filesystem::path& path);
    Status write(std::span<const std::uint8_t> bytes) override;
    Status close();

  private:
    explicit FileSink(OwnedCFile file);
    OwnedCFile file_;
    std::uint64_t written_ = 0;
};

// Called after each chunk with the bytes done so far in the current operation.
using ProgressFn = std::function<void(std::uint64_t done)>;

// Large enough for a copy at the disk's pace, small enough that a chunk read stays in the
// processor's cache until it is written: chunks of a megabyte copied at half the speed.
inline constexpr std::size_t kCopyChunk = 128 * 1024;

// Copies `block` of `source` to `sink` in chunks of kCopyChunk bytes.
Status copyRange(const ByteSource& source, Block block, ByteSink& sink, std::string_view what,
                 const ProgressFn& progress = {});

// Reads a whole (small) range into memory, e.g. one picture block for a decoder.
Result<std::vector<std::uint8_t>> readBlock(const ByteSource& source, Block block,
                                            std::string_view what);

}  // namespace glimmer
