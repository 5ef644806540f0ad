#include "ui/command_line_words.h"

#include <windows.h>

#include <shellapi.h>

#include "ui/handles.h"

namespace ui {

std::vector<std::wstring> commandLineWords(const std::wstring& commandLine) {
    int count = 0;
    const OwnedArgumentList words(::CommandLineToArgvW(commandLine.c_str(), &count));
    if (!words) return {};
    return {words.get(), words.get() + count};
}

}  // namespace ui
