#pragma once
// Which addresses the game hands to the system browser: https:// addresses, and
// file:// only for the pages the game ships (each named by the game first);
// nothing that could pass for an option, no control characters.
#include <string>
#include <string_view>

namespace platform {

bool IsOpenableUrl(std::string_view url, std::string* why = nullptr);

// Lets file://PATH be opened; PATH is an absolute path to a page the game ships.
void AllowShippedPage(const std::string& path);

}  // namespace platform
