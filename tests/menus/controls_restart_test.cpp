// A rebinding made on the CONTROLS page outlives the game: one run of the real
// executable rebinds Fire's key and the scope's pad input, a second run on the
// same data folder plays a hunt in which the new key fires, the new button
// raises the scope, and the old ones do neither.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct GameRun {
  int code = -1;
  std::string output;
};

// The game beside this test binary, headless on DIR, playing SCRIPT; a run
// that hangs is ended by `timeout` and fails on its code.
GameRun PlayScript(const fs::path& dir, const fs::path& script) {
  const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "ridgeline";
  const std::string command = "timeout 300 '" + game.string() + "' --headless --data-dir '" + dir.string() +
                              "' --script '" + script.string() + "' 2>&1";
  GameRun run;
  FILE* out = popen(command.c_str(), "r");
  if (!out) return run;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, out)) > 0) run.output.append(buffer, n);
  const int status = pclose(out);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

fs::path Write(const fs::path& file, const std::string& text) {
  std::ofstream(file) << text;
  return file;
}

// Rebinds on the Settings scene's CONTROLS page, as a player does: a slot,
// then the key or button for it.
constexpr const char* kRebind = R"(scene Settings
frames 2
press settings.tab.controls
frames 2
press controls.fire.key
frames 2
key f
frames 2
expect text "F"
press controls.scope.pad
frames 2
pad x
frames 2
expect text "X"
)";

// The next run, straight into a hunt: Space and the left trigger were taken
// off, F and X put on.
constexpr const char* kPlay = R"(pref set CoachDone 1
pref set Gun 1
pref set Staglevel1 1
state set GUI_Controller.hint "Hunt Two Stag's by sniper gun."
state set GUI_Controller.time_Limit 60
state set DragonCounter.totalanimals 2
scene Level6
frames 2
press mission.start
seconds 1
key space
frames 2
expect state FPSInputController.firestatus == false
key f
frames 2
expect state FPSInputController.firestatus == true
pad axis lefttrigger 1
frames 2
pad axis lefttrigger 0
frames 2
expect not drawn ScopeOverlay
pad x
frames 2
expect drawn ScopeOverlay
)";

TEST(ControlsRestart, ARebindingMadeInOneRunWorksInTheNext) {
  const fs::path dir = fs::temp_directory_path() / ("ridgeline-rebind-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const GameRun first = PlayScript(dir, Write(dir / "rebind.txt", kRebind));
  ASSERT_EQ(first.code, 0) << first.output;
  const GameRun second = PlayScript(dir, Write(dir / "play.txt", kPlay));
  EXPECT_EQ(second.code, 0) << second.output;
  EXPECT_NE(second.output.find(" 0 failed"), std::string::npos) << second.output;
  // On a fresh folder the same play fails: it is the first run's store that makes it pass.
  const fs::path fresh = dir / "fresh";
  fs::create_directories(fresh);
  EXPECT_NE(PlayScript(fresh, dir / "play.txt").code, 0);
  fs::remove_all(dir);
}

}  // namespace
