#pragma once
// The manual page ridgeline.6, written from the command line's option table
// (the same one --help prints) and the files, environment and exit codes below
// it. The build writes it with tools/write_man_page and installs it.
#include <string>

namespace platform {

// roff source for man(1); `version` and `date` (YYYY-MM-DD) go in its title line.
std::string ManPage(const std::string& version, const std::string& date);

}  // namespace platform
