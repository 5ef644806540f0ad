/*
 * Feeds readExif with encoded TIFF data, and findExifData and jpegOrientation with whole JPEG
 * files that carry such data. Offsets matter throughout: values come back as ranges into the data
 * and refusals name the place at fault, so many cases patch a few bytes at known positions. The
 * two levels fail differently: readExif refuses damage with an error, while jpegOrientation falls
 * back to upright.
 */
#include "picture/exif_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/media/jpeg_segments.h"
#include "tools/media/pictures.h"

using media::Bytes;
using media::Exif;
using picture::ByteRange;
using picture::ExifInfo;
using picture::Orientation;

namespace {

const Bytes kThumbnail{0xFF, 0xD8, 1, 2, 3, 4, 0xFF, 0xD9};

// Reads the two bytes in the data's own order: 00 06 is 6 when big is set, and 06 00 is 6 when it
// is not. The range must lie inside the data, as nothing is checked here.
std::uint16_t valueAt(const Bytes& data, ByteRange range, bool big) {
    const std::uint8_t a = data[range.offset];
    const std::uint8_t b = data[range.offset + 1];
    return static_cast<std::uint16_t>(big ? a << 8 | b : b << 8 | a);
}

Bytes jpegWith(std::optional<Exif> exif) {
    return media::encode(media::Jpeg{media::Canvas::solid(16, 8, {200, 40, 40}), 90,
                                     media::JpegColours::YCbCr, std::move(exif)});
}

}  // namespace

TEST(ExifReader, ReadsWhatACameraWritesInEitherByteOrder) {
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "MM" : "II");
        const Bytes data = media::encode(Exif{big, 6, true, "SN123", "Ann", kThumbnail});
        const auto info = picture::readExif(data);
        ASSERT_TRUE(info.ok()) << info.error().message();
        EXPECT_EQ(info->bigEndian, big);
        EXPECT_EQ(info->orientation, Orientation::TurnedRight);
        ASSERT_TRUE(info->orientationValue);
        EXPECT_EQ(valueAt(data, *info->orientationValue, big), 6);
        EXPECT_TRUE(info->gpsIfd);
        EXPECT_TRUE(info->gpsPosition);
        EXPECT_TRUE(info->bodySerialNumber);
        EXPECT_TRUE(info->cameraOwnerName);
        ASSERT_TRUE(info->thumbnail);
        EXPECT_EQ(Bytes(data.begin() + static_cast<std::ptrdiff_t>(info->thumbnail->offset),
                        data.begin() + static_cast<std::ptrdiff_t>(info->thumbnail->offset +
                                                                   info->thumbnail->size)),
                  kThumbnail);
    }
}

TEST(ExifReader, ReportsOnlyWhatIsThere) {
    const struct {
        Exif exif;
        ExifInfo expected;
    } cases[] = {
        {Exif{}, ExifInfo{}},
        {Exif{.bodySerialNumber = "1"}, ExifInfo{.bodySerialNumber = true}},
        {Exif{.cameraOwnerName = "Bo"}, ExifInfo{.cameraOwnerName = true}},
        {Exif{.bigEndian = true, .gpsPosition = true},
         ExifInfo{.bigEndian = true, .gpsIfd = true, .gpsPosition = true}},
    };
    for (const auto& c : cases) {
        const auto info = picture::readExif(media::encode(c.exif));
        ASSERT_TRUE(info.ok()) << info.error().message();
        // The whole struct is compared, so a flag set without cause fails the row just as a
        // missing one does.
        EXPECT_EQ(*info, c.expected);
    }
}

TEST(ExifReader, OrientationIsOneToEightAsOneShort) {
    for (const std::uint16_t value : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0xFFFF}) {
        const auto info = picture::readExif(media::encode(Exif{.orientation = value}));
        ASSERT_TRUE(info.ok());
        EXPECT_EQ(info->orientation, picture::orientationFromExif(value)) << value;
        // The entry starts at 10 and its value field 8 bytes later, hence 18, two bytes long. The
        // range is reported even for a value such as 0 that gives no orientation, so one optional
        // being set says nothing about the other.
        EXPECT_EQ(info->orientationValue, (ByteRange{18, 2})) << value;
    }
    EXPECT_EQ(picture::orientationFromExif(3), Orientation::Turned180);
    EXPECT_FALSE(picture::orientationFromExif(0));
    // IFD0's only entry is at 10: its type at 12, its count at 14.
    const Bytes upright = media::encode(Exif{.orientation = 6});
    // The data is little-endian and these fields are small, so replacing the low byte sets the
    // whole field. Types 4 and 8 are not SHORT, which is 3, and counts 2 and 0 are not one. Such
    // an entry is passed over: reading still succeeds, only without an orientation.
    for (const auto& [at, byte] : {std::pair{12, 4}, {12, 8}, {14, 2}, {14, 0}}) {
        Bytes data = upright;
        data[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(byte);
        const auto info = picture::readExif(data);
        ASSERT_TRUE(info.ok());
        EXPECT_FALSE(info->orientation) << at << " " << byte;
        EXPECT_FALSE(info->orientationValue) << at << " " << byte;
    }
}

TEST(ExifReader, RefusesWhatReachesOutsideOrLoops) {
    // IFD0 at 8 with 3 entries: orientation at 10, the Exif IFD pointer at 22 (its value at
    // 30), the GPS IFD pointer at 34 (value at 42), the offset of IFD1 at 46. The Exif IFD
    // at 50, the GPS IFD at 80, IFD1 at 146: its thumbnail offset's value at 168, its
    // length's at 180; the thumbnail at 188.
    const Bytes camera = media::encode(Exif{false, 6, true, "SN123", "Ann", kThumbnail});
    // Guards the offsets listed above: 3 is the entry count of IFD0 and FF the first thumbnail
    // byte. If the encoder's layout moved, the patches would hit other fields.
    ASSERT_EQ(camera[8], 3);
    ASSERT_EQ(camera[188], 0xFF);
    const std::uint32_t size = static_cast<std::uint32_t>(camera.size());
    const struct {
        const char* what;
        std::size_t at;
        int width;  // bytes replaced at `at`
        std::uint32_t value;
        std::uint64_t refusedAt;
        const char* context;
    } cases[] = {
        {"byte order", 0, 2, 0x5858, 0, "EXIF: byte order"},
        {"not 42", 2, 2, 43, 2, "EXIF: header"},
        {"IFD0 past the end", 4, 4, size, size, "EXIF: IFD0"},
        {"IFD0's table past the end", 4, 4, size - 2, size, "EXIF: IFD0"},
        {"IFD0 far past the end", 4, 4, 0xFFFFFFFF, 0xFFFFFFFF, "EXIF: IFD0"},
        {"more entries than the data holds", 8, 2, 0xFFFF, 10, "EXIF: IFD0"},
        {"Exif IFD past the end", 30, 4, 0xFFFFFFF0, 0xFFFFFFF0, "EXIF: Exif IFD"},
        {"Exif IFD pointer not a LONG", 24, 2, 3, 22, "EXIF: IFD pointer"},
        {"Exif IFD is IFD0", 30, 4, 8, 8, "EXIF: Exif IFD"},
        {"GPS IFD is the Exif IFD", 42, 4, 50, 50, "EXIF: GPS IFD"},
        {"IFD1 is IFD0", 46, 4, 8, 8, "EXIF: IFD1"},
        {"IFD1 is the GPS IFD", 46, 4, 80, 80, "EXIF: IFD1"},
        {"IFD1 past the end", 46, 4, size + 100, size + 100, "EXIF: IFD1"},
        {"thumbnail past the end", 180, 4, size, 188, "EXIF: thumbnail"},
        {"thumbnail wraps in 32 bits", 168, 4, 0xFFFFFFFC, 0xFFFFFFFC, "EXIF: thumbnail"},
        {"thumbnail length of two LONGs", 176, 4, 2, 172, "EXIF: thumbnail"},
    };
    for (const auto& c : cases) {
        Bytes data = camera;
        for (int i = 0; i < c.width; ++i)
            data[c.at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(c.value >> 8 * i);
        // The second argument is added to the offsets in errors, so a fault at 22 is reported at
        // 1022. In the wrapping row the thumbnail starts at 0xFFFFFFFC and is 8 bytes long: in 32
        // bits the end would be 4 and seem to be inside, so the sum needs a wider type.
        const auto info = picture::readExif(data, 1000);
        ASSERT_FALSE(info.ok()) << c.what;
        EXPECT_EQ(info.error().kind, glimmer::ErrorKind::BadPicture) << c.what;
        EXPECT_EQ(info.error().offset, 1000 + c.refusedAt) << c.what;
        EXPECT_EQ(info.error().context, c.context) << c.what;
    }
}

TEST(ExifReader, EveryTruncationIsRefused) {
    // All of it is read: the IFDs and the thumbnail, which ends the data.
    const Bytes data = media::encode(Exif{.orientation = 8, .thumbnail = kThumbnail});
    ASSERT_TRUE(picture::readExif(data).ok());
    for (std::size_t size = 0; size < data.size(); ++size) {
        // Exactly `size` bytes on the heap, so a read past them is a read past the block.
        const std::vector<std::uint8_t> cut(data.begin(),
                                            data.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(picture::readExif(cut).ok()) << size;
    }
}

TEST(ExifData, FoundByWalkingTheMarkers) {
    const Bytes tiff = media::encode(Exif{.orientation = 3});
    const Bytes photo = jpegWith(Exif{.orientation = 3});
    const auto found = picture::findExifData(photo);
    ASSERT_TRUE(found.ok()) << found.error().message();
    ASSERT_TRUE(*found);
    EXPECT_EQ(Bytes(photo.begin() + static_cast<std::ptrdiff_t>((*found)->offset),
                    photo.begin() + static_cast<std::ptrdiff_t>((*found)->offset + (*found)->size)),
              tiff);
    EXPECT_EQ(picture::jpegOrientation(photo), Orientation::Turned180);

    // Another APP1 (XMP) and fill bytes come first: skipped.
    Bytes behind{0xFF, 0xD8, 0xFF, 0xFF, 0xE1, 0x00, 0x08, 'h', 't', 't', 'p', ':', 0};
    // The photo's own first two bytes are left out because the new start already holds that
    // marker. The added segment's length 8 includes the two length bytes, leaving the six from h
    // to the NUL.
    behind.insert(behind.end(), photo.begin() + 2, photo.end());
    EXPECT_EQ(picture::jpegOrientation(behind), Orientation::Turned180);

    // Stray bytes between segments are skipped, as the decoder skips them.
    Bytes stray{0xFF, 0xD8, 0x00, 0x12};
    stray.insert(stray.end(), photo.begin() + 2, photo.end());
    EXPECT_EQ(picture::jpegOrientation(stray), Orientation::Turned180);

    // The TIFF data follows "Exif" and two NULs: a segment with one NUL is passed over.
    Bytes oneNul{'E', 'x', 'i', 'f', 0, 'X'};
    const Bytes turned = media::encode(Exif{.orientation = 6});
    oneNul.insert(oneNul.end(), turned.begin(), turned.end());
    oneNul = media::withSegments(photo, {media::appSegment(1, oneNul)});
    // The added segment holds orientation 6, so TurnedRight here would mean that it had been taken
    // for EXIF data.
    EXPECT_EQ(picture::jpegOrientation(oneNul), Orientation::Turned180);

    // A JPEG without EXIF is no error: the search succeeds and holds an empty optional, so callers
    // have two things to check.
    const auto plain = picture::findExifData(jpegWith(std::nullopt));
    ASSERT_TRUE(plain.ok());
    EXPECT_FALSE(*plain);
    EXPECT_EQ(picture::jpegOrientation(jpegWith(std::nullopt)), Orientation::Upright);
}

// Damaged markers are refused by the walk they share with authoring; its table of them
// checks this search too.
TEST(ExifData, DamagedDataIsShownAsStored) {
    Bytes photo = jpegWith(Exif{.orientation = 6});
    const auto found = picture::findExifData(photo);
    ASSERT_TRUE(found.ok() && *found);
    // Byte 4 is the low byte of the offset of IFD0, which turns from 8 into 240. The stored
    // orientation 6 is untouched but can no longer be reached, so the photo counts as upright.
    photo[(*found)->offset + 4] = 0xF0;  // IFD0 beyond the segment
    EXPECT_EQ(picture::jpegOrientation(photo), Orientation::Upright);
}
