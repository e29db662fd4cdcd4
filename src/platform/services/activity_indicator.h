#pragma once
// The platform's "working" spinner, shown before a scene loads from a button.
// The renderer draws it while it is started.
namespace platform {

class ActivityIndicator {
 public:
  static void Show() { shown_ = true; }
  static void Start() { started_ = true; }
  static void Stop() { started_ = shown_ = false; }
  static bool isShown() { return shown_; }
  static bool isStarted() { return started_; }

 private:
  static inline bool shown_ = false;
  static inline bool started_ = false;
};

}  // namespace platform
