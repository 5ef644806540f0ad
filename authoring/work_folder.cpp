/*
 * Makes a randomly named folder under the parent and ties its life to the returned object, whose
 * destructor deletes it. Creating the folder is also the test that its name is free, so no gap
 * lies between checking and claiming. After a hundred taken names creation gives up; an error ends
 * it at once.
 */
#include "authoring/work_folder.h"

#include <random>
#include <string>

#include "authoring/refusal.h"
#include "authoring/utf8_path.h"

namespace authoring {

glimmer::Result<std::unique_ptr<WorkFolder>> WorkFolder::create(const std::filesystem::path& parent) {
    std::random_device seed;
    std::mt19937 names(seed());
    // create_directory is false for a name that exists: another one is tried.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path path = parent / ("glimmer-" + std::to_string(names() % 1000000000));
        std::error_code error;
        if (std::filesystem::create_directory(path, error))
            return std::unique_ptr<WorkFolder>(new WorkFolder(path));
        if (error)
            return glimmer::makeError(glimmer::ErrorKind::Io, std::nullopt, utf8FromPath(parent),
                                      "cannot create a folder: " + error.message());
    }
    return refusal(utf8FromPath(parent), "no free folder name");
}

WorkFolder::~WorkFolder() {
    // A destructor must not throw, so a failed removal is ignored and may leave files behind.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace authoring
