// The system command a running screen saver must refuse: the start of another one.
#pragma once

#include <cstdint>

namespace saver {

// True for WM_SYSCOMMAND with SC_SCREENSAVE, whatever the command's low four bits say.
bool isScreenSaveCommand(unsigned message, std::uintptr_t command);

}  // namespace saver
