#pragma once
// The screen the game draws on. The runner sets the size (the headless one from
// --size, 1024x768 by default; the windowed one from the window's drawable size)
// before the first frame and again whenever the window changes.
namespace platform {

class Screen {
 public:
  static inline int width = 1024;  // pixels
  static inline int height = 768;  // pixels
  // The cursor-lock flag: while set, the windowed runner hides the pointer and
  // reports relative motion (the look controller clears it every frame, the
  // variant look sets it). Nothing else depends on it.
  static inline bool lockCursor = false;
};

}  // namespace platform
