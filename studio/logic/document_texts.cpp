/*
 * Each function builds its text from its arguments alone and keeps nothing between calls, so they
 * can be called in any order. byteSizeText is the shared piece: statusText puts its result after
 * the picture count and pictureRow uses it as the last column, so a change to its rounding or
 * units shows in both.
 */
#include "studio/logic/document_texts.h"

#include <algorithm>

#include <cstdio>
#include <string_view>

#include "authoring/utf8_path.h"

namespace studio {

std::string documentName(const std::optional<std::filesystem::path>& file) {
    return file ? authoring::utf8FromPath(file->filename()) : "Untitled";
}

std::string windowCaption(const std::string& name, bool modified) {
    std::string caption = modified ? "*" : "";
    caption += name;
    caption += " - ";
    return caption + kProgramName;
}

// Filters byte by byte, which leaves UTF-8 whole: the bytes of a multi-byte character are 128 or
// more, and the unsigned cast keeps them from counting as negative. "A/B: C?" becomes "AB C.scr".
std::string proposedFileName(const std::string& title) {
    std::string name;
    for (char c : title)
        if (static_cast<unsigned char>(c) >= 32 && std::string_view("\\/:*?\"<>|").find(c) == std::string_view::npos)
            name += c;
    while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
    // A title of nothing but dropped characters, such as "...", is empty by now too and must not
    // become a bare ".scr".
    return name.empty() ? name : name + ".scr";
}

std::string unsavedChangesQuestion(const std::string& name) {
    return "Do you want to save the changes to " + name + "?";
}

std::string byteSizeText(std::uint64_t bytes) {
    char text[32];
    if (bytes < 1024) {
        std::snprintf(text, sizeof text, "%llu bytes", static_cast<unsigned long long>(bytes));
        return text;
    }
    const std::uint64_t kilobytes = (bytes + 1023) / 1024;
    // Tests the rounded value, so "10,239 KB" is the largest text in KB; a single byte more rounds
    // to 10240 and is shown as "10.0 MB".
    if (kilobytes < 10 * 1024) {
        // Thousands grouped as Explorer shows them.
        const std::string digits = std::to_string(kilobytes);
        std::string grouped;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            // A comma goes in where the digits still to come are a multiple of three: in "1234"
            // that is at i = 1, giving "1,234". Without i > 0, "123" would start with a comma.
            if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
            grouped += digits[i];
        }
        return grouped + " KB";
    }
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

std::string statusText(std::size_t pictures, std::optional<std::uint64_t> savedSize) {
    std::string text = std::to_string(pictures) + (pictures == 1 ? " picture" : " pictures");
    if (savedSize) text += ", " + byteSizeText(*savedSize);
    return text;
}

std::string workText(const std::string& doing, double share) {
    // The cast cuts off rather than rounds, so 0.999 gives 99% and 100% appears only once the
    // share reaches 1.
    const int percent = static_cast<int>(std::clamp(share, 0.0, 1.0) * 100);
    return doing + "... " + std::to_string(percent) + "% (Esc cancels)";
}

namespace {

const char* kindName(authoring::InputKind kind) {
    using authoring::InputKind;
    switch (kind) {
        case InputKind::Bitmap: return "bitmap";
        case InputKind::Icon: return "icon";
        case InputKind::Metafile: return "metafile";
        case InputKind::EnhancedMetafile: return "enhanced metafile";
        case InputKind::Jpeg: return "JPEG";
        case InputKind::Gif: return "GIF";
        case InputKind::Png: return "PNG";
        case InputKind::Webp: return "WebP";
        case InputKind::Heif: return "HEIF";
    }
    return "?";
}

}  // namespace

std::vector<std::string> pictureRow(const authoring::EditedPicture& picture) {
    // Without a description there is no type or pixel size to show, but the row keeps its four
    // columns so that the byte size stays in the last.
    if (!picture.input) return {picture.name, "not readable", "", byteSizeText(picture.bytes)};
    const authoring::InputDescription& input = *picture.input;
    std::string type = kindName(input.kind);
    if (input.mustConvert) type += ", to JPEG";
    const bool metafile = input.kind == authoring::InputKind::Metafile ||
                          input.kind == authoring::InputKind::EnhancedMetafile;
    // The size is tested first: a metafile that has one shows it, and "any size" is left for a
    // metafile without.
    return {picture.name, type,
            input.size    ? std::to_string(input.size->width) + " x " + std::to_string(input.size->height)
            : metafile ? "any size"
                       : "",
            byteSizeText(picture.bytes)};
}

}  // namespace studio
