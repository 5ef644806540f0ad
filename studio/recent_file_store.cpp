/*
 * Carries the recent files between the registry and memory, one value for each place. Reading and
 * writing share valueName and the same kRecentFileCount places, so what one writes the other
 * finds; recentFilesFrom checks what was read.
 */
#include "studio/recent_file_store.h"

#include "authoring/utf8_path.h"
#include "studio/logic/recent_files.h"
#include "ui/registry.h"
#include "ui/text.h"

namespace studio {
namespace {

constexpr wchar_t kStudioKey[] = L"Software\\Glimmerbox\\Studio";

std::wstring valueName(std::size_t index) { return ui::widenUtf8(recentValueName(index)); }

}  // namespace

std::vector<std::filesystem::path> readRecentFiles() {
    ui::Registry registry;
    if (!registry.openKey(kStudioKey, false)) return {};
    std::vector<std::string> values;
    // A missing value is passed over and the gap closes: "Recent1" and "Recent3" alone become the
    // first two entries.
    for (std::size_t i = 0; i < kRecentFileCount; ++i)
        if (auto value = registry.readString(valueName(i))) values.push_back(ui::narrowUtf8(*value));
    return recentFilesFrom(values);
}

void writeRecentFiles(const std::vector<std::filesystem::path>& recent) {
    ui::Registry registry;
    if (!registry.openKey(kStudioKey, true)) return;
    // Goes through all places, not just those filled: when the list shrinks from 5 to 3, "Recent4"
    // and "Recent5" must go or they would be read back.
    for (std::size_t i = 0; i < kRecentFileCount; ++i) {
        if (i < recent.size())
            (void)registry.writeString(valueName(i), recent[i].wstring());
        else
            (void)registry.deleteValue(valueName(i));
    }
}

}  // namespace studio
