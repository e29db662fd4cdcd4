#include "platform/services/url_policy.h"

#include <set>

namespace platform {
namespace {

std::set<std::string, std::less<>>& ShippedPages() {
  static std::set<std::string, std::less<>> pages;
  return pages;
}

}  // namespace

void AllowShippedPage(const std::string& path) {
  // An empty or relative path is dropped silently.
  if (!path.empty() && path.front() == '/') ShippedPages().insert(path);
}

bool IsOpenableUrl(std::string_view url, std::string* why) {
  auto fail = [&](const char* reason) {
    if (why) *why = std::string(reason) + ": \"" + std::string(url.substr(0, 200)) + "\"";
    return false;
  };
  if (url.empty()) return fail("empty address");
  if (url.front() == '-') return fail("address starts with '-'");
  // Unsigned, because a signed char would make UTF-8 bytes negative and so below 0x20.
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return fail("address holds a control character");
  if (url.starts_with("https://") && url.size() > 8) return true;
  if (url.starts_with("file://")) {
    // A file address could show any file on the machine; only our own pages go.
    if (ShippedPages().contains(url.substr(7))) return true;
    return fail("only the game's own pages are opened from files");
  }
  return fail("only https:// addresses and the game's own pages are opened");
}

}  // namespace platform
