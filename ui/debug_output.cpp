#include "ui/debug_output.h"

#include <windows.h>

#include <exception>
#include <string>

namespace ui {

void WriteDebugOutput(std::string_view context, std::string_view text) {
    std::string line;
    line.reserve(context.size() + text.size() + 3);
    line.append(context).append(": ").append(text).append("\n");
    ::OutputDebugStringA(line.c_str());
}

void WriteCurrentExceptionToDebugOutput(std::string_view context) {
    try {
        throw;
    } catch (const std::exception& failure) {
        WriteDebugOutput(context, failure.what());
    } catch (...) {
        WriteDebugOutput(context, "unknown failure");
    }
}

}  // namespace ui
