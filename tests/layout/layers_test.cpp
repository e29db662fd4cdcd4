// The layers, as the build lays them out: each game folder includes only the
// folders below it, game code reaches each platform folder through its one
// public header, the engine knows nothing of the game, and only platform/
// names the libraries behind it. An include against these rules fails here
// with the file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What each game folder may include besides itself and platform/ (the same
// order CMakeLists.txt links the folder libraries in).
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"content", {}},
    {"progress", {"content"}},
    {"mission", {"content", "progress"}},
    {"player", {"content", "progress", "mission"}},
    {"animals", {"content", "progress", "mission", "player"}},
    {"menus", {"content", "progress", "mission", "player", "animals"}},
    {"dino", {"content", "progress", "mission", "player", "animals"}},
    {"effects", {"content", "progress", "mission", "player", "animals"}},
    {"scenes", {"content", "progress", "mission", "player", "animals", "menus", "dino", "effects"}},
};

// The one header of each platform folder that game code includes. core is the
// object model itself: all of it is public.
const std::map<std::string, std::string> kPublicHeader = {
    {"anim", "anim.h"},   {"audio", "audio.h"},     {"gui", "gui.h"},       {"input", "input.h"},
    {"nav", "nav.h"},     {"physics", "physics.h"}, {"render", "render.h"}, {"services", "services.h"},
    {"store", "prefs.h"}, {"app", "app.h"},
};

// The allowed exceptions, each with its reason. A listed include that no
// longer exists fails too, so the list stays true.
struct Exception {
  const char* file;
  const char* include;
  const char* why;
};
// None today: keep it so. A crossing is data kept at the wrong height; move
// it down to the layer both sides see instead of listing it here.
const std::vector<Exception> kExceptions = {};

// Library headers only platform/ may name.
const std::regex kLibraryInclude(
    R"(^\s*#\s*include\s*<(SDL|GL|GLES|EGL|epoxy|AL/|bullet|Bullet|bt|LinearMath|Recast|Detour|DetourCrowd|sqlite3|fontconfig))");
const std::regex kQuotedInclude(R"(^\s*#\s*include\s*"([^"]+)\")");

struct Include {
  std::string file;  // relative to the source root, "src/mission/mission_controller.cpp"
  int line;
  std::string target;  // as written, "menus/main_menu_screen.h"
  bool library;        // an angle include of a library only platform/ may use
};

std::vector<Include> ReadIncludes(const fs::path& root) {
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string text, rel = fs::relative(entry.path(), root).generic_string();
    int n = 0;
    std::smatch m;
    while (std::getline(in, text)) {
      ++n;
      if (std::regex_search(text, m, kQuotedInclude)) out.push_back({rel, n, m[1], false});
      else if (std::regex_search(text, kLibraryInclude)) out.push_back({rel, n, text, true});
    }
  }
  return out;
}

std::string FirstPart(const std::string& path, std::size_t skip = 0) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < skip; ++i) start = path.find('/', start) + 1;
  return path.substr(start, path.find('/', start) - start);
}

bool Excepted(const Include& inc, std::set<const Exception*>& used) {
  for (const Exception& e : kExceptions)
    if (inc.file == e.file && inc.target == e.include) return used.insert(&e), true;
  return false;
}

// What is wrong with one include, or "" when it keeps the rules.
std::string Check(const Include& inc) {
  const std::string folder = FirstPart(inc.file, 1);  // "mission", "platform", or "main.cpp"
  const bool platformFile = folder == "platform";
  if (inc.library) return platformFile ? "" : "only platform/ includes " + inc.target;
  const std::string to = FirstPart(inc.target);
  if (platformFile) {
    if (to != "platform") return kMayInclude.count(to) ? "the engine includes the game folder " + to : "";
    // The engine's core stands alone: everything else is built on it.
    if (FirstPart(inc.file, 2) == "core" && FirstPart(inc.target, 1) != "core")
      return "platform/core includes platform/" + FirstPart(inc.target, 1);
    return "";
  }
  if (to == "platform") {
    const std::string sub = FirstPart(inc.target, 1);
    auto pub = kPublicHeader.find(sub);
    if (sub == "core" || (pub != kPublicHeader.end() && inc.target == "platform/" + sub + "/" + pub->second)) return "";
    return "reaches past the public header of platform/" + sub;
  }
  if (!kMayInclude.count(to) || to == folder || folder == "main.cpp") return "";
  auto allowed = kMayInclude.find(folder);
  if (allowed == kMayInclude.end()) return "";
  return allowed->second.count(to) ? "" : folder + "/ includes " + to + "/, which sits above it";
}

TEST(LayersTest, EveryIncludeKeepsTheLayers) {
  const char* dir = std::getenv("RIDGELINE_SOURCE_DIR");
  if (!dir) GTEST_SKIP() << "RIDGELINE_SOURCE_DIR is not set";
  const std::vector<Include> includes = ReadIncludes(dir);
  ASSERT_GT(includes.size(), 500u) << "the sources were not found under " << dir;
  std::set<const Exception*> used;
  for (const Include& inc : includes) {
    std::string fault = Check(inc);
    if (!fault.empty() && !Excepted(inc, used))
      ADD_FAILURE() << inc.file << ":" << inc.line << ": " << fault << " (" << inc.target << ")";
  }
  for (const Exception& e : kExceptions)
    EXPECT_TRUE(used.count(&e)) << "the allowed exception " << e.file << " -> " << e.include << " is no longer needed";
}

// The rules themselves, on includes made up for the purpose.
TEST(LayersTest, TheRulesCatchWhatTheyShould) {
  struct Case {
    Include inc;
    bool fault;
  } cases[] = {
      {{"src/mission/a.cpp", 1, "progress/progress_keys.h", false}, false},
      {{"src/progress/a.cpp", 1, "mission/mission_controller.h", false}, true},
      {{"src/player/a.cpp", 1, "animals/stag_controller.h", false}, true},
      {{"src/menus/a.cpp", 1, "dino/walking_dino.h", false}, true},
      {{"src/scenes/a.cpp", 1, "effects/fog.h", false}, false},
      {{"src/mission/a.cpp", 1, "platform/physics/physics.h", false}, false},
      {{"src/mission/a.cpp", 1, "platform/physics/terrain.h", false}, true},
      {{"src/mission/a.cpp", 1, "platform/core/transform.h", false}, false},
      {{"src/mission/a.cpp", 1, "#include <SDL2/SDL.h>", true}, true},
      {{"src/platform/app/window.cpp", 1, "#include <SDL2/SDL.h>", true}, false},
      {{"src/platform/core/engine.cpp", 1, "platform/services/services.h", false}, true},
      {{"src/platform/gui/gui.cpp", 1, "mission/cash_mirror.h", false}, true},
      {{"src/content/mesh_kit.cpp", 1, "mission/cash_mirror.h", false}, true},
      {{"src/menus/a.cpp", 1, "content/ui/ui_art.h", false}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(!Check(c.inc).empty(), c.fault) << c.inc.file << " -> " << c.inc.target;
}

}  // namespace
