#pragma once
// The command table of scenario scripts. A command is a name of one or more
// words ("frames", "expect no text") and a parser that checks the arguments
// when the script is read and returns the action that runs it.
//
// An action is called before each frame until it says Done:
//     call 0 runs first; returning NextFrame lets one frame pass and calls it
//     again with call 1, and so on. `tap` is: call 0 touch down, NextFrame;
//     call 1 touch up, NextFrame; call 2 Done.
// A parser that finds a fault returns an empty action and sets `error`; the
// script then stops with exit code 2 before anything runs. Faults only known
// while running (an unknown state name) go through ScriptContext::Error.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace platform {

struct ScriptToken {
  std::string text;  // with quotes removed and escapes (\n \" \\) applied
  bool quoted = false;
};

// The arguments after the command's name, with parsers that word their faults.
class ScriptArgs {
 public:
  explicit ScriptArgs(std::vector<ScriptToken> tokens) : tokens_(std::move(tokens)) {}
  std::size_t size() const { return tokens_.size(); }
  const ScriptToken& operator[](std::size_t i) const { return tokens_[i]; }

  // Each checks that argument `i` exists and has the form; on a fault it sets
  // `error` ("missing X", "X must be a whole number, not \"abc\"") and returns false.
  bool Int(std::size_t i, const char* what, long long& out, std::string& error) const;
  bool Number(std::size_t i, const char* what, double& out, std::string& error) const;
  // A length of game time in seconds, from 0 to kMostScriptSeconds.
  bool Seconds(std::size_t i, const char* what, double& out, std::string& error) const;
  bool Word(std::size_t i, const char* what, std::string& out, std::string& error) const;
  bool Quoted(std::size_t i, const char* what, std::string& out, std::string& error) const;
  // No argument beyond `count`.
  bool AtMost(std::size_t count, std::string& error) const;

 private:
  std::vector<ScriptToken> tokens_;
};

// Comparison of expectations: == != < <= > >=.
enum class ScriptOp { Eq, Ne, Lt, Le, Gt, Ge };
std::optional<ScriptOp> ParseScriptOp(std::string_view text);
template <class T>
bool Compare(const T& a, ScriptOp op, const T& b) {
  switch (op) {
    case ScriptOp::Eq: return a == b;
    case ScriptOp::Ne: return a != b;
    case ScriptOp::Lt: return a < b;
    case ScriptOp::Le: return a <= b;
    case ScriptOp::Gt: return a > b;
    case ScriptOp::Ge: return a >= b;
  }
  return false;
}

// What a running command can do.
class ScriptContext {
 public:
  virtual ~ScriptContext() = default;
  // Reports an expectation: "ok LINE: <line>" or "FAIL LINE: <line> (got <got>)".
  virtual void Expect(bool held, std::string_view got) = 0;
  // A script error while running: the run stops with exit code 2.
  virtual void Error(std::string message) = 0;
  // Standard output of the run (dumps and notes).
  virtual std::ostream& out() = 0;
  virtual const std::string& fileName() const = 0;
  virtual int line() const = 0;
  // A fresh source id for scripted touches.
  virtual long long NextFingerId() = 0;
};

enum class StepResult { Done, NextFrame };
using ScriptAction = std::function<StepResult(ScriptContext& context, int call)>;
using ScriptParser = std::function<ScriptAction(const ScriptArgs& args, std::string& error)>;

// Adds (or replaces) a command. `usage` is shown when its arguments are wrong
// ("tap X Y"). Names are lowercase words separated by single spaces.
void RegisterScriptCommand(std::string name, std::string usage, ScriptParser parser);

// The command a line starts with: the longest registered name made of its first
// words. `wordsUsed` tells how many tokens the name took.
struct ScriptCommandEntry {
  std::string name;
  std::string usage;
  ScriptParser parser;
};
const ScriptCommandEntry* FindScriptCommand(const std::vector<ScriptToken>& tokens, std::size_t& wordsUsed);
std::vector<std::string> ScriptCommandNames();

// The longest wait one line may ask for: an hour of play, far beyond any
// scenario and far inside what a frame count holds.
constexpr double kMostScriptSeconds = 3600;
constexpr long long kMostScriptFrames = 3600 * 60;

// Frames that `seconds` of 60 Hz play take (rounded), held within 0..kMostScriptFrames.
int ScriptFramesFor(double seconds);

}  // namespace platform
