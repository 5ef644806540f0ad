// The names of the temporary files through which package blocks reach their decoders and
// the media player.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace saver {

// `base` ("SSIMG", "SSBG", "SSSND"), then the running instance's process id, then the
// block's extension, which stays last because it chooses the decoder. Two savers running
// at once (a preview beside a full-screen run, even of the same file) thus never read or
// delete each other's files. The id takes a fixed eight hexadecimal digits, so no
// extension a package stores can make the names of two instances meet.
std::wstring temporaryFileName(std::wstring_view base, std::uint32_t processId,
                               std::wstring_view ext);

}  // namespace saver
