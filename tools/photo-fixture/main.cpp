// glimmer-photo-fixture OUT.jpg WIDTH HEIGHT [ORIENTATION]: a photo as a phone leaves
// it, for the benchmarks and the end-to-end runs: the media library's photo scene at
// quality 92 with the metadata a phone writes: EXIF with a GPS position, the camera's
// serial number and the EXIF orientation given (1 to 8), XMP with the position again, an
// IPTC byline and a comment.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/media/file.h"
#include "tools/media/jpeg_segments.h"
#include "tools/media/pictures.h"
#include "tools/media/scene.h"

namespace {

constexpr int kQuality = 92;

const char kXmp[] =
    R"(<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">)"
    R"(<rdf:Description xmlns:exif="http://ns.adobe.com/exif/1.0/" exif:GPSLatitude="48,51.4N" exif:GPSLongitude="2,17.4E"/>)"
    R"(</rdf:RDF></x:xmpmeta>)";

bool parseSide(const char* text, int& side) {
    auto [end, ec] = std::from_chars(text, text + std::strlen(text), side);
    return ec == std::errc() && *end == 0 && side > 0 && side <= 65500;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 0, height = 0, orientation = 0;
    if ((argc != 4 && argc != 5) || !parseSide(argv[2], width) || !parseSide(argv[3], height) ||
        (argc == 5 && (!parseSide(argv[4], orientation) || orientation > 8))) {
        std::fprintf(stderr, "usage: glimmer-photo-fixture OUT.jpg WIDTH HEIGHT [ORIENTATION]\n");
        return 2;
    }
    media::Exif exif;
    exif.gpsPosition = true;
    exif.bodySerialNumber = "4711-0815";
    if (orientation > 0) exif.orientation = static_cast<std::uint16_t>(orientation);
    const media::Bytes photo =
        media::withSegments(media::encode(media::Jpeg{media::photoScene(width, height), kQuality,
                                                      media::JpegColours::YCbCr, exif}),
                            {media::xmpSegment(kXmp), media::iptcSegment({{80, "A. Photographer"}}),
                             media::commentSegment("holiday")});
    if (!media::writeFile(argv[1], photo)) {
        std::fprintf(stderr, "glimmer-photo-fixture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
