#pragma once
// The game's command line. Parsing never exits: it returns what was asked for or
// what is wrong, and main decides (the error, a pointer to --help and exit code 2).
//
// One table of options (Options()) is what the parser accepts, what --help
// prints and what the manual page lists, so the three cannot disagree.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;   // no window, no GL, no sound; fixed 60 fps as fast as possible
  bool offscreen = false;  // render with SDL's offscreen video driver (no display needed)
  // One run only, not kept: --fullscreen starts fullscreen, --windowed in a
  // window, whatever the store remembers (the later one wins).
  bool fullscreen = false;
  bool windowed = false;
  // --antialias auto|off|on: the edges' smoothing for this run, not kept
  // (0 auto, 1 off, 2 on, as the store keeps the setting).
  std::optional<int> antialias;
  bool mute = false;         // open no sound device
  bool memoryStore = false;  // keep progress in memory only (nothing is saved)
  bool exitAfterScript = false;
  std::optional<std::string> dataDir;
  std::optional<unsigned> seed;
  std::optional<std::string> scene;  // start here instead of build index 0
  // --mission ANIMAL LEVEL: start a mission as its level button would (the game decides what the words mean).
  std::optional<std::pair<std::string, std::string>> mission;
  std::optional<std::string> logFile;
  std::optional<std::string> script;
  std::optional<std::string> screenshot;  // with --frames: write the frame after N frames and exit
  std::optional<long long> frames;        // run this many frames, then exit
  std::optional<std::string> writeIcons;  // write the game's icon at the usual sizes under DIR and exit
  int width = 1024;
  int height = 768;
  bool sizeGiven = false;  // --size was on the command line (a remembered window size then stays unused)
};

struct ParseResult {
  CommandLine options;
  std::string error;  // empty when the command line was good
  bool ok() const { return error.empty(); }
};

// One option as the parser takes it and the help and manual page describe it.
struct OptionEntry {
  std::string_view name;   // "--data-dir"
  std::string_view alias;  // "-h", or empty
  // The value's words after the name ("DIR", "ANIMAL N"): one word per value
  // the option takes; empty for a switch.
  std::string_view value;
  std::string_view help;  // one paragraph, plain text
  // Stores the values; false when they are not good for this option.
  bool (*apply)(CommandLine& options, std::span<const std::string> values);
};

// Every option, in the order --help and the manual page list them.
std::span<const OptionEntry> Options();

ParseResult ParseCommandLine(const std::vector<std::string>& args);
// The --help text: the options of Options() with their help wrapped to the terminal.
std::string UsageText(const std::string& program);
// What an error on the command line ends with instead of the whole usage.
std::string HelpHint(const std::string& program);

}  // namespace platform
