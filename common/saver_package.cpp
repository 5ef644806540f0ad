/*
 * Reads and writes the package that ends a saver file. Reading works backwards: readSaverHeader
 * decodes the trailer, saverDirectoryOffset subtracts DataSize from the file size to get Dir, and
 * the directory and blocks are found from there; indexSaverFile runs these steps in order and
 * stops at the first error. Writing works forwards: planSaverLayout computes and checks the
 * positions before any output, then writeSaverFile streams the parts in that order. Picture
 * offsets count from byte 0, while background and sound are placed from Dir. Both directions share
 * the same field offsets, so changing one changes the format for both.
 */
#include "common/saver_package.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <tuple>

#include "common/block_types.h"
#include "common/byte_order.h"
#include "common/checked_math.h"
#include "common/package_marker.h"
#include "common/text_field.h"

namespace glimmer {
namespace {

// Offsets inside the SaverTrailer.
namespace trailer_at {
constexpr std::size_t DataSize = 0, ImageCount = 4, Seconds = 8, BackgroundOffset = 12,
                      BackgroundSize = 16, SoundSize = 20, GradientColorStart = 24,
                      GradientColorStop = 28, Stretch = 32, Loop = 33, Mute = 34, Title = 35,
                      Description = 67, WebsiteUrl = 269, SoundExt = 371, BackgroundExt = 376;
}  // namespace trailer_at

// Offsets inside an ImageEntry.
namespace entry_at {
constexpr std::size_t ImageOffset = 0, ImageSize = 4, ImageExt = 8;
}  // namespace entry_at

// The integer fields of the SaverTrailer. They are stored signed; a negative one is
// read as it stands and fails only the step that uses it.
struct IntField {
    // Offset inside the trailer; added to trailerOffset it gives the file position that an error
    // reports.
    std::size_t at;
    const char* name;
    // Pointer to member, so that one loop over kIntFields can decode or encode these fields and a
    // new integer field needs only a table row.
    std::int32_t SaverTrailer::*member;
};
constexpr IntField kDataSize{trailer_at::DataSize, "DataSize", &SaverTrailer::DataSize};
constexpr IntField kImageCount{trailer_at::ImageCount, "ImageCount", &SaverTrailer::ImageCount};
constexpr IntField kSeconds{trailer_at::Seconds, "Seconds", &SaverTrailer::Seconds};
constexpr IntField kBackgroundOffset{trailer_at::BackgroundOffset, "BackgroundOffset",
                                     &SaverTrailer::BackgroundOffset};
constexpr IntField kBackgroundSize{trailer_at::BackgroundSize, "BackgroundSize",
                                   &SaverTrailer::BackgroundSize};
constexpr IntField kSoundSize{trailer_at::SoundSize, "SoundSize", &SaverTrailer::SoundSize};
constexpr IntField kIntFields[] = {kDataSize,         kImageCount,     kSeconds,
                                   kBackgroundOffset, kBackgroundSize, kSoundSize};

// The unsigned little-endian value is reinterpreted as signed: bytes FF FF FF FF give -1, which
// the callers can then refuse as negative.
std::int32_t getInt(const std::uint8_t* bytes, std::size_t at) {
    return static_cast<std::int32_t>(getU32le(bytes + at));
}

Error negativeField(std::uint64_t at, const char* field, std::int32_t value) {
    return makeError(ErrorKind::Negative, at, field, std::to_string(value));
}

// The field's value, or an error when it is negative.
Result<std::uint64_t> unsignedField(const SaverHeader& header, const IntField& field) {
    const std::int32_t value = header.trailer.*field.member;
    // The error points at the field itself: with the trailer at 4606, a negative SoundSize (field
    // offset 20) is reported at offset 4626.
    if (value < 0) return negativeField(header.trailerOffset + field.at, field.name, value);
    return static_cast<std::uint64_t>(value);
}

// Refuses a negative value before the cast, which would otherwise store it as a pattern that
// getInt reads back as negative. The reported offset counts from the start of the record, since
// its place in a file is not known here.
Status putCount(std::uint8_t* bytes, std::size_t at, const char* field, std::int32_t value) {
    if (value < 0) return makeError(ErrorKind::Negative, at, field, std::to_string(value));
    putU32le(bytes + at, static_cast<std::uint32_t>(value));
    return {};
}

// The range must lie inside `bytes`; subspan does not check it. The callers pass fixed-size
// records and constant offsets.
std::span<const std::uint8_t> fieldOf(std::span<const std::uint8_t> bytes, std::size_t at,
                                      std::size_t width) {
    return bytes.subspan(at, width);
}

}  // namespace

// Cannot fail: the span's fixed extent guarantees the size, and negative integers are kept for
// unsignedField to refuse later. A damaged field therefore does not stop a reader that never uses
// it.
SaverTrailer decodeSaverTrailer(std::span<const std::uint8_t, kSaverTrailerSize> bytes) {
    const std::uint8_t* p = bytes.data();
    SaverTrailer t;
    for (const IntField& field : kIntFields) t.*field.member = getInt(p, field.at);
    t.GradientColorStart = getU32le(p + trailer_at::GradientColorStart);
    t.GradientColorStop = getU32le(p + trailer_at::GradientColorStop);
    // Any byte other than 0 counts as true, while the encoder writes exactly 1, so decoding and
    // encoding again may change this byte.
    t.Stretch = p[trailer_at::Stretch] != 0;
    t.Loop = p[trailer_at::Loop] != 0;
    t.Mute = p[trailer_at::Mute] != 0;
    t.Title = getText(fieldOf(bytes, trailer_at::Title, kTitleWidth));
    t.Description = getText(fieldOf(bytes, trailer_at::Description, kDescriptionWidth));
    t.WebsiteUrl = getText(fieldOf(bytes, trailer_at::WebsiteUrl, kWebsiteUrlWidth));
    t.SoundExt = getText(fieldOf(bytes, trailer_at::SoundExt, kExtWidth));
    t.BackgroundExt = getText(fieldOf(bytes, trailer_at::BackgroundExt, kExtWidth));
    return t;
}

Result<SaverTrailerBytes> encodeSaverTrailer(const SaverTrailer& t) {
    // Zeroed first, so that bytes no field covers have a defined value.
    SaverTrailerBytes bytes{};
    std::uint8_t* p = bytes.data();
    for (const IntField& field : kIntFields)
        if (Status s = putCount(p, field.at, field.name, t.*field.member); !s) return s.error();
    putU32le(p + trailer_at::GradientColorStart, t.GradientColorStart);
    putU32le(p + trailer_at::GradientColorStop, t.GradientColorStop);
    p[trailer_at::Stretch] = t.Stretch ? 1 : 0;
    p[trailer_at::Loop] = t.Loop ? 1 : 0;
    p[trailer_at::Mute] = t.Mute ? 1 : 0;
    std::span<std::uint8_t> all(bytes);
    // Width is the space in the record, capacity the longest text accepted. They differ only for
    // WebsiteUrl, whose capacity is one byte less than its width. The tuples hold pointers to the
    // texts, so the loop copies no strings.
    for (auto [at, width, capacity, name, text] : {
             std::tuple{trailer_at::Title, kTitleWidth, kTitleWidth, "Title", &t.Title},
             std::tuple{trailer_at::Description, kDescriptionWidth, kDescriptionWidth,
                        "Description", &t.Description},
             std::tuple{trailer_at::WebsiteUrl, kWebsiteUrlWidth, kWebsiteUrlWidth - 1,
                        "WebsiteUrl", &t.WebsiteUrl},
             std::tuple{trailer_at::SoundExt, kExtWidth, kExtWidth, "SoundExt", &t.SoundExt},
             std::tuple{trailer_at::BackgroundExt, kExtWidth, kExtWidth, "BackgroundExt",
                        &t.BackgroundExt},
         }) {
        if (Status s = putTextField(all.subspan(at, width), capacity, at, name, *text); !s)
            return s.error();
    }
    return bytes;  // reserved bytes 381..383 stay 0
}

ImageEntry decodeImageEntry(std::span<const std::uint8_t, kImageEntrySize> bytes) {
    ImageEntry e;
    e.ImageOffset = getInt(bytes.data(), entry_at::ImageOffset);
    e.ImageSize = getInt(bytes.data(), entry_at::ImageSize);
    // Only the first five bytes of the extension are significant.
    e.ImageExt = getText(fieldOf(bytes, entry_at::ImageExt, kExtWidth));
    return e;
}

Result<ImageEntryBytes> encodeImageEntry(const ImageEntry& e) {
    ImageEntryBytes bytes{};
    if (Status s = putCount(bytes.data(), entry_at::ImageOffset, "ImageOffset", e.ImageOffset); !s)
        return s.error();
    if (Status s = putCount(bytes.data(), entry_at::ImageSize, "ImageSize", e.ImageSize); !s)
        return s.error();
    // The field is kImageExtWidth bytes wide, but the text may take only kExtWidth of them,
    // because decodeImageEntry reads no further and would cut off a longer extension.
    if (Status s = putTextField(std::span(bytes).subspan(entry_at::ImageExt, kImageExtWidth),
                                kExtWidth, entry_at::ImageExt, "ImageExt", e.ImageExt);
        !s)
        return s.error();
    return bytes;
}

// ---- Reading ----------------------------------------------------------------------

Result<SaverHeader> readSaverHeader(const ByteSource& file) {
    SaverTrailerBytes bytes{};
    if (Status s = readPackageTail(file, bytes, "trailer"); !s) return s.error();
    SaverHeader header;
    header.fileSize = file.size();
    // Computed only after the tail has been read successfully: in a file shorter than the tail
    // this subtraction would wrap around to a huge offset.
    header.trailerOffset = file.size() - kSaverTailSize;
    header.trailer = decodeSaverTrailer(bytes);
    return header;
}

// DataSize covers everything from Dir to the end of the file, trailer and marker included. In a
// file of 5000 bytes, a DataSize of 4000 puts Dir at 1000.
Result<std::uint64_t> saverDirectoryOffset(const SaverHeader& header) {
    auto stored = unsignedField(header, kDataSize);
    if (!stored) return stored.error();
    const std::uint64_t dataSize = *stored;
    if (dataSize > header.fileSize)
        return makeError(ErrorKind::OutOfRange, header.trailerOffset, "DataSize",
                         std::to_string(dataSize) + " is larger than the file of " +
                             std::to_string(header.fileSize) + " bytes");
    // This lower bound keeps Dir at or before the trailer, so readSaverDirectory can subtract the
    // two without wrapping. At the smallest DataSize, 394, Dir equals trailerOffset and no space
    // is left for entries.
    if (dataSize < kSaverTailSize)
        return makeError(ErrorKind::OutOfRange, header.trailerOffset, "DataSize",
                         std::to_string(dataSize) + " is less than trailer and marker");
    return header.fileSize - dataSize;
}

Result<std::vector<ImageEntry>> readSaverDirectory(const ByteSource& file,
                                                   const SaverHeader& header) {
    auto dir = saverDirectoryOffset(header);
    if (!dir) return dir.error();
    auto stored = unsignedField(header, kImageCount);
    if (!stored) return stored.error();
    const std::uint64_t count = *stored;
    const std::uint64_t countAt = header.trailerOffset + trailer_at::ImageCount;
    if (count == 0) return makeError(ErrorKind::BadCount, countAt, "ImageCount", "0 pictures");
    // The directory must fit between Dir and the trailer: checked before allocating.
    const std::uint64_t space = header.trailerOffset - *dir;
    std::uint64_t bytes = 0;
    // The multiplication is checked as well as its result, since a wrapped product could pass as a
    // small size and let an oversized count reach reserve().
    if (!checkedMul(count, kImageEntrySize, bytes) || bytes > space)
        return makeError(
            ErrorKind::BadCount, countAt, "ImageCount",
            std::to_string(count) + " entries do not fit in " + std::to_string(space) + " bytes");
    std::vector<ImageEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    // Rounded down to a whole number of records, so no record is split between two reads. The
    // buffer stays on the stack however long the directory is.
    std::array<std::uint8_t, kSaverTrailerSize / kImageEntrySize * kImageEntrySize> chunk{};
    for (std::uint64_t done = 0; done < count;) {
        // The last round takes only what remains, so no read goes past the counted records; n is
        // at least 1 while done < count, so the loop ends.
        const std::uint64_t n =
            std::min<std::uint64_t>(count - done, chunk.size() / kImageEntrySize);
        const std::uint64_t at = *dir + done * kImageEntrySize;
        std::span<std::uint8_t> part(chunk.data(), static_cast<std::size_t>(n * kImageEntrySize));
        if (Status s = file.read(at, part, "directory"); !s) return s.error();
        for (std::uint64_t i = 0; i < n; ++i) {
            std::span<const std::uint8_t, kImageEntrySize> record(part.data() + i * kImageEntrySize,
                                                                  kImageEntrySize);
            entries.push_back(decodeImageEntry(record));
        }
        done += n;
    }
    return entries;
}

namespace {

// `end` is exclusive: a block that stops exactly at fileSize passes. The checked addition catches
// an offset and size whose sum would wrap to a small number. `fieldAt` only says where the error
// is reported.
Result<Block> blockInside(const SaverHeader& header, Block block, std::uint64_t fieldAt,
                          const std::string& what) {
    std::uint64_t end = 0;
    if (!checkedAdd(block.offset, block.size, end) || end > header.fileSize)
        return makeError(ErrorKind::OutOfRange, fieldAt, what,
                         std::to_string(block.size) + " bytes at " + std::to_string(block.offset) +
                             " in a file of " + std::to_string(header.fileSize));
    return block;
}

}  // namespace

// `entry` must be the record at `index` in the directory: the index is not used to find the block,
// only to name the picture and to compute the position of its record for errors.
Result<Block> locatePicture(const SaverHeader& header, const ImageEntry& entry, std::size_t index) {
    auto dir = saverDirectoryOffset(header);
    if (!dir) return dir.error();
    const std::string what = "picture " + std::to_string(index);
    const std::uint64_t entryAt = *dir + index * kImageEntrySize;
    if (entry.ImageOffset < 0) return negativeField(entryAt, "ImageOffset", entry.ImageOffset);
    if (entry.ImageSize < 0)
        return negativeField(entryAt + entry_at::ImageSize, "ImageSize", entry.ImageSize);
    if (entry.ImageSize == 0) return makeError(ErrorKind::OutOfRange, entryAt, what, "ImageSize 0");
    // ImageOffset is used as it stands, without adding Dir. Both casts are lossless because
    // negative values were refused above.
    return blockInside(header,
                       Block{static_cast<std::uint64_t>(entry.ImageOffset),
                             static_cast<std::uint64_t>(entry.ImageSize)},
                       entryAt, what);
}

namespace {

// A block counted from Dir that may be absent (size 0): the background or the sound.
// It starts `fromDir` bytes behind Dir, the sum of the fields that place it.
Result<std::optional<Block>> optionalBlock(const SaverHeader& header,
                                           std::initializer_list<IntField> placedBy,
                                           const IntField& sizeField, const char* what) {
    auto size = unsignedField(header, sizeField);
    if (!size) return size.error();
    // Tested before the placing fields are read, so an absent block is accepted even if its offset
    // field is negative.
    if (*size == 0) return std::optional<Block>{};
    std::uint64_t fromDir = 0;
    for (const IntField& field : placedBy) {
        auto value = unsignedField(header, field);
        if (!value) return value.error();
        fromDir += *value;
    }
    auto dir = saverDirectoryOffset(header);
    if (!dir) return dir.error();
    // Two 31-bit values at most are summed into fromDir, so the 64-bit sum has ample room;
    // blockInside then compares the end with the file size.
    auto block = blockInside(header, Block{*dir + fromDir, *size},
                             header.trailerOffset + sizeField.at, what);
    if (!block) return block.error();
    return std::optional<Block>{*block};
}

}  // namespace

Result<std::optional<Block>> locateBackground(const SaverHeader& header) {
    return optionalBlock(header, {kBackgroundOffset}, kBackgroundSize, "background");
}

// The sound follows directly behind the background. With Dir 1000, BackgroundOffset 2000 and
// BackgroundSize 300, it starts at 3300; with BackgroundSize 0 it starts at 3000, so
// BackgroundOffset matters even without a background.
Result<std::optional<Block>> locateSound(const SaverHeader& header) {
    return optionalBlock(header, {kBackgroundOffset, kBackgroundSize}, kSoundSize, "sound");
}

// Judges the trailer alone: true does not mean that the sound lies inside the file, which
// locateSound checks.
bool soundIsPlayed(const SaverTrailer& trailer) {
    return trailer.SoundSize != 0 && !trailer.Mute && isPlayedSoundExtension(trailer.SoundExt);
}

// Strict where the single steps are lenient: one bad block fails the whole index, even a sound
// that soundIsPlayed would skip. On success pictures[i] belongs to entries[i].
Result<SaverIndex> indexSaverFile(const ByteSource& file) {
    SaverIndex index;
    auto header = readSaverHeader(file);
    if (!header) return header.error();
    index.header = std::move(header.value());
    auto dir = saverDirectoryOffset(index.header);
    if (!dir) return dir.error();
    index.directoryOffset = *dir;
    auto entries = readSaverDirectory(file, index.header);
    if (!entries) return entries.error();
    index.entries = std::move(entries.value());
    for (std::size_t i = 0; i < index.entries.size(); ++i) {
        auto block = locatePicture(index.header, index.entries[i], i);
        if (!block) return block.error();
        index.pictures.push_back(*block);
    }
    auto background = locateBackground(index.header);
    if (!background) return background.error();
    index.background = *background;
    auto sound = locateSound(index.header);
    if (!sound) return sound.error();
    index.sound = *sound;
    return index;
}

// ---- Writing ----------------------------------------------------------------------

BlockInput memoryBlock(std::string ext, std::vector<std::uint8_t> bytes) {
    // Shared ownership lets the std::function be copied without copying the bytes, and lets open()
    // be called repeatedly, each call giving a new source.
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    BlockInput input;
    input.ext = std::move(ext);
    // Taken from `shared`, because `bytes` has been moved from.
    input.size = shared->size();
    input.open = [shared]() -> Result<std::unique_ptr<ByteSource>> {
        // The source borrows the bytes; the lambda that owns them outlives it.
        struct Owning final : ByteSource {
            explicit Owning(std::shared_ptr<const std::vector<std::uint8_t>> b)
                : bytes(std::move(b)), view(*bytes) {}
            std::uint64_t size() const override { return view.size(); }
            // Must stay declared before `view`: members are initialised in this order, and `view`
            // is built from *bytes.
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

// Opens the file once now to learn its size and to report an unreadable path early, then closes it
// on return. open() opens the path again later, so a relative path needs the same working
// directory then.
Result<BlockInput> fileBlock(std::string ext, const std::filesystem::path& path) {
    auto file = FileSource::open(path);
    if (!file) return file.error();
    BlockInput input;
    input.ext = std::move(ext);
    input.size = (*file)->size();
    input.open = [path]() -> Result<std::unique_ptr<ByteSource>> {
        auto reopened = FileSource::open(path);
        if (!reopened) return reopened.error();
        return std::unique_ptr<ByteSource>(std::move(reopened.value()));
    };
    return input;
}

namespace {

// Adds `n` to `total`, failing when the sum passes the 32-bit signed limit.
Status addField(std::uint64_t& total, std::uint64_t n, const std::string& what) {
    // `total` may already hold the larger sum when this fails, so callers must give up, as those
    // here do by returning at once.
    if (!checkedAdd(total, n, total) || total > kMaxField)
        return makeError(ErrorKind::TooLarge, 0, what,
                         "the package would exceed " + std::to_string(kMaxField) + " bytes");
    return {};
}

}  // namespace

Result<SaverLayout> planSaverLayout(std::uint64_t imageSize, const SaverContent& content) {
    SaverLayout layout;
    layout.directoryOffset = imageSize;
    SaverTrailer& t = layout.trailer;
    // Copies the caller's settings first; the counts, sizes, offsets and block extensions are then
    // overwritten below, whatever the caller had put there.
    t = content.settings;
    const std::uint64_t count = content.pictures.size();
    if (count == 0) return makeError(ErrorKind::BadCount, imageSize, "ImageCount", "no pictures");
    // Dividing the limit instead of multiplying the count means the product below cannot overflow
    // and is already within the limit.
    if (count > kMaxField / kImageEntrySize)
        return makeError(ErrorKind::TooLarge, imageSize, "ImageCount", std::to_string(count));
    // `relative` counts from Dir (DataSize, BackgroundOffset); `absolute` from byte 0
    // (ImageOffset). Both must stay within the 32-bit signed limit.
    std::uint64_t relative = count * kImageEntrySize;
    std::uint64_t absolute = imageSize;
    // From here `absolute` is where the first picture starts, just behind the directory. For an
    // image of 1000 bytes, a directory of D bytes and pictures of 50 and 70 bytes, the
    // ImageOffsets are 1000+D and 1050+D, and `relative` ends at D+120.
    if (Status s = addField(absolute, relative, "ImageOffset"); !s) return s.error();
    for (std::size_t i = 0; i < content.pictures.size(); ++i) {
        const BlockInput& picture = content.pictures[i];
        const std::string what = "picture " + std::to_string(i);
        // Refused here because locatePicture rejects an ImageSize of 0, so the finished file could
        // not be indexed.
        if (picture.size == 0) return makeError(ErrorKind::OutOfRange, 0, what, "empty picture");
        // The cast is lossless: `absolute` passed addField's limit check before this line. It must
        // be read before the picture's own size is added, as it is the start and not the end.
        ImageEntry entry{static_cast<std::int32_t>(absolute), 0, picture.ext};
        if (Status s = addField(absolute, picture.size, what); !s) return s.error();
        if (Status s = addField(relative, picture.size, what); !s) return s.error();
        entry.ImageSize = static_cast<std::int32_t>(picture.size);
        // Encoded only to find out whether it can be, for instance whether the extension fits; the
        // bytes are dropped and writeSaverFile encodes the entry again.
        if (auto bytes = encodeImageEntry(entry); !bytes) return bytes.error();
        layout.entries.push_back(std::move(entry));
    }
    t.ImageCount = static_cast<std::int32_t>(count);
    // Set even when there is no background, because locateSound starts from this value.
    t.BackgroundOffset = static_cast<std::int32_t>(relative);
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
    // DataSize includes the trailer and marker, so the tail is added last, after all blocks. Only
    // then is the trailer complete and ready for the trial encoding below.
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
        // Counts only after the inner sink has accepted the bytes, so progress never reports a
        // failed write.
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
    // The directory and its offsets are already written by now, so a block of another length would
    // shift everything behind it. The source is closed on return, before the next block is opened.
    if ((*source)->size() != input.size)
        return makeError(ErrorKind::Io, 0, what, "changed size while being packed");
    return copyRange(**source, Block{0, input.size}, sink, what);
}

}  // namespace

Status writeSaverFile(ByteSink& out, const ByteSource& image, const SaverContent& content,
                      const ProgressFn& progress) {
    // Planned before the first write, so refused content leaves the sink untouched. Later errors
    // return at once and leave what was already written in the sink.
    auto layout = planSaverLayout(image.size(), content);
    if (!layout) return layout.error();
    CountingSink sink(out, progress);
    if (Status s = copyRange(image, Block{0, image.size()}, sink, "executable image"); !s) return s;
    // Image, directory, pictures, background, sound, trailer, marker: this order must match the
    // sums in planSaverLayout, since the stored offsets depend on it.
    for (const ImageEntry& entry : layout->entries) {
        auto bytes = encodeImageEntry(entry);
        if (!bytes) return bytes.error();
        if (Status s = sink.write(*bytes); !s) return s;
    }
    for (std::size_t i = 0; i < content.pictures.size(); ++i)
        if (Status s = appendBlock(sink, content.pictures[i], "picture " + std::to_string(i)); !s)
            return s;
    if (content.background)
        if (Status s = appendBlock(sink, *content.background, "background"); !s) return s;
    if (content.sound)
        if (Status s = appendBlock(sink, *content.sound, "sound"); !s) return s;
    auto trailer = encodeSaverTrailer(layout->trailer);
    if (!trailer) return trailer.error();
    if (Status s = sink.write(*trailer); !s) return s;
    // The marker has to be the very last bytes, as readers look for it at the end of the file.
    return sink.write(packageMarkerBytes());
}

}  // namespace glimmer
