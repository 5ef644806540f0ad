// `glimmerpack extract`: a saver or an installer taken apart into a folder, with the
// saver.ini that `glimmerpack saver --from` composes it again from.
#include "authoring/extract.h"

#include "authoring/extraction_folder.h"
#include "authoring/refusal.h"
#include "tools/glimmerpack/commands.h"

namespace glimmerpack {

int runExtractCommand(const ExtractOptions& o, std::ostream& out, std::ostream& err) {
    const std::string name = utf8FromPath(o.file);
    auto file = glimmer::FileSource::open(o.file);
    if (!file) return refuse(err, authoring::refusal(name, "cannot read this file"));
    auto extraction = authoring::planExtraction(**file, o.codePage, name);
    if (!extraction) return refuse(err, extraction.error());
    glimmer::Status written = authoring::writeExtraction(
        **file, *extraction, o.folder,
        o.force ? authoring::EarlierFiles::Replace : authoring::EarlierFiles::Refuse);
    if (!written) return refuse(err, written.error());
    for (const std::string& note : extraction->notes) err << "glimmerpack: " << note << "\n";
    out << "extracted " << name << " into " << utf8FromPath(o.folder) << ": "
        << extraction->pictures << " pictures, " << extraction->files.size() + 1 << " files\n";
    return kExitOk;
}

}  // namespace glimmerpack
