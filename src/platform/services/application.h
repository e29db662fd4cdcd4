#pragma once
// The application as the operating system sees it: the frame rate it asks for,
// quitting, and opening an address in the browser.
#include <functional>
#include <string>

namespace platform {

class Application {
 public:
  static inline int targetFrameRate = -1;  // the game asks for 60
  static inline bool isPlaying = true;
  // Ends the main loop after this frame.
  static void Quit();
  static bool IsQuitRequested();
  static void ClearQuit();
  // Opens an https:// address, or file:// for a page the game ships, in the system
  // browser (xdg-open, no shell). Anything else, an address starting with '-' or
  // holding control characters, is refused. False, with the reason in the log,
  // when it was refused or xdg-open could not be started.
  static bool OpenURL(const char* url);
  // Names a page the game ships (an absolute path) so file:// may open it.
  static void AllowShippedPage(const std::string& path);
  // Where an accepted address goes instead of the browser, when set: tests and
  // scripted runs put a recorder here so nothing they do starts a browser.
  static inline std::function<void(const std::string&)> urlOpener;

  // Whether the game's window has the keyboard focus. True without a window;
  // the windowed runner (and the script command "focus") move it.
  static bool isFocused() { return focused_; }
  static void SetFocused(bool focused) { focused_ = focused; }

  // Desktop fullscreen. The wish is kept in the store under kFullscreenKey, so
  // the next run opens the same way; the windowed runner acts on it through
  // `fullscreenHandler`. Headless there is no window and only the wish is kept.
  static constexpr const char* kFullscreenKey = "WindowFullscreen";
  static bool IsFullscreen() { return fullscreen_; }
  static void SetFullscreen(bool on);
  // The runner's: called with the new wish; the runner's window follows it.
  static inline std::function<void(bool)> fullscreenHandler;
  // The runner says how the window came up (or toggled with F11), so the wish
  // follows what the player sees; it is kept as SetFullscreen keeps it, unless
  // `keep` is false (a one-off from the command line).
  static void NoteFullscreen(bool on, bool keep = true);
  // Focused and windowed again, nothing written (a fresh engine in tests).
  static void ResetWindowState() { focused_ = true, fullscreen_ = false; }

 private:
  static inline bool quitRequested_ = false;
  static inline bool focused_ = true;
  static inline bool fullscreen_ = false;
};

// The full path of program NAME from the absolute entries of SEARCH (a PATH
// value; the system's default path when it is null or empty), or empty when none
// holds an executable file of that name. Relative and empty entries (the current
// folder) are skipped, so a program left in the folder the game was started
// from is never run in place of the system's.
std::string FindProgram(const std::string& name, const char* search);

}  // namespace platform
