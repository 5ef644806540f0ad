#include "common/setup_package.h"

#include "common/byte_order.h"
#include "common/checked_math.h"
#include "common/package_marker.h"
#include "common/text_field.h"

namespace glimmer {
namespace {

namespace setup_at {
constexpr std::size_t PackageSize = 0, SaverFileName = 4, SaverTitle = 260;
}  // namespace setup_at

}  // namespace

Result<SetupTrailer> decodeSetupTrailer(std::span<const std::uint8_t, kSetupTrailerSize> bytes,
                                        std::uint64_t offset) {
    SetupTrailer t;
    t.PackageSize = static_cast<std::int32_t>(getU32le(bytes.data() + setup_at::PackageSize));
    if (t.PackageSize < 0)
        return makeError(ErrorKind::Negative, offset + setup_at::PackageSize, "PackageSize",
                         std::to_string(t.PackageSize));
    t.SaverFileName = getText(bytes.subspan(setup_at::SaverFileName, kSaverFileNameWidth));
    t.SaverTitle = getText(bytes.subspan(setup_at::SaverTitle, kSaverTitleWidth));
    return t;
}

Result<SetupTrailerBytes> encodeSetupTrailer(const SetupTrailer& t) {
    SetupTrailerBytes bytes{};
    if (t.PackageSize < 0)
        return makeError(ErrorKind::Negative, setup_at::PackageSize, "PackageSize",
                         std::to_string(t.PackageSize));
    putU32le(bytes.data() + setup_at::PackageSize, static_cast<std::uint32_t>(t.PackageSize));
    std::span<std::uint8_t> all(bytes);
    if (Status s = putTextField(all.subspan(setup_at::SaverFileName, kSaverFileNameWidth),
                                kSaverFileNameWidth, setup_at::SaverFileName, "SaverFileName",
                                t.SaverFileName);
        !s)
        return s.error();
    if (Status s = putTextField(all.subspan(setup_at::SaverTitle, kSaverTitleWidth),
                                kSaverTitleWidth, setup_at::SaverTitle, "SaverTitle", t.SaverTitle);
        !s)
        return s.error();
    return bytes;
}

Result<SetupHeader> readSetupHeader(const ByteSource& file) {
    SetupTrailerBytes bytes{};
    if (Status s = readPackageTail(file, bytes, "setup trailer"); !s) return s.error();
    SetupHeader header;
    header.fileSize = file.size();
    header.trailerOffset = file.size() - kSetupTailSize;
    auto trailer = decodeSetupTrailer(bytes, header.trailerOffset);
    if (!trailer) return trailer.error();
    header.trailer = std::move(trailer.value());
    return header;
}

Result<Block> locateSaverFile(const SetupHeader& header) {
    auto packageSize = static_cast<std::uint64_t>(header.trailer.PackageSize);
    if (packageSize < kSetupTailSize)
        return makeError(ErrorKind::OutOfRange, header.trailerOffset, "PackageSize",
                         std::to_string(packageSize) + " is less than trailer and marker");
    if (packageSize > header.fileSize)
        return makeError(ErrorKind::OutOfRange, header.trailerOffset, "PackageSize",
                         std::to_string(packageSize) + " is larger than the file of " +
                             std::to_string(header.fileSize) + " bytes");
    return Block{header.fileSize - packageSize, packageSize - kSetupTailSize};
}

Status writeSetupFile(ByteSink& sink, const ByteSource& image, const ByteSource& saver,
                      const std::string& saverFileName, const std::string& saverTitle,
                      const ProgressFn& progress) {
    std::uint64_t packageSize = 0;
    if (!checkedAdd(saver.size(), kSetupTailSize, packageSize) || packageSize > kMaxField)
        return makeError(ErrorKind::TooLarge, image.size(), "PackageSize",
                         "saver file of " + std::to_string(saver.size()) + " bytes");
    SetupTrailer trailer{static_cast<std::int32_t>(packageSize), saverFileName, saverTitle};
    auto bytes = encodeSetupTrailer(trailer);
    if (!bytes) return bytes.error();
    if (Status s = copyRange(image, Block{0, image.size()}, sink, "executable image", progress); !s)
        return s;
    const std::uint64_t imageSize = image.size();
    ProgressFn afterImage;
    if (progress) afterImage = [&](std::uint64_t done) { progress(imageSize + done); };
    if (Status s = copyRange(saver, Block{0, saver.size()}, sink, "saver file", afterImage); !s)
        return s;
    if (Status s = sink.write(*bytes); !s) return s;
    if (Status s = sink.write(packageMarkerBytes()); !s) return s;
    if (progress) progress(imageSize + packageSize);
    return {};
}

}  // namespace glimmer
