#pragma once
// The display the window lives on, as the game asks for it: fullscreen at the
// display's own mode or borderless over it (with Application's fullscreen
// wish), the window's size, vsync and the frame cap. A wish is kept in the
// store under the keys below, so the next run opens the same way, and the
// windowed runner acts on it through `handler`; headless only the wish is
// kept. The runner also says how much of the display a window may use.
#include <functional>

namespace platform {

struct DisplayWish {
  bool exclusive = false;          // fullscreen at the display's own mode (else borderless)
  int width = 1024, height = 768;  // the window's size in points, when windowed
  bool vsync = true;
  int frameCap = 60;
  bool operator==(const DisplayWish&) const = default;
};
// A part of the display in points; zero size when not known.
struct DisplayArea {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const DisplayArea&) const = default;
};

class Display {
 public:
  static constexpr const char* kModeKey = "WindowMode";  // 1 = the display's own mode, else borderless
  static constexpr const char* kWidthKey = "WindowWidth";
  static constexpr const char* kHeightKey = "WindowHeight";
  static constexpr const char* kVsyncKey = "WindowVsync";        // 0 = off; a missing key means on
  static constexpr const char* kFrameCapKey = "WindowFrameCap";  // frames per second, 0 = none

  using Wish = DisplayWish;
  using Area = DisplayArea;

  static const Wish& wish() { return wish_; }
  // Keeps the wish (in the store, once it is open) and hands it to the runner.
  static void Set(const Wish& wish);
  // The runner's: called with each new wish; the window follows it.
  static inline std::function<void(const Wish&)> handler;
  // The runner says what the window came up as, without handing it back.
  static void Note(const Wish& wish) { wish_ = wish; }

  static Area usableArea() { return usable_; }
  static void SetUsableArea(const Area& area) { usable_ = area; }

  // Where a window of w x h goes on `usable`: no larger than it (keeping
  // nothing of the asked shape but the limits), centred on it, so it never
  // opens off the display. Without a known area the size stands, at 0, 0.
  static Area Fit(int width, int height, const Area& usable);

  // Back to the defaults (a fresh engine in tests).
  static void Reset();

 private:
  static inline Wish wish_{};
  static inline Area usable_{};
};

}  // namespace platform
