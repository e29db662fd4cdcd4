#pragma once
// The window remembers its size and whether it was fullscreen between runs,
// in the saved progress store: "WindowWidth" and "WindowHeight" (window
// points) and Application::kFullscreenKey. What the command line says wins
// (--size, --fullscreen), and an offscreen window neither reads nor writes
// them, so screenshots and benchmarks keep the size they ask for.
#include "platform/app/command_line.h"
#include "platform/app/window.h"
#include "platform/services/display.h"

namespace platform {

inline constexpr const char* kWindowWidthKey = Display::kWidthKey;
inline constexpr const char* kWindowHeightKey = Display::kHeightKey;

// The window to open for `options`, with what the store remembers filled in.
WindowOptions RememberedWindowOptions(const CommandLine& options);
// A windowed (not fullscreen) size the player gave the window; sizes too small
// to play in are not kept.
void RememberWindowSize(int width, int height);

}  // namespace platform
