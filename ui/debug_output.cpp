/*
 * Joins a context and a text into one debugger line, and reports the exception being handled by
 * rethrowing it to learn its type.
 */
#include "ui/debug_output.h"

#include <windows.h>

#include <exception>
#include <string>

namespace ui {

void writeDebugOutput(std::string_view context, std::string_view text) {
    std::string line;
    // The 3 covers the colon, the space and the line feed.
    line.reserve(context.size() + text.size() + 3);
    line.append(context).append(": ").append(text).append("\n");
    ::OutputDebugStringA(line.c_str());
}

void writeCurrentExceptionToDebugOutput(std::string_view context) {
    try {
        throw;
    } catch (const std::exception& failure) {
        writeDebugOutput(context, failure.what());
    } catch (...) {
        writeDebugOutput(context, "unknown failure");
    }
}

}  // namespace ui
