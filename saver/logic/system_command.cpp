#include "saver/logic/system_command.h"

namespace saver {
namespace {

constexpr unsigned kSysCommand = 0x0112;        // WM_SYSCOMMAND
constexpr std::uintptr_t kScreenSave = 0xF140;  // SC_SCREENSAVE
// The system uses the low four bits of a command internally.
constexpr std::uintptr_t kCommandMask = 0xFFF0;

}  // namespace

bool isScreenSaveCommand(unsigned message, std::uintptr_t command) {
    return message == kSysCommand && (command & kCommandMask) == kScreenSave;
}

}  // namespace saver
