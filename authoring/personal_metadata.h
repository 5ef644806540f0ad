// What a picture's metadata tells about the people behind it: where it was taken, which
// camera took it, and whose it is. A saver handed to others carries all of it along.
#pragma once

#include <string>

namespace authoring {

struct PersonalMetadata {
    bool location = false;      // a GPS position or a place name
    bool serialNumber = false;  // the serial number of the camera or the lens
    bool personName = false;    // the owner's, photographer's or author's name

    bool any() const { return location || serialNumber || personName; }
    PersonalMetadata& operator|=(const PersonalMetadata& other);
    bool operator==(const PersonalMetadata&) const = default;
};

// "a location, a camera serial number and a person's name"; empty when there is none.
std::string describe(const PersonalMetadata& found);

}  // namespace authoring
