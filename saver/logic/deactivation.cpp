/*
 * Decides from a message's number whether the saver ends. Mouse moves are measured against the
 * start point, the other listed messages end it at once, and the rest are ignored.
 */
#include "saver/logic/deactivation.h"

#include <cstdlib>

namespace saver {
namespace {

// Message numbers of the Windows headers, spelt out so this stays portable.
constexpr std::uint32_t kActivate = 0x0006;
constexpr std::uint32_t kActivateApp = 0x001C;
constexpr std::uint32_t kNcActivate = 0x0086;
constexpr std::uint32_t kKeyDown = 0x0100;
constexpr std::uint32_t kKeyUp = 0x0101;
constexpr std::uint32_t kSysKeyDown = 0x0104;
constexpr std::uint32_t kSysKeyUp = 0x0105;
constexpr std::uint32_t kMouseMove = 0x0200;
constexpr std::uint32_t kLButtonDown = 0x0201;
constexpr std::uint32_t kRButtonDown = 0x0204;
constexpr std::uint32_t kMButtonDown = 0x0207;

constexpr std::int64_t kMoveTolerance = 5;

bool movedTooFar(std::uint32_t lParam, ScreenPoint startPoint, ScreenPoint origin) {
    // The halves of lParam are added to the origin in 64 bits, so the sum cannot overflow. With
    // origin 100 and start 102, a low half of 7 gives 107, a distance of 5, which is tolerated; 8
    // gives 108, a distance of 6, which ends the saver.
    const std::int64_t x = std::int64_t{origin.x} + (lParam & 0xFFFFu);
    const std::int64_t y = std::int64_t{origin.y} + (lParam >> 16);
    return std::llabs(x - startPoint.x) > kMoveTolerance ||
           std::llabs(y - startPoint.y) > kMoveTolerance;
}

}  // namespace

bool endsScreenSaver(std::uint32_t message, std::uint32_t lParam, ScreenPoint startPoint,
                     ScreenPoint origin) {
    switch (message) {
        case kMouseMove:
            return movedTooFar(lParam, startPoint, origin);
        case kKeyDown:
        case kKeyUp:
        case kSysKeyDown:
        case kSysKeyUp:
        case kActivate:
        case kNcActivate:
        case kActivateApp:
        case kLButtonDown:
        case kRButtonDown:
        case kMButtonDown:
            return true;
        default:
            return false;
    }
}

}  // namespace saver
