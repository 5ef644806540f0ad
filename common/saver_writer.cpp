/*
 * Lays out and writes a saver file in two passes. planSaverLayout works out the offsets and sizes
 * from the block lengths alone and refuses content that does not fit; writeSaverFile then streams
 * the blocks in the order the plan assumed. That works only if each block delivers exactly the
 * length it declared, so lengths are checked again when a block is opened. Nothing is written
 * until the plan has succeeded, but a later failure can leave the sink with a partial file.
 */
#include "common/saver_package.h"

#include <string_view>

#include "common/checked_math.h"

namespace glimmer {

BlockInput memoryBlock(std::string ext, std::vector<std::uint8_t> bytes) {
    // std::function needs a copyable callable, so the bytes are shared: copies of the BlockInput
    // and each opened source use the same vector, and a source keeps it alive by itself.
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    BlockInput input;
    input.ext = std::move(ext);
    input.size = shared->size();
    input.open = [shared]() -> Result<std::unique_ptr<ByteSource>> {
        // The source borrows the bytes; the lambda that owns them outlives it.
        struct Owning final : ByteSource {
            explicit Owning(std::shared_ptr<const std::vector<std::uint8_t>> b)
                : bytes(std::move(b)), view(*bytes) {}
            std::uint64_t size() const override { return view.size(); }
            // Must be declared before `view`: members are initialised in declaration order, and
            // `view` is built from *bytes.
            std::shared_ptr<const std::vector<std::uint8_t>> bytes;
            MemorySource view;

          private:
            Status readInside(std::uint64_t offset, std::span<std::uint8_t> out,
                              std::string_view what) const override {
                return view.read(offset, out, what);
            }
        };
        return std::unique_ptr<ByteSource>(new Owning(shared));
    };
    return input;
}

Result<BlockInput> fileBlock(std::string ext, const std::filesystem::path& path) {
    // Opened here only to learn the size. The lambda keeps the path and that size and opens the
    // file again when its turn comes, failing if the length has changed since.
    auto file = FileSource::open(path);
    if (!file) return file.error();
    BlockInput input;
    input.ext = std::move(ext);
    input.size = (*file)->size();
    input.open = [path, size = input.size]() -> Result<std::unique_ptr<ByteSource>> {
        auto reopened = FileSource::open(path);
        if (!reopened) return reopened.error();
        // Named here: the writer knows a block by its place only.
        if ((*reopened)->size() != size)
            return makeError(ErrorKind::Io, std::nullopt, path.string(),
                             "changed size while being packed");
        return std::unique_ptr<ByteSource>(std::move(reopened.value()));
    };
    return input;
}

namespace {

// Adds `n` to `total`, failing when the sum passes the 32-bit signed limit.
Status addField(std::uint64_t& total, std::uint64_t n, const std::string& what) {
    // `total` may already hold the sum that is over the limit, so callers must stop on an error.
    if (!checkedAdd(total, n, total) || total > kMaxField)
        return makeError(ErrorKind::TooLarge, std::nullopt, what,
                         "the package would exceed " + std::to_string(kMaxField) + " bytes");
    return {};
}

}  // namespace

// Example: an image of 1000 bytes with pictures of 50 and 70. `relative` starts at 32 and
// `absolute` at 1032; the pictures get offsets 1032 and 1082, and BackgroundOffset is 152. Without
// background or sound, DataSize is 152 + 394 = 546 and the file has 1546 bytes.
Result<SaverLayout> planSaverLayout(std::uint64_t imageSize, const SaverContent& content) {
    SaverLayout layout;
    layout.directoryOffset = imageSize;
    SaverTrailer& t = layout.trailer;
    t = content.settings;
    const std::uint64_t count = content.pictures.size();
    if (count == 0) return makeError(ErrorKind::BadCount, imageSize, "ImageCount", "no pictures");
    // Also keeps the multiplication below from overflowing.
    if (count > kMaxField / kImageEntrySize)
        return makeError(ErrorKind::TooLarge, imageSize, "ImageCount", std::to_string(count));
    // `relative` counts from Dir (DataSize, BackgroundOffset); `absolute` from byte 0
    // (ImageOffset). Both must stay within the 32-bit signed limit.
    std::uint64_t relative = count * kImageEntrySize;
    std::uint64_t absolute = imageSize;
    if (Status s = addField(absolute, relative, "ImageOffset"); !s) return s.error();
    for (std::size_t i = 0; i < content.pictures.size(); ++i) {
        const BlockInput& picture = content.pictures[i];
        const std::string what = "picture " + std::to_string(i);
        if (picture.size == 0)
            return makeError(ErrorKind::OutOfRange, std::nullopt, what, "empty picture");
        // The offset is taken before the picture's own size is added. The cast loses nothing,
        // since addField has already held `absolute` to the limit.
        ImageEntry entry{static_cast<std::int32_t>(absolute), 0, picture.ext};
        if (Status s = addField(absolute, picture.size, what); !s) return s.error();
        if (Status s = addField(relative, picture.size, what); !s) return s.error();
        entry.ImageSize = static_cast<std::int32_t>(picture.size);
        // A trial run whose bytes are dropped: an extension that does not fit is found before
        // writing starts.
        if (auto bytes = encodeImageEntry(entry); !bytes) return bytes.error();
        layout.entries.push_back(std::move(entry));
    }
    t.ImageCount = static_cast<std::int32_t>(count);
    // Set even without a background, because locateSound counts the sound from it.
    t.BackgroundOffset = static_cast<std::int32_t>(relative);
    // Clears what the copied settings may have brought along; the blocks alone decide the
    // background and sound fields.
    t.BackgroundSize = 0;
    t.BackgroundExt.clear();
    if (content.background) {
        if (Status s = addField(relative, content.background->size, "background"); !s)
            return s.error();
        t.BackgroundSize = static_cast<std::int32_t>(content.background->size);
        t.BackgroundExt = content.background->ext;
    }
    t.SoundSize = 0;
    t.SoundExt.clear();
    if (content.sound) {
        if (Status s = addField(relative, content.sound->size, "sound"); !s) return s.error();
        t.SoundSize = static_cast<std::int32_t>(content.sound->size);
        t.SoundExt = content.sound->ext;
    }
    if (Status s = addField(relative, kSaverTailSize, "DataSize"); !s) return s.error();
    t.DataSize = static_cast<std::int32_t>(relative);
    if (auto bytes = encodeSaverTrailer(t); !bytes) return bytes.error();
    layout.fileSize = imageSize + relative;
    return layout;
}

namespace {

// Counts the bytes that pass through, for progress reports.
class CountingSink final : public ByteSink {
  public:
    CountingSink(ByteSink& inner, const ProgressFn& progress)
        : inner_(inner), progress_(progress) {}
    Status write(std::span<const std::uint8_t> bytes) override {
        if (Status s = inner_.write(bytes); !s) return s;
        written_ += bytes.size();
        if (progress_) progress_(written_);
        return {};
    }

  private:
    ByteSink& inner_;
    const ProgressFn& progress_;
    std::uint64_t written_ = 0;
};

Status appendBlock(ByteSink& sink, const BlockInput& input, const std::string& what) {
    auto source = input.open();
    if (!source) return source.error();
    // Covers a BlockInput whose `open` makes no such check itself; another length would shift
    // every block behind this one.
    if ((*source)->size() != input.size)
        return makeError(ErrorKind::Io, std::nullopt, what, "changed size while being packed");
    return copyRange(**source, Block{0, input.size}, sink, what);
}

}  // namespace

Status writeSaverFile(ByteSink& out, const ByteSource& image, const SaverContent& content,
                      const ProgressFn& progress) {
    auto layout = planSaverLayout(image.size(), content);
    if (!layout) return layout.error();
    CountingSink sink(out, progress);
    if (Status s = copyRange(image, Block{0, image.size()}, sink, "executable image"); !s) return s;
    for (const ImageEntry& entry : layout->entries) {
        auto bytes = encodeImageEntry(entry);
        if (!bytes) return bytes.error();
        if (Status s = sink.write(*bytes); !s) return s;
    }
    // The order pictures, background, sound must match the plan, or the stored offsets point at
    // the wrong bytes.
    for (std::size_t i = 0; i < content.pictures.size(); ++i)
        if (Status s = appendBlock(sink, content.pictures[i], "picture " + std::to_string(i)); !s)
            return s;
    if (content.background)
        if (Status s = appendBlock(sink, *content.background, "background"); !s) return s;
    if (content.sound)
        if (Status s = appendBlock(sink, *content.sound, "sound"); !s) return s;
    auto trailer = encodeSaverTrailer(layout->trailer);
    if (!trailer) return trailer.error();
    // ORed in, so these bits can add flags but never clear one that the settings set.
    for (std::size_t i = 0; i < content.reserved.size(); ++i)
        (*trailer)[kFlagBytesAt + i] |= content.reserved[i];
    if (Status s = sink.write(*trailer); !s) return s;
    // Goes last, because reading begins with the marker at the package's end.
    return sink.write(packageMarkerBytes());
}

}  // namespace glimmer
