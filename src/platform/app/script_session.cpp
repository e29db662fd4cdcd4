#include "platform/app/script_session.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <iostream>
#include <optional>
#include <sstream>

#include "platform/core/time.h"
#include "platform/services/application.h"

namespace platform {
namespace {

// Splits one line into tokens; '#' outside quotes ends it. False (with a
// reason) on an unterminated quote or an unknown escape.
bool Tokenize(std::string_view line, std::vector<ScriptToken>& out, std::string& error) {
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    ScriptToken tok;
    if (c == '"') {
      // Kept with the token so that later checks can tell "repeat" in quotes from the bare
      // keyword.
      tok.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\') {
          // A backslash as the last character leaves closed false, so it is reported as a missing
          // closing quote.
          if (i >= line.size()) break;
          char e = line[i++];
          if (e == 'n') tok.text += '\n';
          else if (e == '"') tok.text += '"';
          else if (e == '\\') tok.text += '\\';
          else {
            error = std::string("unknown escape \\") + e + " in quoted text (use \\n, \\\" or \\\\)";
            return false;
          }
          continue;
        }
        tok.text += d;
      }
      if (!closed) {
        error = "quoted text without its closing \"";
        return false;
      }
      // Rejects "a"b, which would otherwise split silently into two tokens. A comment straight
      // after the quote, as in "a"#note, is accepted.
      if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') {
        error = "a space must follow the closing \" of quoted text";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') tok.text += line[i++];
    }
    out.push_back(std::move(tok));
  }
  return true;
}

std::string Trimmed(std::string_view line) {
  // The line as an expectation quotes it: without its comment and outer spaces.
  bool inQuote = false;
  std::size_t end = line.size();
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Steps over the escaped character too, so \" inside quoted text does not flip inQuote and a
    // later # in that text is kept.
    if (line[i] == '\\' && inQuote) {
      ++i;
      continue;
    }
    if (line[i] == '"') inQuote = !inQuote;
    if (line[i] == '#' && !inQuote) {
      end = i;
      break;
    }
  }
  std::string_view s = line.substr(0, end);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return std::string(s);
}

struct Command {
  int line = 0;
  std::string text;
  ScriptAction action;  // empty for "repeat N"
  long long repeats = 0;
  long long repeated = 0;
  // The action is made again from these each time a "repeat" comes back to
  // its line: actions keep what they saw on their run (the shot "fire" waited
  // for), and a second round run on the first round's would not play at all.
  ScriptParser parser;
  std::optional<ScriptArgs> args;
  bool ran = false;
};

// "repeat N" sends the run back to the first line N times: a long run (a soak)
// without a script N times the size.
constexpr long long kMostRepeats = 1000000;

}  // namespace

struct ScriptSession::Impl : ScriptContext {
  std::string file;
  std::ostream* outStream;
  std::ostream* errStream;
  std::vector<Command> commands;
  // Index of the command under way or next to run. It equals commands.size() once the list is used
  // up.
  std::size_t pc = 0;
  // How often the current command has been called so far. Above 0 between two Steps, it means the
  // command asked for a frame and is still under way.
  int calls = 0;
  int passedCount = 0, failedCount = 0;
  bool error = false;
  bool done = false;
  // Ids only count up, even across a repeat, so no two fingers in a session share one.
  long long nextFinger = 1000;

  Impl(std::string f, std::ostream& o, std::ostream& e) : file(std::move(f)), outStream(&o), errStream(&e) {}

  const Command* current() const { return pc < commands.size() ? &commands[pc] : nullptr; }

  // --- ScriptContext ---
  void Expect(bool held, std::string_view got) override {
    // A failed expectation is counted and printed but does not stop the run. Callers must make
    // sure a current command exists, since its line and text are printed unchecked.
    const Command* c = current();
    if (held) {
      ++passedCount;
      *outStream << "ok " << c->line << ": " << c->text << "\n";
    } else {
      ++failedCount;
      *outStream << "FAIL " << c->line << ": " << c->text << " (got " << got << ")\n";
    }
  }
  // Only records the error. The action still returns normally, and Step ends the run right after
  // it.
  void Error(std::string message) override { ParseError(line(), message); }
  std::ostream& out() override { return *outStream; }
  const std::string& fileName() const override { return file; }
  int line() const override { return current() ? current()->line : 0; }
  long long NextFingerId() override { return nextFinger++; }

  // "FILE:LINE: message" (just "FILE: message" for the file as a whole).
  void ParseError(int lineNumber, const std::string& message) {
    error = true;
    // Flushing first keeps the results printed so far ahead of the error when both streams go to
    // the same place.
    outStream->flush();
    *errStream << file << (lineNumber > 0 ? ":" + std::to_string(lineNumber) : std::string()) << ": " << message
               << "\n";
  }

  void Parse(std::string_view text) {
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
      std::size_t nl = text.find('\n', start);
      std::string_view raw = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
      // Counts blank and comment lines too, so the numbers match what an editor shows.
      ++number;
      // Goes on after a bad line, so one load reports the errors of the whole script.
      ParseLine(number, raw);
      if (nl == std::string_view::npos) break;
      start = nl + 1;
    }
  }

  void ParseLine(int number, std::string_view raw) {
    std::vector<ScriptToken> tokens;
    std::string why;
    if (!Tokenize(raw, tokens, why)) return ParseError(number, why);
    if (tokens.empty()) return;
    if (tokens[0].text == "repeat" && !tokens[0].quoted) {
      ScriptArgs args(std::vector<ScriptToken>(tokens.begin() + 1, tokens.end()));
      long long n = 0;
      if (!args.Int(0, "N", n, why) || !args.AtMost(1, why)) return ParseError(number, why + " (usage: repeat N)");
      if (n < 1 || n > kMostRepeats) {
        return ParseError(number, "N must be from 1 to " + std::to_string(kMostRepeats) + " (usage: repeat N)");
      }
      commands.push_back({number, Trimmed(raw), {}, n, 0, {}, {}});
      return;
    }
    std::size_t used = 0;
    const ScriptCommandEntry* entry = FindScriptCommand(tokens, used);
    if (!entry) {
      std::string words = tokens[0].text;
      if (tokens.size() > 1 && !tokens[1].quoted) words += " " + tokens[1].text;
      return ParseError(number, "unknown command \"" + words + "\"");
    }
    ScriptArgs args(std::vector<ScriptToken>(tokens.begin() + static_cast<std::ptrdiff_t>(used), tokens.end()));
    ScriptAction action = entry->parser(args, why);
    if (!action) return ParseError(number, why + " (usage: " + entry->usage + ")");
    commands.push_back({number, Trimmed(raw), std::move(action), 0, 0, entry->parser, std::move(args)});
  }

  void Finish() {
    // Step and Stop may both get here, and the guard keeps the summary to a single printing.
    if (done) return;
    done = true;
    *outStream << passedCount << " passed, " << failedCount << " failed\n";
    outStream->flush();
  }
};

ScriptSession::ScriptSession(std::string fileName, std::string_view text, std::ostream& out, std::ostream& err)
    : impl_(std::make_unique<Impl>(std::move(fileName), out, err)) {
  impl_->Parse(text);
}

namespace {

// Scripts are small text files; the cap keeps a wrong path (/dev/zero, a huge
// log) from eating memory before the first line is even read.
constexpr std::size_t kMostScriptBytes = 16u << 20;

// The whole file, or empty with WHY set. Only regular files are read: a FIFO
// would block for ever, a device never ends, a folder reads as nothing.
std::string ReadScriptFile(const std::string& path, std::string& why) {
  // O_NONBLOCK lets the open of a FIFO with no writer return at once, so the type check below gets
  // its turn.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return why = std::string("cannot read the script file: ") + std::strerror(errno), "";
  struct stat st {};
  std::string text;
  // Asks about the open descriptor, not the path, so the file checked is the one that is read.
  if (::fstat(fd, &st) != 0) {
    why = std::string("cannot read the script file: ") + std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    why = "is a folder, not a script file";
  } else if (!S_ISREG(st.st_mode)) {
    why = "is not a regular file (a device, a pipe or a socket); scripts are read from files only";
  } else if (static_cast<unsigned long long>(st.st_size) > kMostScriptBytes) {
    why = "is " + std::to_string(st.st_size) + " bytes; a script may be at most " +
          std::to_string(kMostScriptBytes >> 20) + " MB";
  } else {
    // Files in /proc say 0 bytes and may hold more, or fail to read at all.
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      // A signal interrupted the read before any data came, so it is tried again.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        why = std::string("cannot read the script file: ") + std::strerror(errno);
        break;
      }
      if (n == 0) break;
      text.append(buffer, static_cast<std::size_t>(n));
      // Checked again while reading, because the size reported above can be too small. At most one
      // buffer beyond the cap is held before the loop stops.
      if (text.size() > kMostScriptBytes) {
        why = "is more than " + std::to_string(kMostScriptBytes >> 20) + " MB; a script may be at most that";
        break;
      }
    }
  }
  ::close(fd);
  // Drops a partly read file, so a cut-off script can never run. Callers go by why, since an empty
  // file also gives empty text.
  if (!why.empty()) text.clear();
  return text;
}

}  // namespace

ScriptSession ScriptSession::FromFile(const std::string& path, std::ostream& out, std::ostream& err) {
  std::string why;
  std::string text = ReadScriptFile(path, why);
  if (!why.empty()) {
    // Still returns a usable session: empty text parses to no commands, and the error set next
    // makes the first Step end the run with exit code 2.
    ScriptSession s(path, "", out, err);
    s.impl_->ParseError(0, why);
    return s;
  }
  ScriptSession s(path, text, out, err);
  // A script that runs nothing proves nothing: most likely the wrong file.
  if (!s.impl_->error && s.impl_->commands.empty()) s.impl_->ParseError(0, "holds no commands");
  return s;
}

ScriptSession ScriptSession::FromFile(const std::string& path) { return FromFile(path, std::cout, std::cerr); }

// Defaulted here, where Impl is complete, as unique_ptr needs that to delete it. A moved-from
// session holds no Impl and may only be assigned to or destroyed.
ScriptSession::ScriptSession(ScriptSession&&) noexcept = default;
ScriptSession& ScriptSession::operator=(ScriptSession&&) noexcept = default;
ScriptSession::~ScriptSession() = default;

bool ScriptSession::Step() {
  Impl& s = *impl_;
  if (s.done) return false;
  if (s.error) {
    s.Finish();
    return false;
  }
  // The game may quit on its own (a quit button): the command under way counts
  // as done, and what is left cannot run.
  if (Application::IsQuitRequested()) {
    if (s.calls > 0) ++s.pc, s.calls = 0;
    if (s.pc < s.commands.size()) s.Expect(false, "the game quit before this line");
    s.Finish();
    return false;
  }
  while (s.pc < s.commands.size()) {
    Command& c = s.commands[s.pc];
    if (!c.action) {
      s.pc = c.repeated < c.repeats ? 0 : s.pc + 1;
      ++c.repeated;
      s.calls = 0;
      // Lines without a frame between them must not spin for ever inside one step.
      if (s.pc == 0) return true;
      continue;
    }
    if (s.calls == 0 && c.ran) {
      std::string why;
      c.action = c.parser(*c.args, why);  // read once already: it parses as it did then
    }
    c.ran = true;
    const StepResult r = c.action(s, s.calls++);
    if (s.error) {
      s.Finish();
      return false;
    }
    if (r == StepResult::NextFrame) return true;
    ++s.pc;
    s.calls = 0;
  }
  s.Finish();
  return false;
}

void ScriptSession::Stop(std::string_view reason) {
  Impl& s = *impl_;
  if (s.done) return;
  // Unlike a quit seen by Step, a command already under way counts as failed here, because it was
  // cut short.
  if (s.pc < s.commands.size()) {
    ++s.failedCount;
    *s.outStream << "FAIL " << s.commands[s.pc].line << ": " << s.commands[s.pc].text << " (got " << reason
                 << " before it finished)\n";
  }
  s.Finish();
}

bool ScriptSession::finished() const { return impl_->done; }
int ScriptSession::passed() const { return impl_->passedCount; }
int ScriptSession::failed() const { return impl_->failedCount; }
bool ScriptSession::hadError() const { return impl_->error; }

int ScriptSession::exitCode() const {
  // A script error outranks failed expectations, so 2 is returned even when some failed as well.
  if (impl_->error) return 2;
  return impl_->failedCount > 0 ? 1 : 0;
}

std::string ScriptSession::Summary() const {
  return std::to_string(impl_->passedCount) + " passed, " + std::to_string(impl_->failedCount) + " failed";
}

}  // namespace platform
