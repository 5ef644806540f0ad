/*
 * Searches the packet's text for known properties without building a tree. The namespace
 * declarations are collected first; each table entry whose namespace is bound is then looked for
 * as prefix:name, and its flags are added to the result when an occurrence carries a value. The
 * declarations are held as views into the packet, so its text must stay in place during the
 * search.
 */
#include "authoring/xmp_properties.h"

#include <string>
#include <vector>

namespace authoring {
namespace {

struct Property {
    std::string_view ns;
    std::string_view name;
    PersonalMetadata means;
};

constexpr PersonalMetadata kLocation{.location = true};
constexpr PersonalMetadata kSerialNumber{.serialNumber = true};
constexpr PersonalMetadata kPersonName{.personName = true};

constexpr std::string_view kExif = "http://ns.adobe.com/exif/1.0/";
constexpr std::string_view kExifEx = "http://cipa.jp/exif/1.0/";
constexpr std::string_view kAux = "http://ns.adobe.com/exif/1.0/aux/";
constexpr std::string_view kPhotoshop = "http://ns.adobe.com/photoshop/1.0/";
constexpr std::string_view kIptcCore = "http://iptc.org/std/Iptc4xmpCore/1.0/xmlns/";
constexpr std::string_view kIptcExt = "http://iptc.org/std/Iptc4xmpExt/2008-02-29/";
constexpr std::string_view kDublinCore = "http://purl.org/dc/elements/1.1/";
constexpr std::string_view kRights = "http://ns.adobe.com/xap/1.0/rights/";

// A new row needs the namespace URI exactly as packets declare it, final slash included, since
// URIs are compared byte for byte.
const Property kProperties[] = {
    {kExif, "GPSLatitude", kLocation},
    {kExif, "GPSLongitude", kLocation},
    {kPhotoshop, "City", kLocation},
    {kIptcCore, "Location", kLocation},
    {kIptcExt, "LocationCreated", kLocation},
    {kIptcExt, "LocationShown", kLocation},
    {kExifEx, "BodySerialNumber", kSerialNumber},
    {kExifEx, "LensSerialNumber", kSerialNumber},
    {kAux, "SerialNumber", kSerialNumber},
    {kAux, "LensSerialNumber", kSerialNumber},
    {kExifEx, "CameraOwnerName", kPersonName},
    {kAux, "OwnerName", kPersonName},
    {kDublinCore, "creator", kPersonName},
    {kIptcCore, "CreatorContactInfo", kPersonName},
    {kRights, "Owner", kPersonName},
};

constexpr std::string_view kSpace = " \t\r\n";

// Bytes from 0x80 up count, so a multi-byte UTF-8 letter is not taken for the end of a name. The
// colon does not count.
bool isNameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
}

// Returns text.size() when only space is left or `at` is already past the end, so callers need a
// single bounds check before they read.
std::size_t skipSpace(std::string_view text, std::size_t at) {
    const std::size_t next = text.find_first_not_of(kSpace, at);
    return next == std::string_view::npos ? text.size() : next;
}

struct Binding {
    std::string_view prefix;
    std::string_view ns;
};

// Every xmlns:PREFIX="URI" of the packet; scopes are not followed, so a prefix bound
// anywhere counts everywhere.
std::vector<Binding> namespaceBindings(std::string_view text) {
    std::vector<Binding> bindings;
    constexpr std::string_view kXmlns = "xmlns:";
    for (std::size_t at = text.find(kXmlns); at != std::string_view::npos;
         at = text.find(kXmlns, at + 1)) {
        std::size_t end = at + kXmlns.size();
        while (end < text.size() && isNameChar(text[end])) ++end;
        // With xmlns:dc="..." found at 0, the prefix runs from 6 up to 8, the '=' is at 8 and the
        // opening quote at 9.
        const std::string_view prefix = text.substr(at + kXmlns.size(), end - at - kXmlns.size());
        std::size_t eq = skipSpace(text, end);
        if (prefix.empty() || eq >= text.size() || text[eq] != '=') continue;
        const std::size_t quote = skipSpace(text, eq + 1);
        if (quote >= text.size() || (text[quote] != '"' && text[quote] != '\'')) continue;
        const std::size_t close = text.find(text[quote], quote + 1);
        if (close == std::string_view::npos) break;
        bindings.push_back({prefix, text.substr(quote + 1, close - quote - 1)});
    }
    return bindings;
}

bool hasText(std::string_view value) {
    return value.find_first_not_of(kSpace) != std::string_view::npos;
}

// A name ending just before `after` used as an attribute: a value in quotes after '='.
bool attributeHasValue(std::string_view text, std::size_t after) {
    const std::size_t eq = skipSpace(text, after);
    if (eq >= text.size() || text[eq] != '=') return false;
    const std::size_t quote = skipSpace(text, eq + 1);
    if (quote >= text.size() || (text[quote] != '"' && text[quote] != '\'')) return false;
    const std::size_t close = text.find(text[quote], quote + 1);
    return close != std::string_view::npos && hasText(text.substr(quote + 1, close - quote - 1));
}

// An element opened just before `after`: not empty unless it closes at once.
bool elementHasValue(std::string_view text, std::size_t after, std::string_view qualified) {
    const std::size_t gt = text.find('>', after);
    // A self-closing tag has its slash just before the '>'. A tag cut off before its '>' counts as
    // empty too.
    if (gt == std::string_view::npos || text[gt - 1] == '/') return false;
    const std::size_t content = skipSpace(text, gt + 1);
    if (content >= text.size()) return false;
    const std::string_view rest = text.substr(content);
    // Only the element's own closing tag right after the space means empty; a child element counts
    // as content. For dc:creator, 10 characters, the name fills rest[2] to rest[11] and rest[12]
    // must end it; the size test keeps that index in range.
    return !(rest.size() > qualified.size() + 2 && rest.substr(0, 2) == "</" &&
             rest.substr(2, qualified.size()) == qualified &&
             !isNameChar(rest[2 + qualified.size()]));
}

bool used(std::string_view text, std::string_view qualified) {
    for (std::size_t at = text.find(qualified); at != std::string_view::npos;
         at = text.find(qualified, at + 1)) {
        const std::size_t after = at + qualified.size();
        // Skips longer names that merely begin alike: in exif:GPSLatitudeRef an R follows
        // exif:GPSLatitude. At 0 there is no character before the name to judge its use by.
        if (at == 0 || (after < text.size() && isNameChar(text[after]))) continue;
        const char before = text[at - 1];
        // The character before tells the use: '<' opens an element, space precedes an attribute. A
        // closing tag has '/' there and a longer prefix a name character, so neither matches.
        if (before == '<' && elementHasValue(text, after, qualified)) return true;
        if (kSpace.find(before) != std::string_view::npos && attributeHasValue(text, after))
            return true;
    }
    return false;
}

}  // namespace

PersonalMetadata findInXmp(std::string_view packet) {
    PersonalMetadata found;
    const std::vector<Binding> bindings = namespaceBindings(packet);
    for (const Property& property : kProperties) {
        // Goes on after a match: a packet may bind several prefixes to one namespace, and a
        // property may be empty under one and filled under another.
        for (const Binding& binding : bindings) {
            if (binding.ns != property.ns) continue;
            const std::string qualified =
                std::string(binding.prefix) + ":" + std::string(property.name);
            if (used(packet, qualified)) found |= property.means;
        }
    }
    return found;
}

}  // namespace authoring
