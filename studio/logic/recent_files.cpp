/*
 * Each function takes a list and returns a new one, with no registry access here. recentFilesFrom
 * sets up the rules of the list, no file twice and at most kRecentFileCount, and withRecentFile
 * keeps them by going through withoutRecentFile first. sameFile decides what counts as a repeat in
 * all three.
 */
#include "studio/logic/recent_files.h"

#include <algorithm>

#include "authoring/utf8_path.h"
#include "common/ascii.h"

namespace studio {
namespace {

namespace fs = std::filesystem;

// The longest path Windows opens.
constexpr std::size_t kLongestPath = 32767;

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool isFullPath(const std::string& text) {
    if (text.size() > kLongestPath) return false;
    if (std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return false;
    // More than three characters, so that a bare "C:\" does not pass as a file.
    const bool onDrive = text.size() > 3 && isLetter(text[0]) && text[1] == ':' && text[2] == '\\';
    // Searching from 3 leaves room for a server name of at least one character: "\\s\x" passes,
    // "\\server" does not.
    const bool onShare = text.size() > 4 && text.starts_with("\\\\") && text[2] != '\\' &&
                         text.find('\\', 3) != std::string::npos;
    return onDrive || onShare;
}

// Compares text without asking the file system, so it also works for a file whose drive is away.
bool sameFile(const fs::path& a, const fs::path& b) {
    return glimmer::asciiLower(authoring::utf8FromPath(a)) ==
           glimmer::asciiLower(authoring::utf8FromPath(b));
}

}  // namespace

std::string recentValueName(std::size_t index) {
    std::string name = "Recent";
    return name.append(std::to_string(index + 1));
}

std::vector<fs::path> recentFilesFrom(const std::vector<std::string>& values) {
    std::vector<fs::path> recent;
    for (const auto& value : values) {
        // Counts the entries taken, not the values read, so a rejected value uses up no place.
        if (recent.size() == kRecentFileCount) break;
        if (!isFullPath(value)) continue;
        const fs::path file = authoring::pathFromUtf8(value);
        if (std::ranges::none_of(recent, [&](const fs::path& known) { return sameFile(known, file); }))
            recent.push_back(file);
    }
    return recent;
}

std::vector<fs::path> withRecentFile(std::vector<fs::path> recent, const fs::path& file) {
    // Removed before it is inserted: a full list that already holds the file then loses no other
    // entry.
    recent = withoutRecentFile(std::move(recent), file);
    recent.insert(recent.begin(), file);
    if (recent.size() > kRecentFileCount) recent.resize(kRecentFileCount);
    return recent;
}

std::vector<fs::path> withoutRecentFile(std::vector<fs::path> recent, const fs::path& file) {
    std::erase_if(recent, [&](const fs::path& known) { return sameFile(known, file); });
    return recent;
}

std::string recentMenuCaption(std::size_t index, const fs::path& file) {
    std::string caption = "&";
    caption.append(std::to_string(index + 1)).append(" ");
    for (char c : authoring::utf8FromPath(file)) {
        // A single '&' would make the next character the mnemonic. "C:\A&B.scr" at index 0 becomes
        // "&1 C:\A&&B.scr".
        if (c == '&') caption += '&';
        caption += c;
    }
    return caption;
}

}  // namespace studio
