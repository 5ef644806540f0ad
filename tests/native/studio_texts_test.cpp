/*
 * Pins the texts the studio shows for a document, its pictures and running work, and how
 * command-line arguments become a start request. Each test feeds literal values to functions from
 * the two logic headers and compares the result whole or by one column, so a changed space or
 * comma fails too. The tests share no state and can run in any order.
 */
#include "studio/logic/document_texts.h"
#include "studio/logic/start_request.h"

#include <gtest/gtest.h>

namespace studio {
namespace {

TEST(StudioTexts, CaptionNamesTheDocumentAndMarksUnsavedChanges) {
    EXPECT_EQ(windowCaption(documentName(std::nullopt), false), "Untitled - Glimmerbox Studio");
    EXPECT_EQ(windowCaption(documentName(std::filesystem::path("dir") / "Sea.scr"), true),
              "*Sea.scr - Glimmerbox Studio");
    EXPECT_EQ(unsavedChangesQuestion("Sea.scr"), "Do you want to save the changes to Sea.scr?");
}

TEST(StudioTexts, ANewSaverIsProposedUnderItsTitleAsAFileName) {
    EXPECT_EQ(proposedFileName("Sea"), "Sea.scr");
    EXPECT_EQ(proposedFileName("Caf\xC3\xA9 by the sea"), "Caf\xC3\xA9 by the sea.scr");
    // Characters that Windows forbids in file names are dropped, not replaced: the slash in
    // 2024/25 leaves 202425, while the spaces between words stay.
    EXPECT_EQ(proposedFileName("Sea: \"best\" <of> 2024/25?"), "Sea best of 202425.scr");
    EXPECT_EQ(proposedFileName("Ends in dots..."), "Ends in dots.scr");
    EXPECT_EQ(proposedFileName(""), "");
    // When nothing of the title is left, the proposal is empty as for an empty title, not a bare
    // ".scr".
    EXPECT_EQ(proposedFileName("???"), "");
}

TEST(StudioTexts, ByteSizesRoundUpToTheNextKilobyte) {
    // The cases sit on both sides of each change of unit. 1234567 bytes are 1205.6 KB and show as
    // 1,206; 1025 bytes short of 10 MB still counts in KB. From 10 MB on there is one decimal:
    // 52429 bytes are just over 0.05 MB, hence 480.1.
    const struct {
        std::uint64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 bytes"},         {1023, "1023 bytes"},           {1024, "1 KB"},
        {1025, "2 KB"},         {1234567, "1,206 KB"},          {10 * 1024 * 1024 - 1025, "10,239 KB"},
        {10 * 1024 * 1024, "10.0 MB"}, {480ull * 1024 * 1024 + 52429, "480.1 MB"},
    };
    for (const auto& c : cases) EXPECT_EQ(byteSizeText(c.bytes), c.text) << c.bytes;
}

TEST(StudioTexts, StatusCountsPicturesAndShowsTheSizeWhenKnown) {
    EXPECT_EQ(statusText(0, std::nullopt), "0 pictures");
    EXPECT_EQ(statusText(1, 2048), "1 picture, 2 KB");
    EXPECT_EQ(statusText(3, 13107200), "3 pictures, 12.5 MB");
}

TEST(StudioTexts, WorkShowsItsShareInWholePercents) {
    EXPECT_EQ(workText("Saving a.scr", 0), "Saving a.scr... 0% (Esc cancels)");
    // The share is cut, not rounded: 42.9 percent shows as 42. A share above 1 is held at 100.
    EXPECT_EQ(workText("Saving a.scr", 0.429), "Saving a.scr... 42% (Esc cancels)");
    EXPECT_EQ(workText("Saving a.scr", 1.5), "Saving a.scr... 100% (Esc cancels)");
}

TEST(StudioTexts, PictureRowsShowWhatIsKnown) {
    using authoring::EditedPicture;
    using authoring::InputKind;
    const EditedPicture photo{"a.jpg", "a.jpg", {{InputKind::Jpeg, picture::Size{4000, 3000}}}, 2048};
    const EditedPicture phone{"b.heic", "b.heic",
                              {{InputKind::Heif, picture::Size{4032, 3024}, false, true}}, 9000};
    const EditedPicture plan{"p.emf", "p.emf", {{InputKind::EnhancedMetafile}}, 300};
    // Without picture details the row keeps its four columns: the size in pixels is empty, but the
    // file size still shows.
    const EditedPicture damaged{"d.gif", "d.gif", std::nullopt, 5};
    EXPECT_EQ(pictureRow(photo), (std::vector<std::string>{"a.jpg", "JPEG", "4000 x 3000", "2 KB"}));
    EXPECT_EQ(pictureRow(phone)[1], "HEIF, to JPEG");
    EXPECT_EQ(pictureRow(plan)[2], "any size");
    EXPECT_EQ(pictureRow(damaged), (std::vector<std::string>{"d.gif", "not readable", "", "5 bytes"}));
}

TEST(StudioStart, OneSaverOrInstallerIsOpenedAndAnythingElseIsPictures) {
    using Paths = std::vector<std::filesystem::path>;
    // The extension decides, in either case of letters, and only for a single argument: two savers
    // go to the picture list, and so does "scr", a name without an extension.
    const struct {
        Paths arguments;
        StartRequest request;
    } cases[] = {
        {{}, {}},
        {{"Sea.scr"}, {"Sea.scr", {}}},
        {{"SETUP.EXE"}, {"SETUP.EXE", {}}},
        {{"sea.jpg"}, {std::nullopt, {"sea.jpg"}}},
        {{"sea.jpg", "hill.gif"}, {std::nullopt, {"sea.jpg", "hill.gif"}}},
        {{"a.scr", "b.scr"}, {std::nullopt, {"a.scr", "b.scr"}}},  // refused as pictures
        {{"scr"}, {std::nullopt, {"scr"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(startRequest(c.arguments), c.request);
}

}  // namespace
}  // namespace studio
