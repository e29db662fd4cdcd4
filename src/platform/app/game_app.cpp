#include "platform/app/game_app.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/gui/screen.h"
#include "platform/app/driver_warmup.h"
#include "platform/app/interrupt.h"
#include "platform/app/modules.h"
#include "platform/app/state_dir.h"
#include "platform/render/renderer.h"
#include "platform/services/scene_manager.h"
#include "platform/store/prefs.h"
#include "platform/store/store_paths.h"
#include "platform/app/window.h"
#include "platform/audio/audio_system.h"
#include "platform/services/application.h"

namespace platform {
namespace {

std::function<TexturePtr(int)> g_iconPainter;
std::chrono::steady_clock::time_point g_started = std::chrono::steady_clock::now();
double g_firstSceneBuiltMs = 0;

// --write-icons DIR: the icon theme's folders under DIR, one picture per size.
int WriteIcons(const std::string& dir) {
  if (!g_iconPainter) {
    std::cerr << "ridgeline: this build paints no icon\n";
    return 1;
  }
  for (int size : kIconSizes) {
    const std::filesystem::path folder =
        std::filesystem::path(dir) / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const TexturePtr icon = g_iconPainter(size);
    std::string why = ec ? ec.message() : std::string();
    if (!icon || !WritePng((folder / "ridgeline.png").string(), *icon, &why)) {
      std::cerr << "ridgeline: cannot write the " << size << " pixel icon to " << folder.string() << ": "
                << (why.empty() ? "nothing was painted" : why) << "\n";
      return 1;
    }
  }
  return 0;
}

std::filesystem::path StoreDirFor(const CommandLine& o) {
  return o.dataDir ? std::filesystem::path(*o.dataDir) : DefaultDataDir();
}

// False when the game must not start: another copy may have the data folder.
// REPORT says how the store came up.
bool OpenStore(const CommandLine& o, StoreOpenReport& report) {
  if (o.memoryStore) {
    Prefs::OpenInMemory();
    return true;
  }
  report = Prefs::Open(StoreDirFor(o));
  // The player must hear about a store that could not be used as it was; the
  // menu shows the same words on screen.
  if (report.worthTelling()) std::fprintf(stderr, "ridgeline: %s\n", report.message.c_str());
  if (report.state == StoreState::InUse) {
    std::fprintf(stderr,
                 "ridgeline: close the other copy first, or start this one with --data-dir DIR "
                 "or --memory-store\n");
    // Started from a desktop menu there is no terminal to read that in.
    if (!o.headless && !o.offscreen && !o.script) ShowStartRefusal("Ridgeline cannot start", report.message);
    Prefs::Close();
    return false;
  }
  return true;
}

// An output named on the command line that would write over one of the store's
// files, said for the player; empty when there is none. Asked once the store is
// open, so its folder exists and is compared by identity.
std::string OutputOverStore(const CommandLine& o) {
  // The player's progress on disk is guarded even when this run keeps its own
  // in memory: the folder named and the default one.
  const std::filesystem::path dirs[] = {StoreDirFor(o), DefaultDataDir()};
  const std::pair<const char*, const std::optional<std::string>*> outputs[] = {{"--screenshot", &o.screenshot},
                                                                               {"--log", &o.logFile}};
  for (const std::filesystem::path& dir : dirs) {
    for (const auto& [option, value] : outputs) {
      if (!*value || **value == "-") continue;
      if (std::optional<std::filesystem::path> hit = StoreFileAt(dir, **value)) {
        return std::string(option) + " " + **value + " would write over " + hit->string() +
               ", a file of the saved progress; choose another path";
      }
    }
  }
  return {};
}

// Sends the log to its file. Called only once the store's lock is held, so a
// copy that is turned away never opens the running copy's log; and it appends,
// so two writers can never cut each other's lines. False when a log asked for
// by name cannot be kept (the window's own log then falls back to standard error).
bool OpenLog(const CommandLine& o) {
  std::optional<std::filesystem::path> log = LogFileFor(o);
  if (!log) return true;
  std::error_code ignored;
  if (!o.logFile) std::filesystem::create_directories(log->parent_path(), ignored);
  std::string why;
  if (!Debug::SetLogFile(log->string(), true, &why)) {
    std::cerr << "ridgeline: cannot write the log to " << log->string() << ": " << why << "\n";
    return !o.logFile;
  }
  return true;
}

}  // namespace

const std::function<TexturePtr(int)>& GameIconPainter() { return g_iconPainter; }

double MsSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_started).count();
}
double FirstSceneBuiltMs() { return g_firstSceneBuiltMs; }

std::optional<std::filesystem::path> LogFileFor(const CommandLine& o) {
  if (o.logFile) {
    if (*o.logFile == "-") return std::nullopt;
    return std::filesystem::path(*o.logFile);
  }
  if (o.headless) return std::nullopt;
  const std::filesystem::path dir = o.dataDir ? std::filesystem::path(*o.dataDir) : DefaultStateDir();
  return dir / "ridgeline.log";
}

int RunGame(int argc, char** argv, const GameHooks& hooks) {
  g_started = std::chrono::steady_clock::now();
  std::vector<std::string> args(argv + 1, argv + argc);
  const std::string program = "ridgeline";
  ParseResult parsed = ParseCommandLine(args);
  if (!parsed.ok()) {
    std::cerr << program << ": " << parsed.error << "\n" << HelpHint(program) << "\n";
    return 2;
  }
  const CommandLine& o = parsed.options;
  if (o.help) {
    std::cout << UsageText(program);
    return 0;
  }
  if (o.version) {
    std::cout << "ridgeline " << RIDGELINE_VERSION
              << "\nCopyright (c) The Ridgeline authors\n"
                 "Licence: MIT (the LICENSE file that comes with the game)\n"
                 "Text is drawn in DejaVu Sans, the system's font, not part of the game.\n";
    return 0;
  }
  g_iconPainter = hooks.paintIcon;
  if (o.writeIcons) return WriteIcons(*o.writeIcons);
  if (o.headless && o.screenshot) {
    std::cerr << program
              << ": --headless draws nothing, so there is no frame to write; use --offscreen for "
                 "screenshots without a display\n";
    return 2;
  }
  if (o.seed) Random::InitState(*o.seed);
  AudioSystem::Instance().SetSilentRun(o.mute);
  // While the store opens and the first scene is built.
  if (!o.headless) StartDriverWarmup();
  // Whichever way this run ends, the worker is done before exit begins.
  struct WarmupJoined {
    ~WarmupJoined() { JoinDriverWarmup(); }
  } warmupJoined;

  if (hooks.install) {
    std::string problems = hooks.install();
    if (!problems.empty()) {
      std::cerr << program << ": the game's set-up is broken:\n" << problems << "\n";
      return 3;
    }
  }

  const SceneEntry* first = o.scene ? SceneManager::Lookup(*o.scene) : SceneManager::Lookup(0);
  if (o.scene && !first) {
    std::cerr << program << ": no scene named '" << *o.scene << "'. Scenes:";
    for (auto& e : SceneManager::BuildList()) std::cerr << " " << e.name;
    std::cerr << "\n";
    return 2;
  }
  // The log gets its file only once the store's lock is held; what the store
  // says before that is held back and written after, in order.
  std::vector<std::string> early;
  Debug::SetSink(
      [](std::string_view line, void* to) { static_cast<std::vector<std::string>*>(to)->emplace_back(line); }, &early);
  // From the store's opening on, SIGINT and SIGTERM close it as quitting does.
  CatchInterrupts();
  StoreOpenReport opened;
  const bool mayPlay = OpenStore(o, opened);
  Debug::SetSink(nullptr, nullptr);
  if (!mayPlay) {
    for (const std::string& line : early) std::fprintf(stderr, "%s\n", line.c_str());
    return 1;
  }
  if (std::string over = OutputOverStore(o); !over.empty()) {
    std::cerr << program << ": " << over << "\n";
    Prefs::Close();
    return 2;
  }
  const bool logKept = OpenLog(o);
  for (const std::string& line : early) Debug::Log(line);
  if (!logKept) {
    Prefs::Close();
    return 1;
  }
  if (hooks.storeOpened) hooks.storeOpened();
  // After the stored settings, which it overrides for this run.
  if (o.antialias) Renderer::Instance().SetAntialias(Antialias::FromStored(*o.antialias));
  // A scripted or headless run is a test: it says which address it would open.
  if (o.headless || o.script)
    Application::urlOpener = [](const std::string& url) { Debug::Log("app", "would open " + url); };
  if (o.mission) {
    std::string sceneName, error;
    if (!hooks.startMission || !hooks.startMission(o.mission->first, o.mission->second, sceneName, error)) {
      std::cerr << program << ": " << (error.empty() ? "missions cannot be started from the command line" : error)
                << "\n";
      Prefs::Close();
      return 2;
    }
    first = SceneManager::Lookup(sceneName);
    if (!first) {
      std::cerr << program << ": the scene '" << sceneName << "' of that mission is not in the build list\n";
      Prefs::Close();
      return 2;
    }
  }
  Engine& engine = Engine::Instance();
  // The first scene's Awake already sees the screen it will be drawn on.
  Screen::width = o.width;
  Screen::height = o.height;
  InstallModules();
  RegisterRenderScriptCommands();
  // Keep the store's checkpoint off the frame path: scene changes are a quiet moment.
  engine.onSceneLoaded = [](Scene&) { Prefs::Checkpoint(); };
  engine.LoadNow(first ? *first : SceneEntry{"Boot", 0, {}});
  g_firstSceneBuiltMs = MsSinceStart();

  int code = o.headless ? RunHeadless(o) : RunWindowed(o);
  // Tear the scene down while every module it reaches is still alive, then save.
  Engine::Reset();
  Prefs::Close();
  // A log asked for and not kept is a failed run, as a screenshot is.
  if (o.logFile && Debug::LogFileFailed() && code == 0) code = 1;
  // Stopped by a signal: saved as above, and the shell hears which signal it was.
  if (int interrupted = InterruptExitCode()) code = interrupted;
  return code;
}

}  // namespace platform
