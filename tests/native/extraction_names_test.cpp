/*
 * Checks how files unpacked from a saver are named from a position and a stored extension, and how
 * such names are recognised again, so that leftovers of an earlier extraction can be told from
 * unrelated files.
 */
#include "authoring/extraction_names.h"

#include <gtest/gtest.h>

namespace authoring {
namespace {

TEST(ExtractionNames, NumberedInShowOrderWithTheStoredExtensionOfAKnownType) {
    EXPECT_EQ(pictureFileName(0, 3, ".jpg"), "001.jpg");
    EXPECT_EQ(pictureFileName(998, 999, ".GIF"), "999.GIF");
    // The width is at least three digits and follows the count, not the number itself: picture 1
    // of 1000 is 0001, so the names sort in show order.
    EXPECT_EQ(pictureFileName(0, 1000, ".jpeg"), "0001.jpeg");
    EXPECT_EQ(pictureFileName(9999, 10000, ".bmp"), "10000.bmp");
    EXPECT_EQ(pictureFileName(1, 2, ".wav"), "002.bin");
    EXPECT_EQ(backgroundFileName(".Ico"), "background.Ico");
    EXPECT_EQ(backgroundFileName(".mp3"), "background.bin");
    EXPECT_EQ(soundFileName(".WAV"), "sound.WAV");
    EXPECT_EQ(soundFileName(".mid"), "sound.mid");
    EXPECT_EQ(soundFileName(".ogg"), "sound.bin");
    EXPECT_EQ(soundFileName(".jpg"), "sound.bin");
}

TEST(ExtractionNames, WhatAnEarlierExtractionLeft) {
    for (const char* name : {"saver.ini", "SAVER.INI", "bare-saver.exe", "001.jpg", "0042.bin",
                             "999.x", "background.bmp", "Sound.WAV", "sound.bin"})
        EXPECT_TRUE(isExtractionFileName(name)) << name;
    // A number needs three digits or more and a non-empty extension.
    for (const char* name : {"notes.txt", "01.jpg", "001", "001.", "a001.jpg", "background",
                             "sounds.wav", "saver.ini.bak", ".glimmerpack-extract-12", "12a.jpg"})
        EXPECT_FALSE(isExtractionFileName(name)) << name;
}

}  // namespace
}  // namespace authoring
