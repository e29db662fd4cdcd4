#pragma once
// The diagnostic log: one line per message on standard error, or in a file (in
// a window, ridgeline.log in the data folder; or the file given with --log).
// Nothing in the game depends on what is written here.
#include <string>
#include <string_view>

namespace platform {

class Debug {
 public:
  // A line as it stands ("head shoot").
  static void Log(std::string_view message);
  // A line with a subsystem tag, for missing objects and assets: "[store] ...".
  static void Log(std::string_view tag, std::string_view message);
  // Failures the player must know about: also goes to standard error when logging to a file.
  static void LogError(std::string_view tag, std::string_view message);

  // Sends the log to FILE, appending or starting it afresh; returns false with
  // ERROR and keeps standard error when it cannot be opened or does not take a
  // first line (a full disk or /dev/full opens fine).
  static bool SetLogFile(const std::string& path, bool append = true, std::string* error = nullptr);
  // True once a line could not be written to the log file (said once on standard error).
  static bool LogFileFailed();
  // Tests capture the log through this; empty function restores normal output.
  using Sink = void (*)(std::string_view line, void* context);
  static void SetSink(Sink sink, void* context);
};

}  // namespace platform
