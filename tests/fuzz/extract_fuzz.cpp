// extract's plan on any bytes: a refusal, or plain file names for blocks inside the file
// and a saver.ini that reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "authoring/extract.h"
#include "authoring/saver_ini.h"
#include "common/plain_file_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const glimmer::MemorySource source({data, size});
    auto plan = authoring::planExtraction(source, authoring::CodePage::Windows1252, "fuzz");
    if (!plan) return 0;
    for (const authoring::ExtractedFile& file : plan->files) {
        const std::wstring wide(file.name.begin(), file.name.end());
        const glimmer::Block inFile{plan->saver.offset + file.block.offset, file.block.size};
        if (!glimmer::isPlainFileName(wide) || !source.checkInside(inFile, "block") ||
            file.block.offset + file.block.size > plan->saver.size)
            std::abort();
    }
    if (!authoring::parseSaverIni(plan->iniText, "", "saver.ini")) std::abort();
    return 0;
}
