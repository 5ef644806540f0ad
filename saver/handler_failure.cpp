/*
 * Reduces both forms of failure, a returned Status and an exception derived from std::exception,
 * to false; anything else thrown passes on to the caller.
 */
#include "saver/handler_failure.h"

#include <exception>

#include "ui/debug_output.h"

namespace saver {

bool succeeded(std::string_view context, const std::function<glimmer::Status()>& work) {
    try {
        const glimmer::Status status = work();
        if (status) return true;
        ui::writeDebugOutput(context, status.error().message());
    } catch (const std::exception&) {
        ui::writeCurrentExceptionToDebugOutput(context);
    }
    return false;
}

}  // namespace saver
