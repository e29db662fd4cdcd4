#include "platform/app/man_page.h"

#include <string_view>

#include "platform/app/command_line.h"

namespace platform {
namespace {

// Plain text as roff reads it literally: hyphens as minus signs (so options can
// be searched for and copied), backslashes escaped, no line taken for a request.
std::string Roff(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') out += "\\e";
    else if (c == '-') out += "\\-";
    else out += c;
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

struct Entry {
  std::string_view term;
  std::string_view text;
};

// What the game reads and writes besides its options.
constexpr Entry kFiles[] = {
    {"$XDG_DATA_HOME/ridgeline/progress.db",
     "Saved progress (cash, rifles, opened levels, settings), an SQLite database; by default "
     "~/.local/share/ridgeline/progress.db, or DIR/progress.db with --data-dir DIR. Only one copy of the game runs "
     "on one data folder."},
    {"$XDG_STATE_HOME/ridgeline/ridgeline.log",
     "The diagnostic log of the latest run in a window, started afresh each run; by default "
     "~/.local/state/ridgeline/ridgeline.log, or DIR/ridgeline.log with --data-dir DIR."},
    {"$XDG_CACHE_HOME/ridgeline/programs/",
     "Compiled shader programs kept between runs to start faster; by default ~/.cache/ridgeline/programs/. Safe "
     "to delete at any time."},
    {"PREFIX/share/ridgeline/data/privacy.html", "The privacy page the first screen offers to open."},
    {"DejaVu Sans",
     "The text face, found through fontconfig (any sans-serif face will do), else in "
     "/usr/share/fonts/truetype/dejavu/. The font is the system's (Debian package fonts-dejavu-core), not part of "
     "the game; without one the game says so and draws no text."},
};

constexpr Entry kEnvironment[] = {
    {"XDG_DATA_HOME, XDG_STATE_HOME, XDG_CACHE_HOME, HOME", "Where the files above live."},
    {"SDL_VIDEODRIVER", "The video driver; offscreen renders without a display (as --offscreen does)."},
    {"ALSOFT_DRIVERS", "The sound backend of OpenAL Soft; null plays nothing."},
    {"FONTCONFIG_FILE, FONTCONFIG_PATH", "The fontconfig set-up through which the text face is found."},
    {"RIDGELINE_PROGRAM_CACHE", "0 keeps no compiled shader programs."},
    {"RIDGELINE_FRAME_STATS", "1 prints frame times at the end of a run in a window."},
    {"RIDGELINE_ANTIALIAS_METHOD",
     "off, filter or multisample smooths the edges that way whatever the setting and the driver (for timing a way)."},
};

constexpr Entry kExitStatus[] = {
    {"0", "The run ended as asked: the player quit, the frames ran, every expectation of a script held."},
    {"1",
     "The run failed: an expectation of a script did not hold, the display or the log or a screenshot could "
     "not be used, or another copy of the game has the data folder."},
    {"2", "The command line or a script is wrong, or a mission cannot be started; the error says which."},
    {"3", "The game's own set-up is broken (a fault of the build)."},
    {"130, 143", "Stopped by SIGINT or SIGTERM; progress is saved first."},
};

void Section(std::string& out, std::string_view title, std::span<const Entry> entries) {
  out += ".SH " + std::string(title) + "\n";
  for (const Entry& e : entries) out += ".TP\n.B " + Roff(e.term) + "\n" + Roff(e.text) + "\n";
}

}  // namespace

std::string ManPage(const std::string& version, const std::string& date) {
  std::string out;
  out += ".\\\" The game writes this page from its option table (tools/write_man_page).\n";
  out += ".TH RIDGELINE 6 \"" + date + "\" \"ridgeline " + version + "\" \"Games Manual\"\n";
  out += ".nh\n";  // paths and options are not to be broken at hyphens
  out += ".SH NAME\nridgeline \\- a first\\-person sniper hunting game\n";
  out += ".SH SYNOPSIS\n.B ridgeline\n.RI [ options ]\n";
  out += ".SH DESCRIPTION\n" +
         Roff(
             "Ridgeline is a first-person sniper hunting game. From a ridge above an open landscape the player "
             "looks around, zooms the scope of a bolt-action rifle and fires; the bullet flies as a physical "
             "object. Missions give a hint, a number of kills and a time limit, and the cash they pay buys "
             "rifles and opens levels: six animal tracks of eight levels, a 25-level campaign map and a "
             "dinosaur mode. Everything seen and heard is made by the game at start-up.") +
         "\n";
  out += ".SH OPTIONS\n";
  for (const OptionEntry& entry : Options()) {
    out += ".TP\n.B ";
    if (!entry.alias.empty()) out += Roff(entry.alias) + ", ";
    out += Roff(entry.name);
    if (!entry.value.empty()) out += " \\fI" + Roff(entry.value) + "\\fR";
    out += "\n" + Roff(entry.help) + "\n";
  }
  Section(out, "FILES", kFiles);
  Section(out, "ENVIRONMENT", kEnvironment);
  Section(out, "EXIT STATUS", kExitStatus);
  out += ".SH COPYRIGHT\n" + Roff("Copyright The Ridgeline authors. Released under the MIT licence.") + "\n";
  return out;
}

}  // namespace platform
