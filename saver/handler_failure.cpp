#include "saver/handler_failure.h"

#include <exception>

#include "ui/debug_output.h"

namespace saver {

bool succeeded(std::string_view context, const std::function<glimmer::Status()>& work) {
    try {
        const glimmer::Status status = work();
        if (status) return true;
        ui::WriteDebugOutput(context, status.error().message());
    } catch (const std::exception&) {
        ui::WriteCurrentExceptionToDebugOutput(context);
    }
    return false;
}

}  // namespace saver
