// Class-level state outlives scene loads by design, so each field must be put
// back by the shared state's reset, or one test (or one round of a soak) sees
// what another left behind. This reads every game header for class-level
// fields and checks each is registered: as a named field ("Class.field"), or
// under a reset action named for its class or for the field.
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

#include "kit/test_game.h"
#include "platform/core/shared_state.h"

namespace {

namespace fs = std::filesystem;

struct StaticField {
  std::string where;  // "src/mission/replay_desk.h:16"
  std::string owner;  // "ReplayDesk"
  std::string name;   // "lastKill"
};

// Fields that other classes name by a static reference
// (`static inline bool& gamestart = HuntFlags::gamestart;` in MenuScript):
// "HuntFlags.gamestart" -> "MenuScript.gamestart", the name scripts know.
using Aliases = std::map<std::string, std::set<std::string>>;

// `static inline` fields that can change: constants, references (they name a
// field kept elsewhere) and functions are left out.
std::vector<StaticField> ReadStaticFields(const fs::path& root, Aliases& aliases) {
  const std::regex alias(R"(^\s*static\s+inline\s+[^=(]*&\s*(\w+)\s*=\s*(\w+)::(\w+)\s*;)");
  const std::regex field(R"(^\s*static\s+inline\s+(?!constexpr|const\b)[^(&]*?\b(\w+)\s*(=|;|\{))");
  const std::regex owner(R"(^\s*(?:class|struct)\s+(\w+)\b[^;]*$)");
  std::vector<StaticField> out;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    const std::string rel = fs::relative(entry.path(), root).generic_string();
    if (entry.path().extension() != ".h" || rel.starts_with("src/platform/")) continue;
    std::ifstream in(entry.path());
    std::string line, current;
    std::smatch m;
    for (int n = 1; std::getline(in, line); ++n) {
      if (std::regex_search(line, m, owner)) current = m[1];
      else if (std::regex_search(line, m, alias))
        aliases[std::string(m[2]) + "." + std::string(m[3])].insert(current + "." + std::string(m[1]));
      else if (std::regex_search(line, m, field)) out.push_back({rel + ":" + std::to_string(n), current, m[1]});
    }
  }
  return out;
}

TEST(StaticsTest, EveryClassLevelFieldIsPutBackByTheReset) {
  const char* dir = std::getenv("RIDGELINE_SOURCE_DIR");
  if (!dir) GTEST_SKIP() << "RIDGELINE_SOURCE_DIR is not set";
  testkit::TestGame game;  // installs the game, so every folder has registered
  const std::vector<std::string> names = platform::SharedState::Names();
  const std::vector<std::string> resets = platform::SharedState::ResetNames();
  const std::set<std::string> known(names.begin(), names.end());
  const std::set<std::string> resetKnown(resets.begin(), resets.end());
  Aliases aliases;
  const std::vector<StaticField> fields = ReadStaticFields(dir, aliases);
  ASSERT_GT(fields.size(), 30u) << "no class-level fields found under " << dir;
  for (const StaticField& f : fields) {
    const std::string full = f.owner + "." + f.name;
    // A private field's registered name may drop its trailing underscore.
    std::string bare = f.name;
    if (bare.ends_with('_')) bare.pop_back();
    bool aliased = false;
    for (const std::string& other : aliases[full]) aliased = aliased || known.count(other);
    const bool registered = aliased || known.count(full) || resetKnown.count(f.owner) || resetKnown.count(full) ||
                            resetKnown.count(f.owner + "." + bare);
    EXPECT_TRUE(registered) << f.where << ": " << f.owner << "::" << f.name
                            << " is not registered with the shared state or its reset";
  }
}

}  // namespace
