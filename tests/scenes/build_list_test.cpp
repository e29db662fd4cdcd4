// The build list: one table of indices, builders registered by name, and every
// mistake in it caught before a scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/test_game.h"
#include "scenes/build_list.h"

namespace {

using namespace game;
using platform::SceneManager;

// Checks the scene list at three stages. Small hand-made lists go through BuildListErrors, which
// returns its findings as text; then the game's own list is registered and read back through
// SceneManager; last, clashing registrations are tried directly on SceneManager. The hand-made
// lists hold at most one mistake each, so a case can demand exactly one message.
TEST(BuildListTest, MistakesInTheListAreNamed) {
  const BuildSlot sound[] = {{0, "Boot"}, {1, "Level1"}};
  const BuildSlot sameIndex[] = {{0, "Boot"}, {0, "Level1"}};
  const BuildSlot sameName[] = {{0, "Boot"}, {1, "Boot"}};
  const BuildSlot negative[] = {{-1, "Boot"}};
  struct Case {
    const char* what;
    // A span doesn't own its slots, so the arrays above must stay alive as long as the cases.
    std::span<const BuildSlot> slots;
    std::vector<std::string> builders;
    std::string error;  // a part of the one expected error; empty: none
  } cases[] = {
      {"sound, one slot without a builder", sound, {"Level1"}, ""},
      {"an index given twice", sameIndex, {}, "build index 0 is given twice"},
      {"a name given twice", sameName, {}, "\"Boot\" is in the build list twice"},
      {"a builder with no slot", sound, {"Zoo"}, "\"Zoo\" has a builder but no place"},
      {"a negative index", negative, {}, "negative build index"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors = BuildListErrors(c.slots, c.builders);
    if (c.error.empty()) {
      // The streamed message is evaluated only when the check fails, so front() is never called on
      // an empty list.
      EXPECT_TRUE(errors.empty()) << c.what << ": " << errors.front();
    } else {
      // This must be an ASSERT: it leaves the test before errors[0] could be read from an empty
      // list. A size of 1 also shows that one mistake isn't reported twice.
      ASSERT_EQ(errors.size(), 1u) << c.what;
      EXPECT_NE(errors[0].find(c.error), std::string::npos) << c.what << ": " << errors[0];
    }
  }
}

TEST(BuildListTest, TheGameListIsSoundAndPutsThePlayableLevelsAtOneToEight) {
  testkit::TestGame game;
  std::vector<std::string> errors = RegisterBuildList();
  EXPECT_TRUE(errors.empty()) << errors.front();
  // The level chooser pages through 1..8 and "LastLevel" is the index + 1.
  const char* levels[] = {"Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Level8", "Level9"};
  // Names and indices part ways at the end: index 7 is Level8 and index 8 is Level9, with no
  // Level7 among them.
  for (int i = 0; i < 8; ++i) {
    const platform::SceneEntry* e = SceneManager::Lookup(i + 1);
    ASSERT_NE(e, nullptr) << i + 1;
    EXPECT_EQ(e->name, levels[i]);
  }
  ASSERT_NE(SceneManager::Lookup(0), nullptr);
  EXPECT_EQ(SceneManager::Lookup(0)->name, "Boot");
  // Equal sizes show that registering neither dropped a slot nor added one.
  EXPECT_EQ(SceneManager::BuildList().size(), GameBuildList().size());
}

TEST(BuildListTest, TheEngineRefusesATakenNameOrIndex) {
  testkit::TestGame game;
  // The first call pairs a taken name with a free index, the second a free name with a taken
  // index; either clash alone is enough to be refused.
  EXPECT_FALSE(SceneManager::Register("Level5", 500, {}));
  EXPECT_FALSE(SceneManager::Register("Elsewhere", 5, {}));
  EXPECT_EQ(SceneManager::Lookup(5)->name, "Level5");
  EXPECT_EQ(SceneManager::Lookup("Elsewhere"), nullptr);
  // Both halves come from the refused calls above, so success here shows that a refusal reserves
  // neither the name nor the index.
  EXPECT_TRUE(SceneManager::Register("Elsewhere", 500, {}));
  EXPECT_TRUE(SceneManager::Replace("Level5", {}));
  EXPECT_FALSE(SceneManager::Replace("Nowhere", {}));
}

}  // namespace
