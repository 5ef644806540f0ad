// Error values of the package formats: a closed set of kinds, each carrying the byte
// offset and what was being read, and a tiny result type (g++ 12 has no std::expected).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace glimmer {

enum class ErrorKind {
    NotAPackage,  // the last ten bytes are not the marker "Glimmerbox"
    TooShort,     // the file ends before the range that was to be read
    OutOfRange,   // a stored position or size points outside the data it must lie in
    Negative,     // a stored integer is negative
    BadCount,     // a stored count is 0 or more than the space can hold
    TooLarge,     // a value to be written exceeds the format's 32-bit signed limit
    BadText,      // a text to be written does not fit its field or holds a NUL
    Io,           // the operating system refused a read, write, open or rename
    BadPicture,   // a picture's data is damaged, or of a kind the saver does not show
    BadOption,    // a tool's command line or a value on it is refused; `detail` says why
    Cancelled,    // the user stopped the work before it was done
};

// Short English words for a kind, as used in messages ("file too short").
const char* describe(ErrorKind kind);

struct Error {
    ErrorKind kind = ErrorKind::Io;
    // The byte in the file or data the error refers to; none where no byte is at fault
    // (a file that cannot be opened, a value given on a command line).
    std::optional<std::uint64_t> offset;
    std::string context;  // what was being read or written: "trailer", "picture 3"
    std::string detail;   // optional extra words

    // "offset 1114091: trailer: file too short", "installation: input/output error (...)"
    std::string message() const;
};

template <class T>
class [[nodiscard]] Result {
  public:
    Result(T value) : v_(std::move(value)) {}
    Result(Error error) : v_(std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() & { return std::get<0>(v_); }
    const T& value() const& { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    const Error& error() const { return std::get<1>(v_); }

  private:
    std::variant<T, Error> v_;
};

// The result of a step that yields nothing but success or an error.
class [[nodiscard]] Status {
  public:
    Status() = default;
    Status(Error error) : error_(std::move(error)) {}
    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return *error_; }

  private:
    std::optional<Error> error_;
};

inline Error makeError(ErrorKind kind, std::optional<std::uint64_t> offset, std::string context,
                       std::string detail = {}) {
    return Error{kind, offset, std::move(context), std::move(detail)};
}

}  // namespace glimmer
