// The windowed runner: an SDL window with a GL ES 3.0 context, the renderer
// drawing into it, sound on the default device (unless --mute), SDL's events
// fed to the input, and frames paced to Application::targetFrameRate.
//
// With the offscreen video driver (--offscreen) no one watches: every frame is
// 1/60 s of game time and frames follow each other as fast as they draw, like
// the headless runner, so screenshots and benchmarks are repeatable.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/app/driver_warmup.h"
#include "platform/app/frame_pacing.h"
#include "platform/app/game_app.h"
#include "platform/app/heap_keeping.h"
#include "platform/app/interrupt.h"
#include "platform/app/script_session.h"
#include "platform/app/sdl_input.h"
#include "platform/app/window.h"
#include "platform/app/window_memory.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/gui/font.h"
#include "platform/gui/screen.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/services/application.h"
#include "platform/services/display.h"
#include "platform/services/scene_manager.h"
#include "platform/store/prefs.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// The CPU time of every thread of the process, the software renderer's included:
// unlike the wall clock it does not count the time other programs took the cores.
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Frame timing for scripts/bench-render: RIDGELINE_FRAME_STATS=1 prints a
// summary of the frames drawn (after the first few, which compile shaders);
// RIDGELINE_FRAME_STATS=N (N > 1) of the last N frames only, so a script can
// set up a view first and the figures cover just the view.
struct FrameStats {
  bool on = false;
  int skip = 10;
  std::size_t last = 0;
  std::vector<double> ms, cpuMs;
  std::vector<long long> drawCalls, triangles;
  void Add(double frameMs, double frameCpuMs, const Renderer::FrameStats& s) {
    if (!on) return;
    if (skip > 0) {
      --skip;
      return;
    }
    ms.push_back(frameMs);
    cpuMs.push_back(frameCpuMs);
    drawCalls.push_back(s.drawCalls);
    triangles.push_back(s.triangles);
  }
  // The first frame of each scene, as a wall-clock time the caller compares
  // with when it launched the game (scripts/bench-render's start-up figures).
  std::string lastScene;
  double windowMs = 0;  // since start-up began: the window and its GL context ready
  void SceneShown(const std::string& scene) {
    if (!on || scene == lastScene) return;
    if (lastScene.empty())
      std::printf(
          "start-up: the first scene built at %.0f ms, the window ready at %.0f ms, its first frame drawn at "
          "%.0f ms\n",
          FirstSceneBuiltMs(), windowMs, MsSinceStart());
    lastScene = scene;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("first frame of '%s' at %lld ns\n", scene.c_str(),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
  }
  void Print(int w, int h) const {
    if (!on || ms.empty()) return;
    const std::size_t from = last > 0 && ms.size() > last ? ms.size() - last : 0;
    const std::vector<double> tail(ms.begin() + static_cast<std::ptrdiff_t>(from), ms.end());
    std::vector<double> sorted = tail;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double v : tail) sum += v;
    long long calls = 0, tris = 0;
    for (std::size_t i = from; i < ms.size(); ++i) calls += drawCalls[i], tris += triangles[i];
    std::vector<double> cpu(cpuMs.begin() + static_cast<std::ptrdiff_t>(from), cpuMs.end());
    std::sort(cpu.begin(), cpu.end());
    const auto n = static_cast<long long>(tail.size());
    const double mean = sum / static_cast<double>(tail.size());
    const double p95 = sorted[static_cast<std::size_t>(0.95 * static_cast<double>(sorted.size() - 1))];
    std::printf(
        "frames %zu at %dx%d: %.1f fps, %.2f ms per frame (median %.2f, 95%% %.2f); %lld draw calls, %lld triangles "
        "per frame; "
        "%.2f ms CPU per frame (median)\n",
        tail.size(), w, h, 1000.0 / mean, mean, sorted[sorted.size() / 2], p95, calls / n, tris / n,
        cpu[cpu.size() / 2]);
  }
};

// $XDG_CACHE_HOME/ridgeline/programs (by default ~/.cache/ridgeline/programs);
// RIDGELINE_PROGRAM_CACHE=0 keeps nothing.
std::string ProgramCacheFolder() {
  const char* off = std::getenv("RIDGELINE_PROGRAM_CACHE");
  if (off && std::string(off) == "0") return {};
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/ridgeline/programs";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/ridgeline/programs";
  return {};
}

}  // namespace

int RunWindowed(const CommandLine& options) {
  KeepHeapBetweenFrames();
  const WindowOptions wo = RememberedWindowOptions(options);
  Window window;
  std::string message;
  if (!window.Open(wo, message)) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
  }
  int dw = 0, dh = 0;
  window.GetDrawableSize(dw, dh);
  if (const auto& paint = GameIconPainter())
    if (TexturePtr icon = paint(64)) window.SetIcon(*icon);
  // An offscreen window is nobody's: it keeps no size or fullscreen for the next run.
  const bool remembers = !window.offscreen();
  // A --fullscreen or --windowed is for this run: the store keeps what it had.
  if (remembers) Application::NoteFullscreen(window.fullscreen(), !options.fullscreen && !options.windowed);
  Application::SetFocused(true);
  Application::fullscreenHandler = [&window](bool on) { window.SetFullscreen(on); };
  Display::SetUsableArea(window.usableArea());
  {
    Display::Wish opened;
    opened.exclusive = wo.exclusive;
    window.GetWindowSize(opened.width, opened.height);
    opened.vsync = wo.vsync;
    opened.frameCap = Prefs::HasKey(Display::kFrameCapKey) ? Prefs::GetInt(Display::kFrameCapKey) : 60;
    Display::Note(opened);
  }
  Display::handler = [&window](const Display::Wish& wish) {
    window.SetExclusive(wish.exclusive);
    window.SetSize(wish.width, wish.height);
    window.SetVsync(wish.vsync);
  };
  Renderer& renderer = Renderer::Instance();
  renderer.SetProgramCacheFolder(ProgramCacheFolder());
  std::string error;
  if (!renderer.AttachContext(dw, dh, &error)) {
    std::fprintf(stderr, "ridgeline: the '%s' video driver's GL context cannot be used: %s\n",
                 window.videoDriver().c_str(), error.c_str());
    return 1;
  }
  renderer.SetDrawableSize(dw, dh);
  FinishDriverWarmup();
  // Without a font every label is blank: the player hears why here, not only in the log.
  if (!Fonts::Available()) std::fprintf(stderr, "ridgeline: %s\n", Fonts::Problem().c_str());
  if (!options.mute) AudioSystem::Instance().OpenDevice();

  const bool fixedStep = window.offscreen();
  FrameStats stats;
  stats.windowMs = MsSinceStart();
  if (const char* s = std::getenv("RIDGELINE_FRAME_STATS"); s && *s && *s != '0') {
    stats.on = true;
    stats.last = static_cast<std::size_t>(std::max(0, std::atoi(s) > 1 ? std::atoi(s) : 0));
  }
  // Offscreen the swap does not wait for the frame; this does, as a display's swap would.
  renderer.SetFinishEachFrame(window.offscreen());
  // A still screen in a window is not drawn again; offscreen every frame is (benchmarks, shots).
  renderer.SetSkipUnchangedFrames(!window.offscreen());
  // A world standing still behind a screen (paused) is copied, not drawn again, in either.
  renderer.SetKeepStillWorld(true);

  std::optional<ScriptSession> script;
  if (options.script) script.emplace(ScriptSession::FromFile(*options.script));
  bool scriptRunning = script.has_value();
  int exitCode = 0;

  Engine& engine = Engine::Instance();
  SdlInput sdl(window);
  InputModule* input = InputModule::Get();
  long long frames = 0;
  auto last = Clock::now();
  auto deadline = last;
  while (!Application::IsQuitRequested()) {
    if (Interrupted()) {
      if (scriptRunning) script->Stop("an interrupt");
      scriptRunning = false;
      break;
    }
    SdlPumpResult pumped = input ? sdl.Pump(*input) : SdlPumpResult{};
    if (pumped.quit) {
      if (scriptRunning) script->Stop("the window was closed");
      scriptRunning = false;
      break;
    }
    if (pumped.focusLost) Application::SetFocused(false);
    if (pumped.focusGained) Application::SetFocused(true);
    if (pumped.fullscreenToggled && remembers) Application::NoteFullscreen(window.fullscreen());
    if (pumped.resized || pumped.exposed) renderer.InvalidateWindow();
    if (pumped.resized) {
      window.GetDrawableSize(dw, dh);
      renderer.SetDrawableSize(dw, dh);
      if (remembers && !window.fullscreen()) {
        int w = 0, h = 0;
        window.GetWindowSize(w, h);
        RememberWindowSize(w, h);
      }
    }
    // The runner sets the screen from the drawable each frame, whoever changed it.
    Screen::width = std::max(1, dw);
    Screen::height = std::max(1, dh);
    sdl.SetCursorLocked(Screen::lockCursor);

    if (scriptRunning && !script->Step()) {
      scriptRunning = false;
      exitCode = script->exitCode();
      // Offscreen no one could close the window: the script's end is the run's end.
      if (options.exitAfterScript || window.offscreen()) break;
    }
    if (options.frames && frames >= *options.frames) break;
    if (options.screenshot && options.frames && frames + 1 == *options.frames)
      renderer.RequestScreenshot(*options.screenshot);

    const auto start = Clock::now();
    const double startCpu = stats.on ? ProcessCpuMs() : 0.0;
    double frames60 = 1.0;
    if (!fixedStep) {
      // Real time, but a stall (a dragged window, a breakpoint) counts as a few frames at most.
      frames60 = std::clamp(std::chrono::duration<double>(start - last).count() * 60.0, 0.0, 6.0);
      if (frames == 0) frames60 = 1.0;
    }
    last = start;
    engine.Frame(frames60);
    if (!renderer.frameSkipped()) window.Swap();
    ++frames;
    stats.SceneShown(SceneManager::GetActiveScene().name);
    stats.Add(std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
              stats.on ? ProcessCpuMs() - startCpu : 0.0, renderer.lastFrame());

    if (!fixedStep) {
      // Pace to the frame rate the game asks for without spinning. When the
      // display's vsync already holds frames to about that rate, the swap waits
      // and sleeping as well would only drop frames.
      const int refresh = window.refreshRate();
      const int fps =
          PacedFrameRate(Application::targetFrameRate, refresh, Time::timeScale == 0, Display::wish().frameCap);
      const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
      const auto now = Clock::now();
      // An undrawn frame is not swapped, so no vsync holds it back.
      const bool vsyncPaces = window.vsync() && std::abs(refresh - fps) <= 2 && !renderer.frameSkipped();
      if (!vsyncPaces || now - start < period / 2) {
        deadline = std::max(deadline + period, now - period);
        if (deadline > now) std::this_thread::sleep_until(deadline);
      } else {
        deadline = now;
      }
    }
  }
  Application::fullscreenHandler = nullptr;
  Display::handler = nullptr;
  stats.Print(dw, dh);
  // A screenshot asked for and not written is a failed run, whatever else went well.
  if (renderer.failedScreenshots() > 0 && exitCode == 0) exitCode = 1;
  // The scene goes while its GL objects' context and the registries its
  // components leave are still there (not in the static teardown after main).
  Engine::Reset();
  AudioSystem::Instance().CloseDevice();
  renderer.DetachContext();
  window.Close();
  return exitCode;
}

}  // namespace platform
