#include "platform/app/command_line.h"

#include <charconv>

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

bool SetText(std::optional<std::string>& field, const std::string& v) {
  if (v.empty()) return false;
  field = v;
  return true;
}

// Help paragraphs are plain text: --help wraps them, the manual page sets them.
constexpr OptionEntry kOptions[] = {
    {"--help", "-h", "", "show the options and exit",
     [](CommandLine& o, std::span<const std::string>) { return o.help = true; }},
    {"--version", "", "", "print the version and the licence and exit",
     [](CommandLine& o, std::span<const std::string>) { return o.version = true; }},
    {"--headless", "", "", "run without a window or sound, 60 frames per second, as fast as possible",
     [](CommandLine& o, std::span<const std::string>) { return o.headless = true; }},
    {"--offscreen", "", "", "render without a display (SDL's offscreen driver)",
     [](CommandLine& o, std::span<const std::string>) { return o.offscreen = true; }},
    {"--size", "", "WxH",
     "screen size in pixels (default 1024x768; a window otherwise opens at the size it had when the game last "
     "closed)",
     [](CommandLine& o, std::span<const std::string> v) {
       return ParseSize(v[0], o.width, o.height) && (o.sizeGiven = true);
     }},
    // The later of --fullscreen and --windowed wins; neither is kept for the next run.
    {"--fullscreen", "", "", "start in desktop fullscreen for this run, not kept (F11 toggles)",
     [](CommandLine& o, std::span<const std::string>) {
       o.windowed = false;
       return o.fullscreen = true;
     }},
    {"--windowed", "", "", "start in a window for this run, not kept",
     [](CommandLine& o, std::span<const std::string>) {
       o.fullscreen = false;
       return o.windowed = true;
     }},
    {"--antialias", "", "auto|off|on",
     "smooth the edges of the world for this run, not kept (the Settings' DISPLAY page keeps a choice): auto does "
     "on a graphics card that draws quickly, on smooths on any renderer, off leaves the edges as drawn",
     [](CommandLine& o, std::span<const std::string> v) {
       if (v[0] == "auto") o.antialias = 0;
       else if (v[0] == "off") o.antialias = 1;
       else if (v[0] == "on") o.antialias = 2;
       return o.antialias.has_value();
     }},
    {"--mute", "", "", "open no sound device",
     [](CommandLine& o, std::span<const std::string>) { return o.mute = true; }},
    {"--scene", "", "NAME", "start in scene NAME instead of the first one",
     [](CommandLine& o, std::span<const std::string> v) { return SetText(o.scene, v[0]); }},
    {"--mission", "", "ANIMAL N",
     "start level N of an animal's track (stag, rabbit, wolf, boar, eagle, duck) as its level button would; "
     "--mission dino N starts dinosaur mission N (1 to 20) and --mission campaign N campaign level N (1 to 25). "
     "It starts levels still locked, dinosaur missions not yet unlocked and campaign levels not bought (nothing is "
     "paid or unlocked by it), as testing a level needs",
     [](CommandLine& o, std::span<const std::string> v) {
       if (v[0].empty() || v[1].empty()) return false;
       o.mission = std::make_pair(v[0], v[1]);
       return true;
     }},
    {"--script", "", "FILE", "run a scenario script",
     [](CommandLine& o, std::span<const std::string> v) { return SetText(o.script, v[0]); }},
    {"--exit-after-script", "", "", "in a window, quit when the script ends",
     [](CommandLine& o, std::span<const std::string>) { return o.exitAfterScript = true; }},
    {"--screenshot", "", "FILE.png", "write the frame after --frames N frames (default 1) and exit",
     [](CommandLine& o, std::span<const std::string> v) { return SetText(o.screenshot, v[0]); }},
    {"--frames", "", "N", "run N frames (at most 5184000, a day at 60 frames per second), then exit",
     [](CommandLine& o, std::span<const std::string> v) {
       long long n;
       return ParseInteger(v[0], n) && n >= 0 && n <= kMostFrames && (o.frames = n, true);
     }},
    {"--data-dir", "", "DIR", "keep saved progress (and the log) in DIR instead of the usual folders",
     [](CommandLine& o, std::span<const std::string> v) { return SetText(o.dataDir, v[0]); }},
    {"--memory-store", "", "", "keep progress in memory only; nothing is saved",
     [](CommandLine& o, std::span<const std::string>) { return o.memoryStore = true; }},
    {"--seed", "", "N", "seed the random numbers, so a run can be replayed",
     [](CommandLine& o, std::span<const std::string> v) {
       unsigned s;
       return ParseInteger(v[0], s) && (o.seed = s, true);
     }},
    {"--write-icons", "", "DIR",
     "write the game's icon at the desktop's usual sizes (16 to 256 pixels) as DIR/hicolor/NxN/apps/ridgeline.png "
     "and exit; needs no display",
     [](CommandLine& o, std::span<const std::string> v) { return SetText(o.writeIcons, v[0]); }},
    {"--log", "", "FILE",
     "write the diagnostic log to FILE, appending (- for standard error); by default headless runs log to "
     "standard error and windows to ridgeline.log in the state folder",
     [](CommandLine& o, std::span<const std::string> v) { return SetText(o.logFile, v[0]); }},
};

// The number of values an option takes: the words of its value.
std::size_t ValueCount(const OptionEntry& entry) {
  if (entry.value.empty()) return 0;
  std::size_t n = 1;
  for (char c : entry.value) n += c == ' ';
  return n;
}

const OptionEntry* Find(std::string_view arg) {
  for (const OptionEntry& entry : kOptions)
    if (arg == entry.name || (!entry.alias.empty() && arg == entry.alias)) return &entry;
  return nullptr;
}

// `text` broken into lines of at most `width` characters at spaces.
std::vector<std::string> Wrap(std::string_view text, std::size_t width) {
  std::vector<std::string> lines(1);
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(at, end - at);
    if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width) lines.emplace_back();
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += word;
    at = end + 1;
  }
  return lines;
}

}  // namespace

std::span<const OptionEntry> Options() { return kOptions; }

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::vector<std::string> values;
    bool inlineValue = false;
    if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
      values.push_back(arg.substr(eq + 1));
      arg = arg.substr(0, eq);
      inlineValue = true;
    }
    const OptionEntry* entry = Find(arg);
    const std::size_t count = entry ? ValueCount(*entry) : 0;
    // "--headless=yes" is no switch this game knows; "--mission=stag 3" cannot be split.
    if (!entry || (inlineValue && count != 1)) {
      r.error = "unknown option '" + args[i] + "'";
      return r;
    }
    while (values.size() < count) {
      if (i + 1 >= args.size()) {
        r.error = "option '" + arg + "' needs " + (count == 1 ? "a value" : std::string(entry->value));
        if (count > 1) r.error += ", for example " + arg + " stag 3";
        return r;
      }
      values.push_back(args[++i]);
    }
    // "--data-dir --script x" is a forgotten value, not a folder named "--script".
    for (const std::string& value : values) {
      if (value.starts_with("--")) {
        r.error = "option '" + arg + "' needs a value, not '" + value + "'";
        return r;
      }
    }
    if (!entry->apply(r.options, values)) {
      std::string given;
      for (const std::string& value : values) given += (given.empty() ? "" : " ") + value;
      r.error = "bad value '" + given + "' for " + arg;
      return r;
    }
  }
  if (r.options.screenshot && !r.options.frames) r.options.frames = 1;
  return r;
}

std::string UsageText(const std::string& program) {
  // Names in a column of 25, help to the 100th.
  constexpr std::size_t kColumn = 25, kWidth = 100;
  std::string out = "Usage: " + program + " [options]\n\nRidgeline, a first-person sniper hunting game.\n\nOptions:\n";
  for (const OptionEntry& entry : kOptions) {
    std::string head = "  " + (entry.alias.empty() ? "" : std::string(entry.alias) + ", ") + std::string(entry.name);
    if (!entry.value.empty()) head += " " + std::string(entry.value);
    const std::vector<std::string> lines = Wrap(entry.help, kWidth - kColumn);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      std::string lead = k == 0 ? head : "";
      if (lead.size() + 1 > kColumn) {
        out += lead + "\n";
        lead.clear();
      }
      out += lead + std::string(kColumn - lead.size(), ' ') + lines[k] + "\n";
    }
  }
  out += "\nThe manual page (man 6 " + program + ") also says which files and environment variables it uses.\n";
  return out;
}

std::string HelpHint(const std::string& program) { return "Try '" + program + " --help' for more information."; }

}  // namespace platform
