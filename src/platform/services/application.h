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

 private:
  static inline bool quitRequested_ = false;
};

}  // namespace platform
