/*
 * Works out moves as lists of places and touches no pictures: order[new place] holds the old
 * place. Both moves first pass the selection through validSelection and give a value only when the
 * order really changes. dropPlace returns 0 to `count`, the range movedInFront takes as `before`.
 */
#include "studio/logic/picture_order.h"

#include <algorithm>
#include <numeric>

namespace studio {
namespace {

std::vector<std::size_t> keptOrder(std::size_t count) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    return order;
}

// Sorted, without repeats or places outside the list; empty when any is outside.
std::vector<std::size_t> validSelection(std::size_t count, std::vector<std::size_t> selection) {
    std::ranges::sort(selection);
    const auto [first, last] = std::ranges::unique(selection);
    selection.erase(first, last);
    if (!selection.empty() && selection.back() >= count) return {};
    return selection;
}

}  // namespace

std::optional<Reordering> movedByStep(std::size_t count, const std::vector<std::size_t>& selection,
                                      int step) {
    std::vector<std::size_t> moved = validSelection(count, selection);
    if (moved.empty() || (step != -1 && step != 1)) return std::nullopt;
    // The selection is sorted, so its front and back are the outermost places. This also keeps
    // place - 1 and place + 1 below inside the list.
    if (step < 0 ? moved.front() == 0 : moved.back() == count - 1) return std::nullopt;
    std::vector<std::size_t> order = keptOrder(count);
    // Nearest the end first, so that a block moves as a whole.
    if (step > 0) std::ranges::reverse(moved);
    // With 4 pictures, {1, 2} selected and step 1, the swaps are 2 with 3, then 1 with 2: the
    // order becomes 0, 3, 1, 2 and the selection {2, 3}. Starting with 1 would carry the
    // unselected picture's place wrongly into the block.
    for (std::size_t& place : moved) {
        const std::size_t target = step < 0 ? place - 1 : place + 1;
        std::swap(order[place], order[target]);
        place = target;
    }
    std::ranges::sort(moved);
    return Reordering{std::move(order), std::move(moved)};
}

std::optional<Reordering> movedInFront(std::size_t count, const std::vector<std::size_t>& selection,
                                       std::size_t before) {
    const std::vector<std::size_t> moved = validSelection(count, selection);
    if (moved.empty() || before > count) return std::nullopt;
    std::vector<std::size_t> order;
    for (std::size_t place = 0; place < before; ++place)
        if (!std::ranges::binary_search(moved, place)) order.push_back(place);
    // Can be less than `before`, as selected pictures in front of it have left their places. With
    // 5 pictures, {1, 3} selected and `before` 3, the block starts at 2 and the order is 0, 2, 1,
    // 3, 4.
    const std::size_t blockStart = order.size();
    order.insert(order.end(), moved.begin(), moved.end());
    for (std::size_t place = before; place < count; ++place)
        if (!std::ranges::binary_search(moved, place)) order.push_back(place);
    // Dropping a block on itself or right behind itself ends here.
    if (order == keptOrder(count)) return std::nullopt;
    std::vector<std::size_t> landed(moved.size());
    std::iota(landed.begin(), landed.end(), blockStart);
    return Reordering{std::move(order), std::move(landed)};
}

std::size_t dropPlace(std::size_t count, std::optional<std::size_t> row, bool lowerHalf) {
    if (!row || *row >= count) return count;
    return *row + (lowerHalf ? 1 : 0);
}

}  // namespace studio
