// libFuzzer target: the command line. The input is the argument list, split at
// NUL bytes; every list must parse or say what is wrong.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/app/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) args.emplace_back();
    else args.back() += static_cast<char>(data[i]);
  }
  platform::ParseResult r = platform::ParseCommandLine(args);
  // A good parse never carries an error, a bad one always does.
  if (r.ok() != r.error.empty()) __builtin_trap();
  if (r.ok() && r.options.frames && (*r.options.frames < 0 || *r.options.frames > 24LL * 60 * 60 * 60)) {
    __builtin_trap();
  }
  return 0;
}
