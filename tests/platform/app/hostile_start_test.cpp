// The game started the way a hostile tester starts it: wrong files for scripts,
// forgotten option values, outputs that cannot be written, a second copy on the
// same data folder. Each must say what is wrong and exit with the right code,
// promptly, without running anything it was not asked to.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/sqlite_store.h"

namespace {

namespace fs = std::filesystem;

// Starts the real game program as a child process with bad arguments and checks its exit code, its
// words and how long it took. RunGame forks, sends both output streams of the child into one pipe,
// collects them on a thread and polls for the exit. The test prepares the odd files in a temporary
// folder and keeps a store open in its own process, so that one case finds its data folder in use.
// Code 2 goes with input that is refused, code 1 with an output or data folder that cannot be
// used.
struct GameRun {
  int code = -1;
  std::string output;  // standard output and error together
};

// Runs the game beside this test binary with ARGS; gives up after 30 s.
GameRun RunGame(const std::vector<std::string>& args) {
  const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "ridgeline";
  int out[2];
  EXPECT_EQ(pipe(out), 0);
  pid_t child = fork();
  if (child == 0) {
    dup2(out[1], 1);
    dup2(out[1], 2);
    close(out[0]);
    std::vector<char*> argv{const_cast<char*>(game.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(game.c_str(), argv.data());
    _exit(99);
  }
  close(out[1]);
  GameRun run;
  std::thread reader([&] {
    char buffer[4096];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, static_cast<std::size_t>(n));
  });
  int status = 0;
  // A run that hangs is killed here, and its exit code then fails the case. The
  // bound is generous: a sanitizer build on a busy two-core machine is slow to start.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      run.output += "\n(killed after 120 s)";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  reader.join();
  close(out[0]);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

TEST(HostileStart, EveryBadInputIsNamedAndEndsTheRunWithItsCode) {
  const fs::path tmp = fs::temp_directory_path() / ("ridgeline-hostile-" + std::to_string(getpid()));
  fs::remove_all(tmp);
  fs::create_directories(tmp / "folder");
  auto file = [&](const char* name, const std::string& text) {
    std::ofstream(tmp / name) << text;
    return (tmp / name).string();
  };
  const std::string fifo = (tmp / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string busy = (tmp / "busy").string();
  platform::store_detail::SqliteStore first;  // the copy already running on "busy"
  ASSERT_EQ(platform::store_detail::OpenStoreIn(busy, first).state, platform::StoreState::File);
  // The running copy's log, which a copy turned away must leave as it is.
  const std::string busyLog = (fs::path(busy) / "ridgeline.log").string();
  std::ofstream(busyLog) << "[log] ridgeline started\n[store] the first copy's line\n";
  const std::string busyLogBefore = file("busy-log-before", "[log] ridgeline started\n[store] the first copy's line\n");
  // A folder with progress in it, for outputs aimed at its files.
  const fs::path saved = tmp / "saved";
  {
    platform::store_detail::SqliteStore store;
    ASSERT_EQ(platform::store_detail::OpenStoreIn(saved, store).state, platform::StoreState::File);
    store.Set("Earnings", 321);
  }
  const std::string savedDir = saved.string();

  const std::string headless = "--headless";
  const std::string memory = "--memory-store";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int code;
    const char* says;
  };
  const Case cases[] = {
      {"script from a device", {headless, memory, "--script", "/dev/zero"}, 2, "not a regular file"},
      {"script from a FIFO", {headless, memory, "--script", fifo}, 2, "not a regular file"},
      {"script that is a folder", {headless, memory, "--script", (tmp / "folder").string()}, 2, "is a folder"},
      {"script that cannot be read", {headless, memory, "--script", "/proc/self/mem"}, 2, "cannot read"},
      {"empty script", {headless, memory, "--script", file("empty.txt", "# nothing\n")}, 2, "holds no commands"},
      {"wait past any scenario",
       {headless, memory, "--script", file("long.txt", "seconds 40000000\n")},
       2,
       "at most 3600"},
      {"wait past a double's int",
       {headless, memory, "--script", file("huge.txt", "seconds 1e300\n")},
       2,
       "at most 3600"},
      {"frames past a frame count",
       {headless, memory, "--script", file("frames.txt", "frames 99999999999\n")},
       2,
       "at most"},
      {"forgotten option value", {headless, "--data-dir", "--script", "x.txt"}, 2, "needs a value, not '--script'"},
      {"frames for ever", {headless, memory, "--frames", "4294967295"}, 2, "bad value '4294967295'"},
      {"log to a full disk", {headless, memory, "--frames", "1", "--log", "/dev/full"}, 1, "cannot write the log"},
      {"screenshot to a full disk",
       {"--offscreen", "--mute", memory, "--screenshot", "/dev/full"},
       1,
       "cannot write the screenshot /dev/full"},
      {"second copy on one data folder", {headless, "--data-dir", busy, "--frames", "1"}, 1, "already running"},
      {"second copy logging where the first does",
       {headless, "--data-dir", busy, "--frames", "1", "--log", busyLog},
       1,
       "already running"},
      {"screenshot over the saved progress",
       {"--offscreen", "--mute", "--data-dir", savedDir, "--screenshot", (saved / "progress.db").string()},
       2,
       "would write over"},
      {"screenshot over the progress lock",
       {"--offscreen", "--mute", "--data-dir", savedDir, "--screenshot", (saved / "progress.lock").string()},
       2,
       "would write over"},
      {"screenshot over progress this run does not use",
       {"--offscreen", "--mute", memory, "--data-dir", savedDir, "--screenshot", (saved / "progress.db").string()},
       2,
       "would write over"},
      {"log over the save log",
       {headless, "--data-dir", savedDir, "--frames", "1", "--log", (saved / "progress.db-wal").string()},
       2,
       "would write over"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameRun run = RunGame(c.args);
    EXPECT_EQ(run.code, c.code) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
  EXPECT_FALSE(fs::exists("--script")) << "a folder named after an option was made";
  {
    std::ifstream in(busyLog), expected(busyLogBefore);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              std::string(std::istreambuf_iterator<char>(expected), {}))
        << "the running copy's log was touched";
  }
  {
    platform::store_detail::SqliteStore store;
    EXPECT_EQ(platform::store_detail::OpenStoreIn(saved, store).state, platform::StoreState::File);
    EXPECT_EQ(store.Get("Earnings"), 321) << "an output reached the saved progress";
  }
  first.Close();
  fs::remove_all(tmp);
}

TEST(HostileStart, AnEndlessSoundConfigurationDoesNotHangTheStart) {
  // OpenAL reads the whole file at its first call: /dev/zero never ends.
  ::setenv("ALSOFT_CONF", "/dev/zero", 1);
  ::setenv("ALSOFT_DRIVERS", "null", 1);
  GameRun run = RunGame({"--offscreen", "--memory-store", "--frames", "3", "--log", "-"});
  ::unsetenv("ALSOFT_CONF");
  EXPECT_EQ(run.code, 0) << run.output;  // a hang is killed by RunGame and fails here
  EXPECT_NE(run.output.find("ALSOFT_CONF names /dev/zero"), std::string::npos) << run.output;
}

}  // namespace
