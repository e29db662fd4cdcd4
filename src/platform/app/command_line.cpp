/*
 * Turns the program's arguments into a filled options struct or one error text, and builds the
 * usage text. A single loop walks the arguments from left to right and tries plain switches first,
 * then the option that takes two words, then the options that take one value; the first mistake
 * ends it. The setters write straight into the result while the loop runs, so after an error the
 * options may be half filled and ok() has to be asked first. When an option is repeated, the later
 * value wins.
 */
#include "platform/app/command_line.h"

#include <charconv>
#include <functional>
#include <map>

namespace platform {
namespace {

// A day at 60 frames a second: more is a mistake, not a run.
constexpr long long kMostFrames = 24LL * 60 * 60 * 60;

// Both halves must be used up completely: "1024x768" passes, while "800x" has an empty half and
// "1024x768x2" stops at the second x, so both fail. w and h may already be overwritten when this
// returns false; the caller then returns an error.
bool ParseSize(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  auto a = std::from_chars(text.data(), text.data() + x, w);
  auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
  return a.ec == std::errc() && a.ptr == text.data() + x && b.ec == std::errc() && b.ptr == text.data() + text.size() &&
         w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
}

template <class T>
bool ParseInteger(const std::string& text, T& out) {
  // from_chars skips no spaces and takes no plus sign, and reports a number too large for T as an
  // error. The pointer check refuses trailing text such as "12a".
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  CommandLine& o = r.options;
  const std::map<std::string, bool*> switches = {
      {"--help", &o.help},
      {"-h", &o.help},
      {"--version", &o.version},
      {"--headless", &o.headless},
      {"--offscreen", &o.offscreen},
      {"--fullscreen", &o.fullscreen},
      {"--mute", &o.mute},
      {"--memory-store", &o.memoryStore},
      {"--exit-after-script", &o.exitAfterScript},
  };
  using Setter = std::function<bool(const std::string&)>;
  // The comma in these setters drops the result of the assignment and yields true, so a setter
  // fails just when its check fails. They hold a reference to the options in r and must not
  // outlive this call.
  const std::map<std::string, Setter> valued = {
      {"--data-dir", [&](const std::string& v) { return !v.empty() && (o.dataDir = v, true); }},
      {"--scene", [&](const std::string& v) { return !v.empty() && (o.scene = v, true); }},
      {"--log", [&](const std::string& v) { return !v.empty() && (o.logFile = v, true); }},
      {"--script", [&](const std::string& v) { return !v.empty() && (o.script = v, true); }},
      {"--screenshot", [&](const std::string& v) { return !v.empty() && (o.screenshot = v, true); }},
      {"--write-icons", [&](const std::string& v) { return !v.empty() && (o.writeIcons = v, true); }},
      {"--seed",
       [&](const std::string& v) {
         // Parsed into a local first, so the option stays unset on bad input. An unsigned target
         // also refuses "-1".
         unsigned s;
         return ParseInteger(v, s) && (o.seed = s, true);
       }},
      {"--frames",
       [&](const std::string& v) {
         // Zero is accepted and counts as given, which differs from leaving the option out.
         long long n;
         return ParseInteger(v, n) && n >= 0 && n <= kMostFrames && (o.frames = n, true);
       }},
      {"--size", [&](const std::string& v) { return ParseSize(v, o.width, o.height) && (o.sizeGiven = true); }},
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool inlineValue = false;
    // The split is at the first equals sign, so "--log=a=b" gives the value "a=b".
    if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      inlineValue = true;
    }
    // A switch with an inline value is not matched here; "--mute=1" falls through to the unknown
    // option error.
    if (auto s = switches.find(arg); s != switches.end() && !inlineValue) {
      *s->second = true;
      continue;
    }
    if (arg == "--mission" && !inlineValue) {
      // Both words must exist: with just "--mission stag", i is 0 and i + 2 equals the size 2, so
      // this is an error.
      if (i + 2 >= args.size() || args[i + 1].starts_with("--") || args[i + 2].starts_with("--")) {
        r.error = "option '--mission' needs an animal and a level, for example --mission stag 3";
        return r;
      }
      o.mission = std::make_pair(args[i + 1], args[i + 2]);
      // Skips the two words; the loop's own step then moves past the option itself.
      i += 2;
      continue;
    }
    auto v = valued.find(arg);
    if (v == valued.end()) {
      r.error = "unknown option '" + args[i] + "'";
      return r;
    }
    if (!inlineValue) {
      if (i + 1 >= args.size()) {
        r.error = "option '" + arg + "' needs a value";
        return r;
      }
      // Advancing i keeps the value from being read as an option next. A lone dash passes the
      // check below, so "--log -" works.
      value = args[++i];
    }
    // "--data-dir --script x" is a forgotten value, not a folder named "--script".
    if (value.starts_with("--")) {
      r.error = "option '" + arg + "' needs a value, not '" + value + "'";
      return r;
    }
    if (!v->second(value)) {
      r.error = "bad value '" + value + "' for " + arg;
      return r;
    }
  }
  // Done after the loop so the order of the options does not matter. The test is whether a count
  // was given, so an explicit 0 stays 0.
  if (o.screenshot && !o.frames) o.frames = 1;
  return r;
}

// The figures are typed in by hand: 5184000 is kMostFrames, and 1024x768 repeats the defaults in
// CommandLine. Change them together.
std::string UsageText(const std::string& program) {
  return "Usage: " + program +
         " [options]\n"
         "\n"
         "Ridgeline, a first-person sniper hunting game.\n"
         "\n"
         "Options:\n"
         "  --help                 show this text and exit\n"
         "  --version              print the version and exit\n"
         "  --headless             run without a window or sound, 60 frames per second, as fast as possible\n"
         "  --offscreen            render without a display (SDL offscreen driver)\n"
         "  --size WxH             screen size in pixels (default 1024x768; a window otherwise opens\n"
         "                         at the size it had when the game last closed)\n"
         "  --fullscreen           start in desktop fullscreen (F11 toggles)\n"
         "  --mute                 open no sound device\n"
         "  --scene NAME           start in scene NAME instead of the first one\n"
         "  --mission ANIMAL N     start level N of an animal's track (stag, rabbit, wolf, boar, eagle, duck)\n"
         "                         or dinosaur mission N (--mission dino N, 1 to 20)\n"
         "                         or campaign level N (--mission campaign N, 1 to 25)\n"
         "  --script FILE          run a scenario script\n"
         "  --exit-after-script    in a window, quit when the script ends\n"
         "  --screenshot FILE.png  write the frame after --frames N frames (default 1) and exit\n"
         "  --frames N             run N frames (at most 5184000, a day at 60 fps), then exit\n"
         "  --data-dir DIR         keep saved progress in DIR/progress.db\n"
         "  --memory-store         keep progress in memory only; nothing is saved\n"
         "  --seed N               seed the random numbers (replays a run)\n"
         "  --write-icons DIR      write the game's icon at the desktop's usual sizes under\n"
         "                         DIR/hicolor/NxN/apps/ridgeline.png and exit (scripts/install uses it)\n"
         "  --log FILE             write the diagnostic log to FILE (- for standard error; by default\n"
         "                         headless runs log to standard error, windows to ridgeline.log in the\n"
         "                         data folder)\n";
}

}  // namespace platform
