/*
 * Holds the commands a script may use and turns the words after a command's name into checked
 * values. FindScriptCommand matches the leading words of a line against the table and reports how
 * many it used, so the caller can pass the rest on as ScriptArgs. The readers of ScriptArgs share
 * one pattern: they return false with a worded `error` on a fault, and true once `out` holds the
 * value.
 */
#include "platform/core/script_command.h"

#include <algorithm>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>

namespace platform {

void RegisterBuiltinScriptCommands(std::map<std::string, ScriptCommandEntry>& table);  // script_commands.cpp

namespace {

// Filled on first use, so registering works at any point of program start. The built-ins are
// written straight into the local map, because RegisterScriptCommand would enter this function
// again during its own initialisation.
std::map<std::string, ScriptCommandEntry>& Table() {
  static std::map<std::string, ScriptCommandEntry> table = [] {
    std::map<std::string, ScriptCommandEntry> t;
    RegisterBuiltinScriptCommands(t);
    return t;
  }();
  return table;
}

bool Present(const ScriptArgs& a, std::size_t i, const char* what, std::string& error) {
  if (i < a.size()) return true;
  error = std::string("missing ") + what;
  return false;
}

}  // namespace

// The whole token must be consumed, so "12a" fails, as does a number too large for long long.
// `out` may have been written even when this returns false.
bool ScriptArgs::Int(std::size_t i, const char* what, long long& out, std::string& error) const {
  if (!Present(*this, i, what, error)) return false;
  const std::string& t = tokens_[i].text;
  const char* b = t.data();
  // from_chars does not accept a leading plus, so it is stepped over.
  if (!t.empty() && t[0] == '+') ++b;
  auto [p, ec] = std::from_chars(b, t.data() + t.size(), out);
  if (tokens_[i].quoted || t.empty() || ec != std::errc() || p != t.data() + t.size()) {
    error = std::string(what) + " must be a whole number, not \"" + t + "\"";
    return false;
  }
  return true;
}

bool ScriptArgs::Number(std::size_t i, const char* what, double& out, std::string& error) const {
  if (!Present(*this, i, what, error)) return false;
  const std::string& t = tokens_[i].text;
  char* end = nullptr;
  out = std::strtod(t.c_str(), &end);
  // strtod also reads "inf" and "nan", and turns "1e999" into infinity. The isfinite test refuses
  // all three.
  if (tokens_[i].quoted || t.empty() || end != t.c_str() + t.size() || !std::isfinite(out)) {
    error = std::string(what) + " must be a number, not \"" + t + "\"";
    return false;
  }
  return true;
}

bool ScriptArgs::Seconds(std::size_t i, const char* what, double& out, std::string& error) const {
  if (!Number(i, what, out, error)) return false;
  if (out < 0) return error = std::string(what) + " must not be negative", false;
  if (out > kMostScriptSeconds) {
    // Cast to int so that the message says 3600 and not 3600.000000.
    error = std::string(what) + " must be at most " + std::to_string(static_cast<int>(kMostScriptSeconds)) +
            " seconds, not \"" + tokens_[i].text + "\"";
    return false;
  }
  return true;
}

// Takes quoted and bare tokens alike, unlike Quoted below.
bool ScriptArgs::Word(std::size_t i, const char* what, std::string& out, std::string& error) const {
  if (!Present(*this, i, what, error)) return false;
  out = tokens_[i].text;
  return true;
}

bool ScriptArgs::Quoted(std::size_t i, const char* what, std::string& out, std::string& error) const {
  if (!Present(*this, i, what, error)) return false;
  if (!tokens_[i].quoted) {
    error = std::string(what) + " must be a \"quoted text\", not " + tokens_[i].text;
    return false;
  }
  out = tokens_[i].text;
  return true;
}

bool ScriptArgs::AtMost(std::size_t count, std::string& error) const {
  if (tokens_.size() <= count) return true;
  // Names the first argument too many: with a count of 2 and three tokens, that is tokens_[2].
  error = "unexpected argument \"" + tokens_[count].text + "\"";
  return false;
}

std::optional<ScriptOp> ParseScriptOp(std::string_view t) {
  if (t == "==") return ScriptOp::Eq;
  if (t == "!=") return ScriptOp::Ne;
  if (t == "<") return ScriptOp::Lt;
  if (t == "<=") return ScriptOp::Le;
  if (t == ">") return ScriptOp::Gt;
  if (t == ">=") return ScriptOp::Ge;
  return std::nullopt;
}

void RegisterScriptCommand(std::string name, std::string usage, ScriptParser parser) {
  // Replacing a command overwrites its entry in place, and map nodes do not move, so pointers from
  // FindScriptCommand stay valid.
  Table()[name] = ScriptCommandEntry{name, std::move(usage), std::move(parser)};
}

const ScriptCommandEntry* FindScriptCommand(const std::vector<ScriptToken>& tokens, std::size_t& wordsUsed) {
  auto& table = Table();
  const ScriptCommandEntry* best = nullptr;
  std::string name;
  // Goes on after a miss, since "expect" need not be a command for "expect no text" to be one. A
  // quoted token ends the name. For expect no text "Hi", wordsUsed becomes 3; if nothing matches
  // it is left unchanged.
  for (std::size_t i = 0; i < tokens.size() && !tokens[i].quoted; ++i) {
    name += (i ? " " : "") + tokens[i].text;
    if (auto it = table.find(name); it != table.end()) {
      best = &it->second;
      wordsUsed = i + 1;
    }
  }
  return best;
}

std::vector<std::string> ScriptCommandNames() {
  std::vector<std::string> out;
  for (auto& [name, e] : Table()) out.push_back(name);
  return out;
}

int ScriptFramesFor(double seconds) {
  // Written this way round so that NaN gives 0 too, as zero and negative lengths do.
  if (!(seconds > 0)) return 0;
  // Capped before the conversion, so the largest result is 216000. 0.03 s is 1.8 frames and gives
  // 2, while 0.005 s is 0.3 and gives 0.
  return static_cast<int>(std::lround(std::min(seconds, kMostScriptSeconds) * 60.0));
}

}  // namespace platform
