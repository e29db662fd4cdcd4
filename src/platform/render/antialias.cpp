#include "platform/render/antialias.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace platform {

AntialiasSetting Antialias::FromStored(int value) {
  switch (value) {
    case 1: return AntialiasSetting::Off;
    case 2: return AntialiasSetting::On;
    default: return AntialiasSetting::Auto;
  }
}

bool Antialias::IsSoftwareRenderer(std::string_view glRenderer) {
  std::string lower(glRenderer);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  static constexpr std::array<std::string_view, 5> kSoftware = {"llvmpipe", "softpipe", "swiftshader", "swrast",
                                                                "software"};
  return std::any_of(kSoftware.begin(), kSoftware.end(),
                     [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

AntialiasMethod Antialias::Choose(AntialiasSetting setting, bool software, std::optional<double> timedFrameMs) {
  switch (setting) {
    case AntialiasSetting::Off: return AntialiasMethod::None;
    case AntialiasSetting::On: return software ? AntialiasMethod::EdgeFilter : AntialiasMethod::Multisample;
    case AntialiasSetting::Auto:
      if (software) return AntialiasMethod::None;
      return !timedFrameMs || *timedFrameMs <= kAutoMostMs ? AntialiasMethod::Multisample : AntialiasMethod::None;
  }
  return AntialiasMethod::None;
}

const char* Antialias::MethodName(AntialiasMethod method) {
  switch (method) {
    case AntialiasMethod::None: return "OFF";
    case AntialiasMethod::EdgeFilter: return "EDGE FILTER";
    case AntialiasMethod::Multisample: return "4X MULTISAMPLING";
  }
  return "";
}

}  // namespace platform
