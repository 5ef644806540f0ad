// saver.ini: a saver's document as a text file that people read and edit, written by
// `glimmerpack extract` and composed again by `glimmerpack saver --from`. UTF-8 lines in
// the syntax of settings_text.h, texts quoted:
//
//   image = bare-saver.exe        the bare saver.exe the package was appended to
//   title = "Sunsets"
//   description = "First line"    one line each, in order
//   description = "Second line"
//   url = "https://example.org/"
//   seconds = 5
//   stretch = off                 also keep-proportions, loop and mute: on or off
//   gradient = #102030 #405060
//   codepage = Windows-1252
//   background = background.bmp   background and sound only where there are some
//   sound = sound.wav
//   picture = 001.jpg             one line per picture, in show order
//   reserved = 02 00 00           only where a newer version left flags there
//
// A key left out takes the value the command line would give it; file names are
// relative to the folder of saver.ini.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/documents.h"
#include "common/result.h"

namespace authoring {

inline constexpr const char* kSaverIniName = "saver.ini";

struct SaverIni {
    SaverDocument document;
    std::optional<std::filesystem::path> image;  // none: the default bare saver.exe
};

// The file's text. Each of `comments` becomes a line "; COMMENT" at the top.
std::string saverIniText(const SaverIni& ini, const std::vector<std::string>& comments);

// File names are taken relative to `folder`. A refusal names `source` and the line.
glimmer::Result<SaverIni> parseSaverIni(std::string_view text, const std::filesystem::path& folder,
                                        const std::string& source);

// Reads the file at `path` and parses it, relative to its own folder.
glimmer::Result<SaverIni> readSaverIni(const std::filesystem::path& path);

}  // namespace authoring
