// Ctrl-C in a terminal and a desktop's or a service manager's SIGTERM end the
// game as quitting does: the store is closed with everything saved, and the exit
// status says which signal it was (128 + its number).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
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
  };
  const Case cases[] = {{"SIGINT", SIGINT, 130}, {"SIGTERM", SIGTERM, 143}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = fs::temp_directory_path() / ("ridgeline-interrupt-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    pid_t child = fork();
    if (child == 0) {
      const std::string dataDir = dir.string();
      const std::string log = (dir / "run.log").string();
      execl(game.c_str(), game.c_str(), "--headless", "--data-dir", dataDir.c_str(), "--log", log.c_str(), nullptr);
      _exit(99);
    }
    // Until the game runs on its store (the log is opened before it, the signal
    // handlers after): a signal before then would end it unsaved, as any program.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(dir / "progress.db") && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(fs::exists(dir / "progress.db"));
    kill(child, c.signal);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << ", not by its own exit";
    EXPECT_EQ(WEXITSTATUS(status), c.code);
    // A store closed as the game closes it leaves no write-ahead log behind; a kill would.
    EXPECT_FALSE(fs::exists(dir / "progress.db-wal"));
    fs::remove_all(dir);
  }
}

}  // namespace
