/*
 * Turns an Error into the line of text a user reads. Error::message() puts the offset and the
 * context in front and takes the words for the kind from describe(), except for refused options,
 * whose detail is already a sentence.
 */
#include "common/result.h"

namespace glimmer {

const char* describe(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::NotAPackage:
            return "not a package or corrupted (marker missing)";
        case ErrorKind::TooShort:
            return "file too short";
        case ErrorKind::OutOfRange:
            return "outside the file";
        case ErrorKind::Negative:
            return "negative value";
        case ErrorKind::BadCount:
            return "bad count";
        case ErrorKind::TooLarge:
            return "beyond the format's 32-bit limit";
        case ErrorKind::BadText:
            return "text does not fit its field";
        case ErrorKind::Io:
            return "input/output error";
        case ErrorKind::BadPicture:
            return "damaged or unsupported picture";
        case ErrorKind::BadOption:
            return "refused";
        case ErrorKind::Cancelled:
            return "cancelled";
    }
    // The switch has no default case, so a compiler can warn about an unhandled kind; a value
    // outside the enum still gets a text here.
    return "unknown error";
}

std::string Error::message() const {
    // Tests for presence, not value, so offset 0 is printed too.
    std::string text = offset ? "offset " + std::to_string(*offset) + ": " : "";
    if (kind == ErrorKind::BadOption) {
        // A refused command line says why in a sentence of its own: "--seconds needs a value".
        if (!context.empty()) text += context + ": ";
        return text + detail;
    }
    text += context + ": " + describe(kind);
    if (!detail.empty()) text += " (" + detail + ")";
    return text;
}

}  // namespace glimmer
