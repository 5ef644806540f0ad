// The texts Studio shows of its document: the window's caption, the question before
// unsaved changes are lost, and each picture's row in the list. Pure, tested natively.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "authoring/edited_saver.h"

namespace studio {

inline constexpr const char* kProgramName = "Glimmerbox Studio";

// The document's file name, or "Untitled" before it has one.
std::string documentName(const std::optional<std::filesystem::path>& file);

// "NAME - Glimmerbox Studio", NAME marked with a leading "*" while there are unsaved
// changes.
std::string windowCaption(const std::string& name, bool modified);

// The file name a new saver is proposed under: its title with ".scr", without the
// characters Windows forbids in names; empty for an empty title.
std::string proposedFileName(const std::string& title);

// "Do you want to save the changes to NAME?"
std::string unsavedChangesQuestion(const std::string& name);

// "512 bytes", "1,234 KB", "12.5 MB": sizes as Explorer shows them, rounded up to the
// next KB.
std::string byteSizeText(std::uint64_t bytes);

// "3 pictures, 12.5 MB": the count and the size of the saver as it will be written, or
// only the count while the size is not known.
std::string statusText(std::size_t pictures, std::optional<std::uint64_t> savedSize);

// "Saving Show.scr... 42% (Esc cancels)": work in progress, its share done from 0 to 1.
std::string workText(const std::string& doing, double share);

// Name, type ("PNG, to JPEG" for a kind that is converted), pixel size ("4000 x 3000",
// "any size" for a metafile, empty when not known) and byte size.
std::vector<std::string> pictureRow(const authoring::EditedPicture& picture);

}  // namespace studio
