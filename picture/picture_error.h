// The one failure of picture reading and decoding; the message says which picture type
// and why. Portable, so that the header checks can be built and fuzzed natively.
#pragma once

#include <stdexcept>

namespace picture {

class PictureError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace picture
