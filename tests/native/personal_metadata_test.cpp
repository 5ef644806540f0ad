// Personal metadata found where cameras and photo programs write it, whatever prefix an
// XMP packet chooses, and not where a property is only named or left empty.
#include <gtest/gtest.h>

#include <string>

#include "authoring/jpeg_metadata.h"
#include "authoring/photoshop_resources.h"
#include "authoring/xmp_properties.h"
#include "picture/jpeg_layout.h"
#include "tools/media/jpeg_segments.h"
#include "tools/media/pictures.h"

namespace authoring {
namespace {

// Fields that are not named stay false, so comparing with one of these also checks that no other
// kind was reported.
constexpr PersonalMetadata kNone{};
constexpr PersonalMetadata kLocation{.location = true};
constexpr PersonalMetadata kSerial{.serialNumber = true};
constexpr PersonalMetadata kPerson{.personName = true};

// Binds the x and rdf prefixes only. A case has to bind the prefix of its own properties inside
// its rdf:Description, and the "unbound prefix" case depends on nothing out here doing it.
std::string packet(const std::string& inside) {
    return R"(<?xpacket begin="" id="W5M0MpCehiHzreSzNTczkc9d"?><x:xmpmeta xmlns:x="adobe:ns:meta/">)"
           R"(<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">)" +
           inside + R"(</rdf:RDF></x:xmpmeta><?xpacket end="w"?>)";
}

// A property counts when its prefix resolves to the right namespace, its local name matches in
// full and its value is not blank. The cases vary one of these at a time: the prefix e for exif
// still counts, while GPSLatitudeRef, a foreign namespace or a value of one space does not.
TEST(XmpProperties, FindsPropertiesByNamespaceAndName) {
    const struct {
        const char* name;
        std::string inside;
        PersonalMetadata found;
    } cases[] = {
        {"GPS as attribute",
         R"(<rdf:Description xmlns:exif="http://ns.adobe.com/exif/1.0/" exif:GPSLatitude="52,31.2N" exif:GPSLongitude="13,24.6E"/>)",
         kLocation},
        {"GPS as element, another prefix",
         R"(<rdf:Description xmlns:e="http://ns.adobe.com/exif/1.0/"><e:GPSLongitude>13,24.6E</e:GPSLongitude></rdf:Description>)",
         kLocation},
        {"city",
         R"(<rdf:Description xmlns:photoshop="http://ns.adobe.com/photoshop/1.0/" photoshop:City='Lyon'/>)",
         kLocation},
        {"body serial number and owner",
         R"(<rdf:Description xmlns:exifEX="http://cipa.jp/exif/1.0/" exifEX:BodySerialNumber="1234" exifEX:CameraOwnerName="Kim"/>)",
         PersonalMetadata{.serialNumber = true, .personName = true}},
        {"aux serial number",
         R"(<rdf:Description xmlns:aux="http://ns.adobe.com/exif/1.0/aux/"><aux:SerialNumber>99</aux:SerialNumber></rdf:Description>)",
         kSerial},
        {"creator in a list",
         R"(<rdf:Description xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:creator><rdf:Seq><rdf:li>Kim</rdf:li></rdf:Seq></dc:creator></rdf:Description>)",
         kPerson},
        {"harmless properties",
         R"(<rdf:Description xmlns:exif="http://ns.adobe.com/exif/1.0/" exif:ExposureTime="1/60" exif:GPSVersionID="2.3.0.0"/>)",
         kNone},
        {"empty values",
         R"(<rdf:Description xmlns:exif="http://ns.adobe.com/exif/1.0/" exif:GPSLatitude=""><exif:GPSLongitude> </exif:GPSLongitude><exif:GPSLatitude/></rdf:Description>)",
         kNone},
        {"right name, other namespace",
         R"(<rdf:Description xmlns:exif="http://example.com/mine/" exif:GPSLatitude="1"/>)", kNone},
        {"longer name",
         R"(<rdf:Description xmlns:exif="http://ns.adobe.com/exif/1.0/" exif:GPSLatitudeRef="N"/>)",
         kNone},
        {"unbound prefix", R"(<rdf:Description exif:GPSLatitude="52,31.2N"/>)", kNone},
    };
    // The case's name is printed on failure, as the packets themselves are too long to tell apart.
    for (const auto& c : cases) EXPECT_EQ(findInXmp(packet(c.inside)), c.found) << c.name;
    // Every cut of a packet is searched within its bytes (the sanitizers watch).
    const std::string whole = packet(cases[0].inside);
    // The result is dropped on purpose: a cut before the latitude has nothing to report and a
    // later one may, so there is no single expected value.
    for (std::size_t n = 0; n < whole.size(); ++n) findInXmp(std::string_view(whole).substr(0, n));
}

// Drops the two marker bytes and the two length bytes that open a JPEG segment;
// findInPhotoshopResources starts at the signature after them.
std::vector<std::uint8_t> payloadOf(const media::Bytes& segment) {
    return {segment.begin() + 4, segment.end()};
}

// The numbers are IPTC dataset numbers. In the last case the value "odd" has three bytes, and
// datasets are not padded to an even length: after a header of 5 bytes the byline starts at 8, so
// a search that rounded up to 9 would miss it.
TEST(PhotoshopResources, FindsBylineAndPlacesInIptc) {
    const struct {
        const char* name;
        std::vector<media::IptcDataset> datasets;
        PersonalMetadata found;
    } cases[] = {
        {"byline", {{80, "A. Photographer"}}, kPerson},
        {"city and sub-location", {{90, "Lyon"}, {92, "Rue de la République"}}, kLocation},
        {"headline and keywords", {{105, "Summer"}, {25, "beach"}}, kNone},
        {"empty byline", {{80, ""}}, kNone},
        {"after an odd-sized record", {{120, "odd"}, {80, "Kim"}}, kPerson},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findInPhotoshopResources(payloadOf(media::iptcSegment(c.datasets))), c.found)
            << c.name;
}

TEST(PhotoshopResources, DamagedListsAreReadAsFarAsTheyHold) {
    const auto whole = payloadOf(media::iptcSegment({{80, "A. Photographer"}}));
    // Even the cut that loses only the last byte must find nothing: a byline that does not fit in
    // the bytes given is not reported in part.
    for (std::size_t n = 0; n < whole.size(); ++n) {
        EXPECT_EQ(findInPhotoshopResources({whole.data(), n}), kNone) << n;
    }
    auto lying = whole;
    // The sum walks over the 14-byte signature with its zero, the resource's type (4), its id (2)
    // and its empty name (2), then to the last byte of the big-endian size, which becomes 255.
    lying[14 + 4 + 2 + 2 + 3] = 0xFF;  // the resource claims far more bytes than follow
    EXPECT_EQ(findInPhotoshopResources(lying), kNone);
    auto wideSize = whole;
    // Past the 12-byte resource header, offset 3 of the dataset is the high byte of its size. With
    // the top bit set, the other 15 bits say how many bytes hold the real size, here 4. Those are
    // "A. P", or 0x412E2050, over a billion bytes, which can't follow.
    wideSize[14 + 12 + 3] = 0x80;  // an extended size: the four letters after it read as a size
    wideSize[14 + 12 + 4] = 0x04;
    EXPECT_EQ(findInPhotoshopResources(wideSize), kNone);
}

// Checks that the layout leads each search to its own kind of segment. The comment holds the text
// of a GPS property and still counts for nothing, because only XMP segments are read as XMP.
TEST(JpegMetadata, FindsEachKindInItsSegment) {
    const media::Bytes photo = media::encode(media::Jpeg{media::Canvas(16, 16)});
    const struct {
        const char* name;
        media::Bytes segment;
        PersonalMetadata found;
    } cases[] = {
        {"XMP with a location",
         media::xmpSegment(packet(
             R"(<rdf:Description xmlns:exif="http://ns.adobe.com/exif/1.0/" exif:GPSLatitude="1"/>)")),
         kLocation},
        {"IPTC byline", media::iptcSegment({{80, "Kim"}}), kPerson},
        {"a comment naming a place", media::commentSegment("exif:GPSLatitude=\"1\""), kNone},
    };
    for (const auto& c : cases) {
        const media::Bytes jpeg = media::withSegments(photo, {c.segment});
        // The layout holds offsets into this source, so the walk and the search must be given the
        // same bytes.
        glimmer::MemorySource source(jpeg);
        auto layout = picture::walkJpeg(source, picture::JpegExtent::Header);
        // An ASSERT ends the whole test and not just this case, which is needed because the result
        // is dereferenced next.
        ASSERT_TRUE(layout) << c.name;
        auto found = findPersonalMetadata(source, *layout);
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(*found, c.found) << c.name;
    }
}

// The kinds come in a fixed order, whichever were found: location, serial number, person. Two are
// joined by "and"; with three, a comma parts the first two.
TEST(PersonalMetadata, DescribesWhatWasFound) {
    EXPECT_EQ(describe(kNone), "");
    EXPECT_EQ(describe(kSerial), "a camera serial number");
    EXPECT_EQ(describe({.location = true, .personName = true}), "a location and a person's name");
    // Filled by position, so this also depends on the order in which PersonalMetadata declares its
    // fields.
    EXPECT_EQ(describe({true, true, true}),
              "a location, a camera serial number and a person's name");
}

}  // namespace
}  // namespace authoring
