/*
 * Merges and words the findings about a picture; merging only ever sets flags, so the order of
 * merging does not matter.
 */
#include "authoring/personal_metadata.h"

#include <vector>

namespace authoring {

PersonalMetadata& PersonalMetadata::operator|=(const PersonalMetadata& other) {
    location = location || other.location;
    serialNumber = serialNumber || other.serialNumber;
    personName = personName || other.personName;
    return *this;
}

std::string describe(const PersonalMetadata& found) {
    std::vector<const char*> items;
    if (found.location) items.push_back("a location");
    if (found.serialNumber) items.push_back("a camera serial number");
    if (found.personName) items.push_back("a person's name");
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The last item is joined with "and", earlier ones with a comma: three items read "A, B
        // and C", two read "A and B".
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

}  // namespace authoring
