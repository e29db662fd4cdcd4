#pragma once
// Scenario scripts: a text file of commands, one a line ('#' starts a comment),
// that drives the game frame by frame and checks what it shows. The headless
// runner runs one as fast as the machine allows; the windowed runner runs one
// the same way and then leaves the game open (unless --exit-after-script).
//
// Driving a script, in any loop:
//     ScriptSession script = ScriptSession::FromFile(path);
//     while (script.Step()) Engine::Instance().Frame();   // Step before each frame
//     return script.exitCode();
// Step runs commands until one needs a frame to pass, and returns false once
// the script is over; the closing "N passed, N failed" line is printed then.
// Exit codes: 0 every expectation held, 1 one failed, 2 a script error (unknown
// command, missing or malformed argument, unknown key, state or scene name);
// errors name the file and line ("menu.txt:4: ...") on the error stream.
//
// Adding a command: RegisterScriptCommand (script_command.h) from the file
// that owns what the command drives; the built-in table is script_commands.cpp.
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/script_command.h"

namespace platform {

class ScriptSession {
 public:
  // Reads and checks the whole script now. A file that cannot be read, or a
  // line that does not parse, is reported at once; Step then returns false and
  // the exit code is 2.
  static ScriptSession FromFile(const std::string& path, std::ostream& out, std::ostream& err);
  static ScriptSession FromFile(const std::string& path);  // standard output and error
  ScriptSession(std::string fileName, std::string_view text, std::ostream& out, std::ostream& err);
  ScriptSession(ScriptSession&&) noexcept;
  ScriptSession& operator=(ScriptSession&&) noexcept;
  ~ScriptSession();

  // Call before each frame. True: run one frame, then call again.
  bool Step();
  // Ends the run early (the window closed, an interrupt): prints why and the summary.
  void Stop(std::string_view reason);

  bool finished() const;
  int passed() const;
  int failed() const;
  bool hadError() const;
  // 0, 1 or 2 as above; meaningful once finished.
  int exitCode() const;
  // "N passed, N failed"
  std::string Summary() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
