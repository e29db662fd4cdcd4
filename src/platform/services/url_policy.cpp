#include "platform/services/url_policy.h"

namespace platform {

bool IsOpenableUrl(std::string_view url, std::string* why) {
  auto fail = [&](const char* reason) {
    if (why) *why = std::string(reason) + ": \"" + std::string(url.substr(0, 200)) + "\"";
    return false;
  };
  if (url.empty()) return fail("empty address");
  if (url.front() == '-') return fail("address starts with '-'");
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return fail("address holds a control character");
  bool https = url.starts_with("https://") && url.size() > 8;
  bool file = url.starts_with("file://") && url.size() > 7;
  if (!https && !file) return fail("only https:// and file:// addresses are opened");
  return true;
}

}  // namespace platform
