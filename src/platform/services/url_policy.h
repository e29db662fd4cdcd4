#pragma once
// Which addresses the game hands to the system browser: https:// and file://
// only, nothing that could pass for an option, no control characters.
#include <string>
#include <string_view>

namespace platform {

bool IsOpenableUrl(std::string_view url, std::string* why = nullptr);

}  // namespace platform
