// Where the selected pictures go when they are moved: one place up or down with the
// buttons, or as one block to where they were dragged. A new order lists each picture's
// old place; the selection follows the pictures to their new places.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace studio {

struct Reordering {
    std::vector<std::size_t> order;
    std::vector<std::size_t> selection;
    bool operator==(const Reordering&) const = default;
};

// Each selected picture one place up (-1) or down (+1), passing over the unselected
// picture beside it; none when nothing is selected or a selected one is at that end.
std::optional<Reordering> movedByStep(std::size_t count, const std::vector<std::size_t>& selection,
                                      int step);

// The selected pictures, in their order, as one block in front of the picture that was
// at `before` (`count`: at the end); none when nothing would change.
std::optional<Reordering> movedInFront(std::size_t count, const std::vector<std::size_t>& selection,
                                       std::size_t before);

// The place a drag lands in front of: the row under the pointer, or the one after it
// when the pointer is in the row's lower half; past the last row (`row` none), the end.
std::size_t dropPlace(std::size_t count, std::optional<std::size_t> row, bool lowerHalf);

}  // namespace studio
