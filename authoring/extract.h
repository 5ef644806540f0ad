// Taking a saver file, or the saver inside an installer, apart: the files it was
// composed from and the saver.ini that composes it again (`glimmerpack saver --from`).
// Reads only through common's checked readers; writing is extraction_folder.h's.
#pragma once

#include <string>
#include <vector>

#include "authoring/text_encoding.h"
#include "common/byte_source.h"
#include "common/result.h"

namespace authoring {

struct ExtractedFile {
    std::string name;      // a plain name made by extraction_names.h
    glimmer::Block block;  // where its bytes lie in the saver file
};

struct Extraction {
    // Where the saver file lies in the file taken apart: all of it, or inside an installer.
    glimmer::Block saver;
    std::vector<ExtractedFile> files;  // bare image, pictures in show order, background, sound
    std::string iniText;               // saver.ini
    std::size_t pictures = 0;
    std::vector<std::string> notes;  // stored extensions that did not become a name
};

// The texts are read in `page`; a byte it has no character for is refused. `name`
// names the file in refusals and in saver.ini's first comment.
glimmer::Result<Extraction> planExtraction(const glimmer::ByteSource& file, CodePage page,
                                           const std::string& name);

}  // namespace authoring
