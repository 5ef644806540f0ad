#include "authoring/extraction_folder.h"

#include <algorithm>
#include <random>
#include <system_error>

#include "authoring/bare_image.h"
#include "authoring/extraction_names.h"
#include "authoring/refusal.h"
#include "authoring/saver_ini.h"
#include "authoring/utf8_path.h"

namespace authoring {
namespace {

namespace fs = std::filesystem;

glimmer::Error ioError(const fs::path& path, const std::string& what) {
    return glimmer::makeError(glimmer::ErrorKind::Io, std::nullopt, utf8FromPath(path), what);
}

// A new, empty folder inside `folder`, removed with its files when the owner goes.
class StagingFolder {
  public:
    static glimmer::Result<std::unique_ptr<StagingFolder>> create(const fs::path& folder) {
        std::random_device random;
        for (int attempt = 0; attempt < 10; ++attempt) {
            fs::path path = folder / (".glimmerpack-extract-" + std::to_string(random() % 1000000));
            std::error_code ec;
            if (fs::create_directory(path, ec))
                return std::unique_ptr<StagingFolder>(new StagingFolder(std::move(path)));
            if (ec) break;
        }
        return ioError(folder, "cannot create a folder in it");
    }
    ~StagingFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;
    const fs::path& path() const { return path_; }

  private:
    explicit StagingFolder(fs::path path) : path_(std::move(path)) {}
    fs::path path_;
};

glimmer::Status writeBytes(const fs::path& path, const glimmer::ByteSource& source,
                           glimmer::Block block) {
    auto sink = glimmer::FileSink::create(path);
    if (!sink) return ioError(path, "cannot create this file");
    if (glimmer::Status s = glimmer::copyRange(source, block, **sink, utf8FromPath(path)); !s)
        return s;
    return (*sink)->close();
}

// Refuses the folder when it holds files of an earlier extraction, unless they are to
// be replaced: then their names are returned.
glimmer::Result<std::vector<std::string>> filesToReplace(const fs::path& folder,
                                                         EarlierFiles earlier) {
    auto found = earlierExtractionFiles(folder);
    if (!found) return found.error();
    if (!found->empty() && earlier == EarlierFiles::Refuse) {
        std::string names;
        for (const std::string& name : *found) names += (names.empty() ? "" : ", ") + name;
        return refusal(utf8FromPath(folder), "holds files of an earlier extraction (" + names +
                                                 "); pass --force to replace them");
    }
    return found;
}

// Stages every file, then puts them in place of the earlier ones. The blocks are read
// from the saver file as it was before it was signed, if it was: the bare image then
// comes without the fields that signing set, as it was composed.
glimmer::Status writeInto(const fs::path& folder, const glimmer::ByteSource& file,
                          const Extraction& extraction, const std::vector<std::string>& earlier) {
    auto saver = BareImage::open(std::make_unique<glimmer::SliceSource>(file, extraction.saver));
    if (!saver) return saver.error();
    auto staging = StagingFolder::create(folder);
    if (!staging) return staging.error();
    const fs::path& stage = (*staging)->path();
    std::vector<std::string> names;
    for (const ExtractedFile& extracted : extraction.files) {
        if (glimmer::Status s = writeBytes(stage / extracted.name, **saver, extracted.block); !s)
            return s;
        names.push_back(extracted.name);
    }
    const std::vector<std::uint8_t> ini(extraction.iniText.begin(), extraction.iniText.end());
    if (glimmer::Status s =
            writeBytes(stage / kSaverIniName, glimmer::MemorySource(ini), {0, ini.size()});
        !s)
        return s;
    names.push_back(kSaverIniName);
    for (const std::string& name : earlier) {
        std::error_code ec;
        fs::remove(folder / pathFromUtf8(name), ec);
        if (ec) return ioError(folder / pathFromUtf8(name), "cannot remove: " + ec.message());
    }
    for (const std::string& name : names) {
        std::error_code ec;
        fs::rename(stage / name, folder / name, ec);
        if (ec) return ioError(folder / name, "cannot write: " + ec.message());
    }
    return {};
}

}  // namespace

glimmer::Result<std::vector<std::string>> earlierExtractionFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(folder, ec))) return names;
    if (!fs::is_directory(folder, ec)) return ioError(folder, "is not a folder");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = utf8FromPath(it->path().filename());
        if (isExtractionFileName(name)) names.push_back(name);
    }
    if (ec) return ioError(folder, "cannot list this folder");
    std::sort(names.begin(), names.end());
    return names;
}

glimmer::Status writeExtraction(const glimmer::ByteSource& file, const Extraction& extraction,
                                const fs::path& folder, EarlierFiles earlier) {
    auto replaced = filesToReplace(folder, earlier);
    if (!replaced) return replaced.error();
    std::error_code ec;
    const bool created = fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) return ioError(folder, "cannot create this folder");
    glimmer::Status written = writeInto(folder, file, extraction, *replaced);
    if (!written && created) fs::remove(folder, ec);  // only where it is still empty
    return written;
}

}  // namespace authoring
