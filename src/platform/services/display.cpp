#include "platform/services/display.h"

#include <algorithm>

#include "platform/store/prefs.h"

namespace platform {

void Display::Set(const Wish& wish) {
  const bool changed = !(wish == wish_);
  wish_ = wish;
  if (Prefs::IsOpen()) {
    Prefs::SetInt(kModeKey, wish.exclusive ? 1 : 0);
    Prefs::SetInt(kWidthKey, wish.width);
    Prefs::SetInt(kHeightKey, wish.height);
    Prefs::SetInt(kVsyncKey, wish.vsync ? 1 : 0);
    Prefs::SetInt(kFrameCapKey, wish.frameCap);
  }
  if (changed && handler) handler(wish);
}

void Display::Reset() {
  wish_ = Wish{};
  usable_ = Area{};
}

Display::Area Display::Fit(int width, int height, const Area& usable) {
  if (usable.width <= 0 || usable.height <= 0) return {0, 0, width, height};
  Area a;
  a.width = std::clamp(width, 1, usable.width);
  a.height = std::clamp(height, 1, usable.height);
  a.x = usable.x + (usable.width - a.width) / 2;
  a.y = usable.y + (usable.height - a.height) / 2;
  return a;
}

}  // namespace platform
