#pragma once
// Writing a whole file and knowing whether it arrived: every byte written, the
// data flushed and the file closed without an error (a full disk often shows
// only at the flush or the close). A file that did not arrive whole is removed,
// so nothing half-written is left to be mistaken for a good one.
#include <string>
#include <string_view>

namespace platform {

// True when BYTES are in PATH; otherwise false with ERROR saying why.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace platform
