// libFuzzer target: the scenario script reader. Any bytes must either parse or
// be reported as a script error; nothing may crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "platform/app/script_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ostringstream out, err;
  platform::ScriptSession session("fuzz.txt", std::string_view(reinterpret_cast<const char*>(data), size), out, err);
  // Reading and checking only: running would need a scene.
  (void)session.hadError();
  return 0;
}
