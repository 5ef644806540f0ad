/*
 * Flattens a drop into one list of paths. droppedPictures goes through the items in the order
 * given and puts in place of each folder what picturesIn finds there, filtered by extension and
 * sorted with comesBeforeByName. Items that are not folders are neither filtered nor sorted.
 */
#include "studio/logic/dropped_pictures.h"

#include <algorithm>

#include "authoring/utf8_path.h"
#include "common/ascii.h"

namespace studio {
namespace {

namespace fs = std::filesystem;

// The kinds the Add dialog offers.
constexpr std::string_view kPictureExtensions[] = {".jpg", ".jpeg", ".png", ".webp", ".heic",
                                                   ".heif", ".gif", ".bmp", ".ico", ".wmf", ".emf"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool hasPictureExtension(const fs::path& file) {
    const std::string ext = glimmer::asciiLower(authoring::utf8FromPath(file.extension()));
    return std::ranges::find(kPictureExtensions, ext) != std::end(kPictureExtensions);
}

// A folder that cannot be listed is passed on whole: the add then says why it is refused.
std::vector<fs::path> picturesIn(const fs::path& folder) {
    std::error_code failed;
    std::vector<fs::path> pictures;
    for (fs::directory_iterator it(folder, failed), end; !failed && it != end; it.increment(failed))
        if (std::error_code noType; it->is_regular_file(noType) && hasPictureExtension(it->path()))
            pictures.push_back(it->path());
    // Also taken when the listing breaks off halfway: the pictures found until then are given up
    // for the folder itself.
    if (failed) return {folder};
    std::ranges::sort(pictures, [](const fs::path& a, const fs::path& b) {
        return comesBeforeByName(authoring::utf8FromPath(a.filename()),
                                 authoring::utf8FromPath(b.filename()));
    });
    return pictures;
}

}  // namespace

// Walks both names in step, with an index for each because skipped zeros can move them apart. It
// serves as the order of a sort, so it must stay consistent: two names may not each come before
// the other.
bool comesBeforeByName(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            // Leading zeros do not count; then the longer run is the larger number.
            while (i < a.size() && a[i] == '0') ++i;
            while (j < b.size() && b[j] == '0') ++j;
            std::size_t endA = i, endB = j;
            while (endA < a.size() && isDigit(a[endA])) ++endA;
            while (endB < b.size() && isDigit(b[endB])) ++endB;
            // With the zeros gone, runs of equal length compare as text just as they would as
            // numbers, and no conversion can overflow. "007" against "12" leaves "7" and "12", so
            // the shorter run is the smaller number; "000" leaves an empty run, below any other.
            const auto digitsA = a.substr(i, endA - i), digitsB = b.substr(j, endB - j);
            if (digitsA.size() != digitsB.size()) return digitsA.size() < digitsB.size();
            if (digitsA != digitsB) return digitsA < digitsB;
            i = endA;
            j = endB;
            continue;
        }
        // Unsigned, so that the bytes of non-ASCII characters sort after ASCII instead of before
        // it.
        const auto ca = static_cast<unsigned char>(glimmer::asciiLower(a[i]));
        const auto cb = static_cast<unsigned char>(glimmer::asciiLower(b[j]));
        if (ca != cb) return ca < cb;
        ++i;
        ++j;
    }
    // At least one name is used up here, and the one with less left comes first: "a" before "a1".
    // Whole lengths would not do, since they count skipped zeros.
    if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
    return a < b;  // equal but for case or leading zeros: a fixed order all the same
}

std::vector<fs::path> droppedPictures(const std::vector<fs::path>& dropped) {
    std::vector<fs::path> pictures;
    for (const auto& item : dropped) {
        std::error_code noType;
        // An item whose type cannot be found out gives false and is passed on like a file.
        if (fs::is_directory(item, noType)) {
            const auto inFolder = picturesIn(item);
            pictures.insert(pictures.end(), inFolder.begin(), inFolder.end());
        } else {
            pictures.push_back(item);
        }
    }
    return pictures;
}

}  // namespace studio
