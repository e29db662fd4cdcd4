// Until the window exists the game idles at its frame rate in real time.
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/app/game_app.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"

namespace platform {
namespace {
volatile std::sig_atomic_t g_interrupted = 0;
void OnInterrupt(int) { g_interrupted = 1; }
}  // namespace

int RunWindowed(const CommandLine& options) {
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  Engine& engine = Engine::Instance();
  using Clock = std::chrono::steady_clock;
  auto next = Clock::now();
  long long frames = 0;
  while (!Application::IsQuitRequested() && !g_interrupted) {
    if (options.frames && frames >= *options.frames) break;
    int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
    auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    engine.Frame(60.0 / fps);
    ++frames;
    next += period;
    std::this_thread::sleep_until(next);
  }
  return 0;
}

}  // namespace platform
