/*
 * Builds and reads the tail that makes an executable image an installer: the image, the saver
 * file, a 292-byte trailer and a 10-byte marker. On reading, readSetupHeader gets the trailer and
 * locateSaverFile turns its PackageSize into the saver file's block. On writing, PackageSize is
 * settled and the trailer encoded before the first byte goes out.
 */
#include "common/setup_package.h"

#include "common/checked_math.h"

namespace glimmer {

Result<SetupTrailer> decodeSetupTrailer(std::span<const std::uint8_t, kSetupTrailerSize> bytes,
                                        std::uint64_t offset) {
    SetupTrailer t = decodeFields(kSetupTrailerFields, bytes);
    // Refused before locateSaverFile casts the value to unsigned, where -1 would become a huge
    // size.
    if (t.PackageSize < 0)
        return makeError(ErrorKind::Negative, offset, "PackageSize", std::to_string(t.PackageSize));
    return t;
}

Result<SetupTrailerBytes> encodeSetupTrailer(const SetupTrailer& t) {
    SetupTrailerBytes bytes{};
    if (Status s = encodeFields(kSetupTrailerFields, t, bytes); !s) return s.error();
    return bytes;
}

Result<SetupHeader> readSetupHeader(const ByteSource& file) {
    return readPackageHeader<SetupTrailer, kSetupTrailerSize>(file, "setup trailer",
                                                              decodeSetupTrailer);
}

Result<Block> locateSaverFile(const SetupHeader& header) {
    auto packageSize = static_cast<std::uint64_t>(header.trailer.PackageSize);
    if (packageSize < kSetupTailSize)
        return makeError(ErrorKind::OutOfRange, header.trailerOffset, "PackageSize",
                         std::to_string(packageSize) + " is less than trailer and marker");
    // Together the two bounds keep both subtractions below from wrapping.
    if (packageSize > header.packageEnd)
        return makeError(ErrorKind::OutOfRange, header.trailerOffset, "PackageSize",
                         std::to_string(packageSize) + " is larger than the " +
                             std::to_string(header.packageEnd) + " bytes up to the package's end");
    // With packageEnd 1000 and PackageSize 802, the saver file is the 500 bytes at 198.
    return Block{header.packageEnd - packageSize, packageSize - kSetupTailSize};
}

Status writeSetupFile(ByteSink& sink, const ByteSource& image, const ByteSource& saver,
                      const std::string& saverFileName, const std::string& saverTitle,
                      const ProgressFn& progress) {
    std::uint64_t packageSize = 0;
    // The sum is checked for wrapping first and then against the field's limit, so the cast below
    // loses nothing.
    if (!checkedAdd(saver.size(), kSetupTailSize, packageSize) || packageSize > kMaxField)
        return makeError(ErrorKind::TooLarge, image.size(), "PackageSize",
                         "saver file of " + std::to_string(saver.size()) + " bytes");
    SetupTrailer trailer{static_cast<std::int32_t>(packageSize), saverFileName, saverTitle};
    // Encoded ahead of the copies, so a name or title that does not fit fails with the sink
    // untouched.
    auto bytes = encodeSetupTrailer(trailer);
    if (!bytes) return bytes.error();
    if (Status s = copyRange(image, Block{0, image.size()}, sink, "executable image", progress); !s)
        return s;
    const std::uint64_t imageSize = image.size();
    ProgressFn afterImage;
    // The second copy counts saver bytes only, so the image's size is added to keep one running
    // total.
    if (progress) afterImage = [&](std::uint64_t done) { progress(imageSize + done); };
    if (Status s = copyRange(saver, Block{0, saver.size()}, sink, "saver file", afterImage); !s)
        return s;
    if (Status s = sink.write(*bytes); !s) return s;
    if (Status s = sink.write(packageMarkerBytes()); !s) return s;
    // Counts the trailer and marker too: an image of 1000 bytes and a saver file of 500 end at
    // 1802.
    if (progress) progress(imageSize + packageSize);
    return {};
}

}  // namespace glimmer
