/*
 * Checks the saver package from single bytes up to whole files. A package is a program image
 * followed by a directory of 16 bytes per picture, the pictures, an optional background, an
 * optional sound, a 384-byte trailer and a 10-byte marker. Reading starts at the end:
 * readSaverHeader finds the trailer, readSaverDirectory uses it to reach the entries, and the
 * locate functions turn entries and trailer fields into blocks for readBlock. Writing goes through
 * planSaverLayout or writeSaverFile, so the tests compare planned numbers, written bytes and what
 * is read back.
 */
#include "common/saver_package.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>

#include "common/package_marker.h"
#include "tests/native/package_fixtures.h"

namespace glimmer {
namespace {

using testing::buildSaver;
using testing::patternBytes;
using testing::SaverRecipe;
using testing::textAt;
using testing::u32At;

// Gives neighbouring fields different values so that a swap or a shifted offset shows up in the
// comparisons. The flags alternate true, false, true, and each colour has distinct bytes. The
// sizes do not add up as a package: 867442 + 27513 + 394 is already 895349, leaving no room for
// the 4096 sound bytes. Encoding accepts this because it does not compare the fields with each
// other.
SaverTrailer fullTrailer() {
    SaverTrailer t;
    t.DataSize = 895349;
    t.ImageCount = 23;
    t.Seconds = 5;
    t.BackgroundOffset = 867442;
    t.BackgroundSize = 27513;
    t.SoundSize = 4096;
    t.GradientColorStart = 0x00332211;
    t.GradientColorStop = 0x00665544;
    t.Stretch = true;
    t.Loop = false;
    t.Mute = true;
    t.Title = "Sunsets";
    // The byte 0xE9 lies above the ASCII range and the line break is two bytes, so the round trip
    // shows that text passes through byte for byte.
    t.Description = "Line one\r\nLine two \xE9";
    t.WebsiteUrl = "https://example.org/";
    t.SoundExt = ".wav";
    t.BackgroundExt = ".jpeg";
    return t;
}

TEST(SaverTrailer, RoundTrips) {
    auto bytes = encodeSaverTrailer(fullTrailer());
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(decodeSaverTrailer(*bytes), fullTrailer());
}

TEST(SaverTrailer, FieldsSitAtTheirOffsetsLittleEndian) {
    auto encoded = encodeSaverTrailer(fullTrailer());
    ASSERT_TRUE(encoded.ok());
    std::vector<std::uint8_t> b(encoded->begin(), encoded->end());
    EXPECT_EQ(b[0], 0x75);  // 895349 = 0x000DA975
    EXPECT_EQ(b[1], 0xA9);
    EXPECT_EQ(b[2], 0x0D);
    EXPECT_EQ(b[3], 0x00);
    EXPECT_EQ(u32At(b, 4), 23u);
    EXPECT_EQ(u32At(b, 8), 5u);
    EXPECT_EQ(u32At(b, 12), 867442u);
    EXPECT_EQ(u32At(b, 16), 27513u);
    EXPECT_EQ(u32At(b, 20), 4096u);
    EXPECT_EQ(b[24], 0x11);  // red in the lowest byte
    EXPECT_EQ(u32At(b, 24), 0x00332211u);
    EXPECT_EQ(u32At(b, 28), 0x00665544u);
    EXPECT_EQ(b[32], 1);
    EXPECT_EQ(b[33], 0);
    EXPECT_EQ(b[34], 1);
    // The explicit length 8 keeps the NUL in the expected string; built from the literal alone it
    // would stop at seven characters and the terminator would go unchecked.
    EXPECT_EQ(textAt(b, 35, 8), std::string("Sunsets\0", 8));
    EXPECT_EQ(b[66], 0);  // padding to the end of the title
    EXPECT_EQ(textAt(b, 67, 10), "Line one\r\n");
    EXPECT_EQ(textAt(b, 269, 20), "https://example.org/");
    EXPECT_EQ(textAt(b, 371, 5), std::string(".wav\0", 5));
    // Five characters fill this field exactly, from 376 to 380, so no NUL follows within it. The
    // zero at 381 belongs to the next byte of the trailer and not to the extension.
    EXPECT_EQ(textAt(b, 376, 5), ".jpeg");
    EXPECT_EQ(b[381], 0);
    EXPECT_EQ(b[382], 0);
    EXPECT_EQ(b[383], 0);
}

// Keep proportions lives in bit 0 of byte 381, which files written before it hold as 0;
// the byte's other bits and bytes 382 and 383 stay reserved: written 0, never read.
TEST(SaverTrailer, KeepProportionsIsBitZeroOfAByteOnceReserved) {
    SaverTrailer kept = fullTrailer();
    kept.KeepProportions = true;
    auto encoded = encodeSaverTrailer(kept);
    ASSERT_TRUE(encoded.ok());
    EXPECT_EQ((*encoded)[381], 1);
    EXPECT_EQ((*encoded)[382], 0);
    EXPECT_EQ((*encoded)[383], 0);
    EXPECT_EQ(decodeSaverTrailer(*encoded), kept);

    // Bytes are patched after encoding because the encoder writes the reserved bits as 0. The
    // value 0xFE sets every bit except bit 0 and must still read as false, while 0xFF must read as
    // true. A decoder that tested the whole byte for non-zero would fail on 0xFE.
    const struct {
        std::uint8_t byte381, byte383;
        bool keepProportions;
    } cases[] = {{0x00, 0x00, false}, {0x01, 0x00, true}, {0xFE, 0xFF, false}, {0xFF, 0x00, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte381));
        SaverTrailerBytes bytes = *encodeSaverTrailer(fullTrailer());
        bytes[381] = c.byte381;
        bytes[383] = c.byte383;
        SaverTrailer expected = fullTrailer();
        expected.KeepProportions = c.keepProportions;
        EXPECT_EQ(decodeSaverTrailer(bytes), expected) << "no other field reads these bytes";
    }
}

TEST(SaverTrailer, TitleOfFullWidthWithoutNulIsReadWhole) {
    SaverTrailer t;
    t.Title = std::string(32, 'T');
    auto bytes = encodeSaverTrailer(t);
    ASSERT_TRUE(bytes.ok());
    // The title covers bytes 35 to 66, so its last character is at 35 + 31. With all 32 bytes used
    // there is no terminator, and the field's width has to end the text.
    EXPECT_EQ((*bytes)[35 + 31], 'T');
    EXPECT_EQ((*bytes)[67], 0);  // the description starts right after
    EXPECT_EQ(decodeSaverTrailer(*bytes).Title, std::string(32, 'T'));
}

TEST(SaverTrailer, TextLimitsAreRefused) {
    // Returns true only for a BadText error, so a value that encodes or fails for another reason
    // counts as not refused. The error is looked at only after ok() is false. Each change starts
    // from a default trailer, so one field alone causes the result.
    auto refused = [](auto change) {
        SaverTrailer t;
        change(t);
        auto bytes = encodeSaverTrailer(t);
        return !bytes.ok() && bytes.error().kind == ErrorKind::BadText;
    };
    EXPECT_TRUE(refused([](SaverTrailer& t) { t.Title = std::string(33, 'x'); }));
    EXPECT_TRUE(refused([](SaverTrailer& t) { t.Description = std::string(203, 'x'); }));
    EXPECT_TRUE(refused([](SaverTrailer& t) { t.WebsiteUrl = std::string(102, 'x'); }));
    EXPECT_TRUE(refused([](SaverTrailer& t) { t.SoundExt = ".wavee"; }));
    // A text shorter than its field ends at the first NUL when read, so "a\0b" would come back as
    // "a". It is refused even though its three bytes fit.
    EXPECT_TRUE(refused([](SaverTrailer& t) { t.Title = std::string("a\0b", 3); }));
    SaverTrailer ok;
    // These are the longest texts accepted. The description may fill all 202 bytes from 67 to 268,
    // but the address may use only 101 of the 102 bytes from 269 to 370.
    ok.WebsiteUrl = std::string(101, 'u');
    ok.Description = std::string(202, 'd');
    EXPECT_TRUE(encodeSaverTrailer(ok).ok());
}

// The one place that judges the picture count: an empty show is read only where it is
// allowed, and then without asking where its directory lies; a negative count is refused
// either way.
TEST(SaverDirectory, AnEmptyShowIsReadOnlyWhereAllowed) {
    const struct {
        const char* name;
        std::uint32_t count;
        std::uint32_t dataSize;
        EmptyShow empty;
        std::optional<ErrorKind> refused;
    } cases[] = {
        {"empty, allowed", 0, 0, EmptyShow::Allowed, std::nullopt},
        {"empty, allowed, DataSize past the file", 0, 0x7FFFFFFF, EmptyShow::Allowed, std::nullopt},
        {"empty, refused", 0, 0, EmptyShow::Refused, ErrorKind::BadCount},
        {"negative, allowed", 0xFFFFFFFFu, 0, EmptyShow::Allowed, ErrorKind::Negative},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = buildSaver(SaverRecipe{});
        // The trailer starts 394 bytes before the end: 384 bytes of its own plus the 10-byte
        // marker.
        const std::size_t trailer = file.size() - 394;
        testing::putU32At(file, trailer + 4, c.count);
        // A dataSize of 0 in the table means that the value written by buildSaver stays in place;
        // it is not patched in as 0.
        if (c.dataSize != 0) testing::putU32At(file, trailer, c.dataSize);
        MemorySource source(file);
        auto header = readSaverHeader(source);
        ASSERT_TRUE(header.ok()) << header.error().message();
        const auto entries = readSaverDirectory(source, *header, c.empty);
        if (c.refused) {
            ASSERT_FALSE(entries.ok());
            EXPECT_EQ(entries.error().kind, *c.refused);
        } else {
            ASSERT_TRUE(entries.ok()) << entries.error().message();
            EXPECT_TRUE(entries->empty());
        }
    }
}

// No field's range is checked when the trailer is read: a negative value fails only the
// step that uses it, so the rest of the package still loads.
TEST(SaverTrailer, NegativeIntegersFailOnlyTheirOwnStep) {
    SaverRecipe recipe;
    recipe.soundSize = 30;
    recipe.settings.Mute = true;
    auto file = buildSaver(recipe);
    const std::size_t trailer = file.size() - 394;
    testing::putU32At(file, trailer + 8, 0xFFFFFFFFu);   // Seconds -1
    testing::putU32At(file, trailer + 20, 0xFFFFFFF6u);  // SoundSize -10
    MemorySource source(file);
    auto header = readSaverHeader(source);
    ASSERT_TRUE(header.ok()) << header.error().message();
    EXPECT_EQ(header->trailer.Seconds, -1);
    EXPECT_EQ(header->trailer.SoundSize, -10);
    EXPECT_FALSE(soundIsPlayed(header->trailer));
    auto entries = readSaverDirectory(source, *header, EmptyShow::Refused);
    ASSERT_TRUE(entries.ok());
    // Index 1 relies on the default recipe having at least two pictures.
    EXPECT_TRUE(locatePicture(*header, (*entries)[1], 1).ok());
    EXPECT_TRUE(locateBackground(*header).ok());
    auto sound = locateSound(*header);
    ASSERT_FALSE(sound.ok());
    EXPECT_EQ(sound.error().kind, ErrorKind::Negative);
    // The error carries the field's position in the file, not within the trailer, hence trailer +
    // 20.
    EXPECT_EQ(sound.error().offset, trailer + 20);
    EXPECT_EQ(sound.error().context, "SoundSize");
}

TEST(ImageEntry, RoundTripAndBytes) {
    ImageEntry e{219504, 21440, ".jpeg"};
    auto bytes = encodeImageEntry(e);
    ASSERT_TRUE(bytes.ok());
    std::vector<std::uint8_t> b(bytes->begin(), bytes->end());
    EXPECT_EQ(u32At(b, 0), 219504u);
    EXPECT_EQ(u32At(b, 4), 21440u);
    EXPECT_EQ(textAt(b, 8, 8), std::string(".jpeg\0\0\0", 8));
    EXPECT_EQ(decodeImageEntry(*bytes), e);
}

// The extension area of an entry runs from byte 8 to 15, but only bytes 8 to 12 count. Here XYZ
// lands in bytes 13 to 15 and must not be appended to the extension.
TEST(ImageEntry, OnlyFiveExtensionBytesAreRead) {
    ImageEntryBytes bytes{};
    const char ext[] = ".jpegXYZ";
    for (int i = 0; i < 8; ++i) bytes[8 + i] = static_cast<std::uint8_t>(ext[i]);
    EXPECT_EQ(decodeImageEntry(bytes).ImageExt, ".jpeg");
}

// The reference saver file: 23 JPEG pictures and a background, rebuilt with exactly its sizes.
std::vector<std::size_t> examplePictureSizes() {
    std::vector<std::size_t> sizes(23, 37526);
    sizes[0] = 21440;
    sizes[1] = 57592;
    sizes[22] = 37522;
    return sizes;
}

// DataSize counts from the directory to the end of the file, marker included: 23 * 16 + 867074 +
// 27513 + 394 = 895349. Taking that from the file size 1114485 gives the directory offset 219136.
// BackgroundOffset is relative to the directory, whereas ImageOffset counts from the start of the
// file: 219136 + 368 = 219504.
TEST(SaverExample, LayoutOfTheExampleFile) {
    SaverRecipe recipe;
    recipe.imageSize = 219136;
    recipe.pictureSizes = examplePictureSizes();
    ASSERT_EQ(
        std::accumulate(recipe.pictureSizes.begin(), recipe.pictureSizes.end(), std::size_t{0}),
        867074u);
    recipe.backgroundSize = 27513;
    recipe.settings.Title = "Twelve chars";
    auto file = buildSaver(recipe);
    ASSERT_EQ(file.size(), 1114485u);
    EXPECT_TRUE(isPackageMarker(std::span(file).subspan(1114475)));
    EXPECT_EQ(u32At(file, 1114091), 895349u);       // DataSize
    EXPECT_EQ(u32At(file, 1114091 + 4), 23u);       // ImageCount
    EXPECT_EQ(u32At(file, 1114091 + 12), 867442u);  // BackgroundOffset
    EXPECT_EQ(u32At(file, 1114091 + 16), 27513u);   // BackgroundSize
    EXPECT_EQ(u32At(file, 1114091 + 20), 0u);       // SoundSize
    EXPECT_EQ(u32At(file, 219136), 219504u);        // first ImageOffset

    MemorySource source(file);
    auto header = readSaverHeader(source);
    ASSERT_TRUE(header.ok()) << header.error().message();
    EXPECT_EQ(header->trailerOffset, 1114091u);
    EXPECT_EQ(*saverDirectoryOffset(*header), 219136u);
    auto dir = readSaverDirectory(source, *header, EmptyShow::Refused);
    ASSERT_TRUE(dir.ok()) << dir.error().message();
    ASSERT_EQ(dir->size(), 23u);
    // Runs along as the absolute offset where the next picture must begin, so a gap or an overlap
    // between two pictures fails at the first one affected.
    std::uint64_t expected = 219504;
    for (std::size_t i = 0; i < dir->size(); ++i) {
        auto block = locatePicture(*header, (*dir)[i], i);
        ASSERT_TRUE(block.ok());
        EXPECT_EQ(block->offset, expected);
        EXPECT_EQ(block->size, recipe.pictureSizes[i]);
        EXPECT_EQ((*dir)[i].ImageExt, ".jpg");
        auto bytes = readBlock(source, *block, "picture");
        ASSERT_TRUE(bytes.ok());
        EXPECT_EQ(*bytes, patternBytes(recipe.pictureSizes[i], static_cast<std::uint8_t>(i + 1)));
        expected += block->size;
    }
    EXPECT_EQ(expected, 219504u + 867074u);
    auto background = locateBackground(*header);
    ASSERT_TRUE(background.ok());
    // The result has two layers: the outer one tells whether the fields were valid, the inner one
    // whether the package has such a block at all. A missing sound is therefore ok() without a
    // value, not an error.
    ASSERT_TRUE(background->has_value());
    EXPECT_EQ(**background, (Block{219136 + 867442, 27513}));
    EXPECT_EQ((*background)->offset + (*background)->size, 1114091u);
    auto sound = locateSound(*header);
    ASSERT_TRUE(sound.ok());
    EXPECT_FALSE(sound->has_value());
}

// Plans from the image size and the content alone, without writing a file, and must arrive at the
// numbers that the written file holds.
TEST(SaverExample, PlanGivesTheSameNumbers) {
    SaverRecipe recipe;
    recipe.pictureSizes = examplePictureSizes();
    recipe.backgroundSize = 27513;
    auto layout = planSaverLayout(219136, testing::makeContent(recipe));
    ASSERT_TRUE(layout.ok());
    EXPECT_EQ(layout->fileSize, 1114485u);
    EXPECT_EQ(layout->trailer.DataSize, 895349);
    EXPECT_EQ(layout->trailer.BackgroundOffset, 867442);
    EXPECT_EQ(layout->entries.front().ImageOffset, 219504);
    EXPECT_EQ(layout->entries.back().ImageOffset + layout->entries.back().ImageSize,
              219136 + 867442);
}

TEST(SaverPackage, RoundTripWithBackgroundAndSound) {
    SaverRecipe recipe;
    recipe.pictureSizes = {10, 20, 30};
    recipe.backgroundSize = 64;
    recipe.soundSize = 50;
    // Only the settings survive from this trailer. Its counts, sizes, offsets and extensions are
    // replaced by those of the actual content, so ImageCount becomes 3 and BackgroundExt becomes
    // .bmp.
    recipe.settings = fullTrailer();
    auto file = buildSaver(recipe);
    MemorySource source(file);
    auto header = readSaverHeader(source);
    ASSERT_TRUE(header.ok());
    const SaverTrailer& t = header->trailer;
    EXPECT_EQ(t.ImageCount, 3);
    EXPECT_EQ(t.BackgroundOffset, 3 * 16 + 60);
    EXPECT_EQ(t.BackgroundExt, ".bmp");
    EXPECT_EQ(t.SoundExt, ".wav");
    EXPECT_EQ(t.Title, "Sunsets");
    EXPECT_EQ(t.Description, fullTrailer().Description);
    EXPECT_EQ(t.DataSize, 3 * 16 + 60 + 64 + 50 + 394);
    auto sound = locateSound(*header);
    ASSERT_TRUE(sound.ok() && sound->has_value());
    EXPECT_EQ((*sound)->offset, 1000u + 48 + 60 + 64);
    // The pattern's second argument differs per block: 200 for the background, 201 for the sound
    // and i + 1 for pictures. Reading the wrong block therefore gives wrong bytes and not just a
    // wrong length.
    EXPECT_EQ(*readBlock(source, **sound, "sound"), patternBytes(50, 201));
    EXPECT_EQ(*readBlock(source, **locateBackground(*header), "bg"), patternBytes(64, 200));
}

TEST(SaverPackage, UnknownFlagBitsAreWrittenBesideTheSettingsAndReadApart) {
    SaverRecipe recipe;
    recipe.settings.KeepProportions = true;
    recipe.reserved = {0x82, 0x80, 0x5A};
    auto file = buildSaver(recipe);
    // Bit 0 comes from KeepProportions and the rest from reserved, so 0x82 becomes 0x83 in the
    // file. Reading splits them again, and unknownFlagBits returns 0x82 without the settings bit.
    EXPECT_EQ(textAt(file, file.size() - 394 + 381, 3), "\x83\x80\x5A");
    std::span<const std::uint8_t, kSaverTrailerSize> trailer(file.data() + file.size() - 394,
                                                             kSaverTrailerSize);
    EXPECT_TRUE(decodeSaverTrailer(trailer).KeepProportions);
    EXPECT_EQ(unknownFlagBits(trailer), recipe.reserved);
    recipe.reserved = {};
    recipe.settings.KeepProportions = false;
    // The span above points into the old contents of file, so it must not be used after this
    // assignment.
    file = buildSaver(recipe);
    EXPECT_EQ(textAt(file, file.size() - 394 + 381, 3), std::string(3, '\0'));
}

// BackgroundOffset is filled in even when there is no background, because the sound is found at
// BackgroundOffset + BackgroundSize. Here that is 16 + 10 + 0 = 26 past the directory, or 1026 in
// the file.
TEST(SaverPackage, SoundWithoutBackgroundSitsAtBackgroundOffset) {
    SaverRecipe recipe;
    recipe.pictureSizes = {10};
    recipe.soundSize = 7;
    auto file = buildSaver(recipe);
    MemorySource source(file);
    auto header = readSaverHeader(source);
    ASSERT_TRUE(header.ok());
    EXPECT_EQ(header->trailer.BackgroundSize, 0);
    EXPECT_EQ(header->trailer.BackgroundOffset, 16 + 10);
    auto background = locateBackground(*header);
    ASSERT_TRUE(background.ok());
    EXPECT_FALSE(background->has_value());
    auto sound = locateSound(*header);
    ASSERT_TRUE(sound.ok() && sound->has_value());
    EXPECT_EQ(**sound, (Block{1000 + 26, 7}));
}

TEST(SaverPackage, SoundIsPlayedOnlyForKnownLowerCaseExtensionsAndNotMuted) {
    SaverTrailer t;
    t.SoundSize = 10;
    t.SoundExt = ".wav";
    EXPECT_TRUE(soundIsPlayed(t));
    t.Mute = true;
    EXPECT_FALSE(soundIsPlayed(t));
    t.Mute = false;
    for (const char* ext : {".WAV", ".ogg", "", "wav"}) {
        t.SoundExt = ext;
        EXPECT_FALSE(soundIsPlayed(t)) << ext;
    }
    // The loop leaves "wav" in SoundExt, which is refused by itself, so the extension is replaced
    // before the zero size is tried.
    t.SoundExt = ".mid";
    t.SoundSize = 0;
    EXPECT_FALSE(soundIsPlayed(t));
}

TEST(SaverPackage, PlanRefusesWhatTheFormatCannotHold) {
    SaverRecipe recipe;
    recipe.pictureSizes = {};
    auto none = planSaverLayout(10, testing::makeContent(recipe));
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.error().kind, ErrorKind::BadCount);

    SaverContent huge;
    // The size is only declared and no data is supplied. With 16 bytes of directory, 0x7FFFFFF0
    // already reaches 0x80000000, one more than a signed 32-bit field can hold.
    huge.pictures.push_back(BlockInput{".jpg", 0x7FFFFFF0, {}});
    auto tooLarge = planSaverLayout(1000, huge);
    ASSERT_FALSE(tooLarge.ok());
    EXPECT_EQ(tooLarge.error().kind, ErrorKind::TooLarge);

    SaverContent badExt = testing::makeContent(SaverRecipe{});
    badExt.pictures[0].ext = ".toolong";
    EXPECT_FALSE(planSaverLayout(0, badExt).ok());
}

// The first picture is large enough that it must be passed on in pieces: more than four progress
// calls are expected. The reported count may stay level but must not fall, and the last report has
// to equal the number of bytes written, image and trailer included.
TEST(SaverPackage, WriterStreamsAndReportsProgress) {
    SaverRecipe recipe;
    recipe.pictureSizes = {200000, 100};
    auto content = testing::makeContent(recipe);
    auto image = patternBytes(500, 0);
    MemorySource imageSource(image);
    MemorySink sink;
    std::uint64_t last = 0, calls = 0;
    ASSERT_TRUE(writeSaverFile(sink, imageSource, content, [&](std::uint64_t done) {
                    EXPECT_GE(done, last);
                    last = done;
                    ++calls;
                }).ok());
    EXPECT_EQ(last, sink.bytes().size());
    EXPECT_GT(calls, 4u);
}

}  // namespace
}  // namespace glimmer
