#include "platform/app/game_app.h"

#include <cstdio>
#include <iostream>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/gui/screen.h"
#include "platform/app/modules.h"
#include "platform/render/renderer.h"
#include "platform/services/scene_manager.h"
#include "platform/store/prefs.h"
#include "platform/services/application.h"

namespace platform {
namespace {

std::function<TexturePtr(int)> g_iconPainter;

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

// False when the game must not start: another copy already has the data folder.
bool OpenStore(const CommandLine& o) {
  if (o.memoryStore) {
    Prefs::OpenInMemory();
    return true;
  }
  StoreOpenReport report = Prefs::Open(o.dataDir ? std::filesystem::path(*o.dataDir) : DefaultDataDir());
  // The player must hear about a store that could not be used as it was; the
  // menu shows the same words on screen.
  if (report.worthTelling()) std::fprintf(stderr, "ridgeline: %s\n", report.message.c_str());
  if (report.state == StoreState::InUse) {
    std::fprintf(stderr,
                 "ridgeline: close the other copy first, or start this one with --data-dir DIR "
                 "or --memory-store\n");
    Prefs::Close();
    return false;
  }
  return true;
}

}  // namespace

const std::function<TexturePtr(int)>& GameIconPainter() { return g_iconPainter; }

std::optional<std::filesystem::path> LogFileFor(const CommandLine& o) {
  if (o.logFile) {
    if (*o.logFile == "-") return std::nullopt;
    return std::filesystem::path(*o.logFile);
  }
  if (o.headless) return std::nullopt;
  const std::filesystem::path dir = o.dataDir ? std::filesystem::path(*o.dataDir) : DefaultDataDir();
  return dir / "ridgeline.log";
}

int RunGame(int argc, char** argv, const GameHooks& hooks) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const std::string program = "ridgeline";
  ParseResult parsed = ParseCommandLine(args);
  if (!parsed.ok()) {
    std::cerr << program << ": " << parsed.error << "\n\n" << UsageText(program);
    return 2;
  }
  const CommandLine& o = parsed.options;
  if (o.help) {
    std::cout << UsageText(program);
    return 0;
  }
  if (o.version) {
    std::cout << "ridgeline " << RIDGELINE_VERSION << "\n";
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
  if (std::optional<std::filesystem::path> log = LogFileFor(o)) {
    std::error_code ignored;
    if (!o.logFile) std::filesystem::create_directories(log->parent_path(), ignored);
    // The window's own log holds the latest run; a file named on the command line grows.
    std::string why;
    if (!Debug::SetLogFile(log->string(), o.logFile.has_value(), &why)) {
      std::cerr << program << ": cannot write the log to " << log->string() << ": " << why << "\n";
      // A log asked for by name that cannot be kept ends the run; the window's own
      // log falls back to standard error.
      if (o.logFile) return 1;
    }
  }
  if (o.seed) Random::InitState(*o.seed);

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
  if (!OpenStore(o)) return 1;
  if (hooks.storeOpened) hooks.storeOpened();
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

  int code = o.headless ? RunHeadless(o) : RunWindowed(o);
  // Tear the scene down while every module it reaches is still alive, then save.
  Engine::Reset();
  Prefs::Close();
  // A log asked for and not kept is a failed run, as a screenshot is.
  if (o.logFile && Debug::LogFileFailed() && code == 0) code = 1;
  return code;
}

}  // namespace platform
