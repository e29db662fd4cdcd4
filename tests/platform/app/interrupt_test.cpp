// Ctrl-C in a terminal and a desktop's or a service manager's SIGTERM end the
// game as quitting does: the store is closed with everything saved, and the exit
// status says which signal it was (128 + its number).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(Interrupt, SignalsSaveAndExitWithTheirCode) {
  const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "ridgeline";
  struct Case {
    const char* name;
    int signal;
    int code;
    int afterMs;  // after the store is there: 0 lands in the start-up, 300 in the frame loop
  };
  const Case cases[] = {{"SIGINT at once", SIGINT, 130, 0},
                        {"SIGINT while playing", SIGINT, 130, 300},
                        {"SIGTERM at once", SIGTERM, 143, 0},
                        {"SIGTERM while playing", SIGTERM, 143, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = fs::temp_directory_path() / ("ridgeline-interrupt-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string output = (dir / "output.txt").string();
    pid_t child = fork();
    if (child == 0) {
      const std::string dataDir = dir.string();
      const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(out, 1);
      dup2(out, 2);
      execl(game.c_str(), game.c_str(), "--headless", "--data-dir", dataDir.c_str(), nullptr);
      _exit(99);
    }
    // The handlers are in place before the store is opened; the signal may come
    // at any moment after that, in the start-up or in the frame loop.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!fs::exists(dir / "progress.db") && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(dir / "progress.db"));
    std::this_thread::sleep_for(std::chrono::milliseconds(c.afterMs));
    kill(child, c.signal);
    int status = 0;
    waitpid(child, &status, 0);
    std::ifstream said(output);
    const std::string text((std::istreambuf_iterator<char>(said)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << ", not by its own exit\n" << text;
    EXPECT_EQ(WEXITSTATUS(status), c.code) << text;
    // A store closed as the game closes it leaves no write-ahead log behind; a kill would.
    EXPECT_FALSE(fs::exists(dir / "progress.db-wal"));
    fs::remove_all(dir);
  }
}

}  // namespace
