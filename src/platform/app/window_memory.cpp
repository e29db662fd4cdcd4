#include "platform/app/window_memory.h"

#include "platform/services/application.h"
#include "platform/services/display.h"
#include "platform/store/prefs.h"

namespace platform {
namespace {
// The smallest window worth remembering, and the largest believable one.
constexpr int kLeast = 320, kMost = 16384;
bool Believable(int w, int h) { return w >= kLeast && h >= kLeast && w <= kMost && h <= kMost; }
}  // namespace

WindowOptions RememberedWindowOptions(const CommandLine& o) {
  WindowOptions wo;
  wo.width = o.width;
  wo.height = o.height;
  wo.fullscreen = o.fullscreen;
  wo.offscreen = o.offscreen;
  if (o.offscreen) return wo;
  const int w = Prefs::GetInt(kWindowWidthKey), h = Prefs::GetInt(kWindowHeightKey);
  if (!o.sizeGiven && Believable(w, h)) {
    wo.width = w;
    wo.height = h;
  }
  if (!o.fullscreen && !o.windowed) wo.fullscreen = Prefs::GetInt(Application::kFullscreenKey) == 1;
  wo.exclusive = Prefs::GetInt(Display::kModeKey) == 1;
  wo.vsync = !Prefs::HasKey(Display::kVsyncKey) || Prefs::GetInt(Display::kVsyncKey) == 1;
  return wo;
}

void RememberWindowSize(int width, int height) {
  if (!Believable(width, height)) return;
  Prefs::SetInt(kWindowWidthKey, width);
  Prefs::SetInt(kWindowHeightKey, height);
}

}  // namespace platform
