// Savers and installers signed by osslsigncode: the readers find the package before the
// certificate table, the signature covers the package, and a security directory that
// lies leaves the file as damaged as one without a marker.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "common/certificate_table.h"
#include "common/package_end.h"
#include "common/package_kind.h"
#include "tests/native/package_fixtures.h"
#include "tests/native/pe_image_fixture.h"
#include "tests/native/signing_fixture.h"
#include "tests/native/whole_package_reads.h"

namespace glimmer {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::putU32At;
using testing::Signer;
using testing::u32At;
namespace pe = testing::pe;

// A saver file in front of which is a real (if tiny) program image, as signing needs.
Bytes peSaver(std::vector<std::size_t> pictureSizes) {
    testing::SaverRecipe recipe;
    recipe.pictureSizes = std::move(pictureSizes);
    recipe.backgroundSize = 40;
    const Bytes image = testing::buildPeImage();
    MemorySource imageSource(image);
    MemorySink sink;
    if (Status s = writeSaverFile(sink, imageSource, testing::makeContent(recipe)); !s)
        throw std::runtime_error(s.error().message());
    return sink.bytes();
}

Bytes peSetup(const Bytes& saver) {
    const Bytes image = testing::buildPeImage({.pe32Plus = false});
    MemorySource imageSource(image), saverSource(saver);
    MemorySink sink;
    if (Status s = writeSetupFile(sink, imageSource, saverSource, "test.scr", "Test saver"); !s)
        throw std::runtime_error(s.error().message());
    return sink.bytes();
}

Result<std::uint64_t> packageEnd(const Bytes& file) {
    MemorySource source(file);
    return findPackageEnd(source);
}

Block tableOf(const Bytes& file) {
    return Block{u32At(file, pe::kSecurityAddressAt), u32At(file, pe::kSecurityAddressAt + 4)};
}

// Pictures of 100 + 200 bytes leave the file 2 bytes short of a multiple of 8, so
// osslsigncode pads it; 100 + 202 need no padding.
struct Padding {
    const char* name;
    std::vector<std::size_t> pictures;
    std::uint64_t zeros;
};
const Padding kPaddings[] = {{"padded", {100, 200}, 2}, {"unpadded", {100, 202}, 0}};

TEST(SignedPackage, SaverIsReadAsUnsignedAndItsPackageIsSigned) {
    for (const Padding& p : kPaddings) {
        SCOPED_TRACE(p.name);
        const Bytes unsigned_ = peSaver(p.pictures);
        const Bytes signed_ = Signer::instance().sign(unsigned_);
        const Block table = tableOf(signed_);
        ASSERT_EQ(table.offset, unsigned_.size() + p.zeros);
        ASSERT_EQ(table.offset + table.size, signed_.size());

        auto end = packageEnd(signed_);
        ASSERT_TRUE(end) << end.error().message();
        EXPECT_EQ(*end, unsigned_.size());
        EXPECT_FALSE(testing::readWholeSaver(signed_).has_value());
        // The reader the extract command uses finds the same blocks as in the unsigned file.
        MemorySource plain(unsigned_), source(signed_);
        auto before = indexSaverFile(plain);
        auto after = indexSaverFile(source);
        ASSERT_TRUE(after) << after.error().message();
        EXPECT_EQ(after->pictures, before->pictures);
        EXPECT_EQ(after->background, before->background);
        EXPECT_EQ(packageKind(source), PackageKind::Saver);

        EXPECT_TRUE(Signer::instance().verifies(signed_));
        Bytes flipped = signed_;
        flipped[before->pictures[1].offset + 5] ^= 1;
        EXPECT_FALSE(Signer::instance().verifies(flipped));
    }
}

TEST(SignedPackage, InstallerCarriesTheSignedSaverByteForByte) {
    const Bytes saver = Signer::instance().sign(peSaver({100, 200}));
    const Bytes installer = Signer::instance().sign(peSetup(saver));
    MemorySource source(installer);
    EXPECT_FALSE(testing::readWholeSetup(installer).has_value());
    EXPECT_EQ(packageKind(source), PackageKind::Installer);
    auto header = readSetupHeader(source);
    ASSERT_TRUE(header) << header.error().message();
    auto block = locateSaverFile(*header);
    ASSERT_TRUE(block) << block.error().message();
    const Bytes inner(installer.begin() + static_cast<std::ptrdiff_t>(block->offset),
                      installer.begin() + static_cast<std::ptrdiff_t>(block->offset + block->size));
    EXPECT_EQ(inner, saver);
    EXPECT_TRUE(Signer::instance().verifies(inner));
    EXPECT_TRUE(Signer::instance().verifies(installer));
    Bytes flipped = installer;
    flipped[block->offset + block->size / 2] ^= 1;
    EXPECT_FALSE(Signer::instance().verifies(flipped));
}

// Changes to the security directory (or the bytes it points at) of a signed saver, and
// where the readers then say the package ends or the file is damaged.
TEST(SignedPackage, SecurityDirectoryThatLies) {
    const Bytes unsigned_ = peSaver({100, 200});
    const Bytes good = Signer::instance().sign(unsigned_);
    const Block table = tableOf(good);
    const std::uint64_t size = good.size();
    const std::size_t markerAt = unsigned_.size() - kMarkerSize;
    const std::uint64_t inPicture = u32At(good, testing::pe::kImageSize) + 50;  // entry 0
    auto setTable = [](Bytes& f, std::uint64_t offset, std::uint64_t length) {
        putU32At(f, pe::kSecurityAddressAt, static_cast<std::uint32_t>(offset));
        putU32At(f, pe::kSecurityAddressAt + 4, static_cast<std::uint32_t>(length));
    };
    struct Case {
        const char* name;
        std::function<void(Bytes&)> change;
        std::optional<std::uint64_t> end;      // where the package ends, or
        std::optional<std::uint64_t> faultAt;  // where the damage is reported
    };
    // clang-format off
    const Case cases[] = {
        {"as signed", {}, unsigned_.size(), {}},
        {"pointing into the package",
         [&](Bytes& f) { setTable(f, inPicture, size - inPicture); }, {},
         inPicture - kMarkerSize},
        {"past the end", [&](Bytes& f) { setTable(f, table.offset, table.size + 1); },
         {}, table.offset},
        {"starting past the end", [&](Bytes& f) { setTable(f, size + 8, table.size); },
         {}, size + 8},
        {"not at the end", [&](Bytes& f) { setTable(f, table.offset, table.size - 8); },
         {}, table.offset},
        {"of size 0", [&](Bytes& f) { setTable(f, table.offset, 0); }, {}, table.offset},
        {"marker damaged before the table", [&](Bytes& f) { f[markerAt] = 'g'; }, {}, markerAt},
        {"eight zero bytes before the table",
         [&](Bytes& f) {
             f.insert(f.begin() + static_cast<std::ptrdiff_t>(table.offset), 6, 0);
             setTable(f, table.offset + 6, table.size);
         },
         {}, table.offset + 6 - 7 - kMarkerSize},
        {"no security directory", [&](Bytes& f) { setTable(f, 0, 0); }, {}, size - kMarkerSize},
        {"a marker both at the end and before the table",
         [&](Bytes& f) {
             const auto marker = packageMarkerBytes();
             std::copy(marker.begin(), marker.end(), f.end() - kMarkerSize);
         },
         size, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = good;
        if (c.change) c.change(file);
        auto end = packageEnd(file);
        if (c.end) {
            ASSERT_TRUE(end) << end.error().message();
            EXPECT_EQ(*end, *c.end);
            continue;
        }
        ASSERT_FALSE(end) << *end;
        EXPECT_EQ(end.error().kind, ErrorKind::NotAPackage) << end.error().message();
        EXPECT_EQ(end.error().offset, c.faultAt) << end.error().message();
        // The saver's reader stops at the same place.
        auto whole = testing::readWholeSaver(file);
        ASSERT_TRUE(whole.has_value());
        EXPECT_EQ(whole->kind, ErrorKind::NotAPackage);
    }
}

TEST(SignedPackage, CertificateEntries) {
    const Bytes good = Signer::instance().sign(peSaver({100, 200}));
    MemorySource source(good);
    auto table = certificateTableOf(source);
    ASSERT_TRUE(table && *table);
    auto entries = readCertificateEntries(source, **table);
    ASSERT_TRUE(entries) << entries.error().message();
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ((*entries)[0].offset, (*table)->offset);
    EXPECT_EQ((*entries)[0].revision, 0x200);  // WIN_CERT_REVISION_2_0
    EXPECT_EQ((*entries)[0].type, 2);          // WIN_CERT_TYPE_PKCS_SIGNED_DATA
    EXPECT_LE((*entries)[0].length, (*table)->size);

    // An entry shorter than its header, or longer than the table, is refused.
    for (std::uint32_t length :
         {std::uint32_t{4}, static_cast<std::uint32_t>((*table)->size + 1)}) {
        Bytes bad = good;
        putU32At(bad, (*table)->offset, length);
        MemorySource badSource(bad);
        auto refused = readCertificateEntries(badSource, **table);
        ASSERT_FALSE(refused) << length;
        EXPECT_EQ(refused.error().offset, (*table)->offset);
    }
}

}  // namespace
}  // namespace glimmer
