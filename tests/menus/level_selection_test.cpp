// The six level screens: the lock rule, a level press defining its mission and
// loading its scene, Back with effects on and off, and the cash corner.
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "menus/animal_level_screen.h"
#include "menus/track_missions.h"
#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "platform/gui/draw_record.h"
#include "platform/services/activity_indicator.h"
#include "progress/progress_keys.h"

namespace {

using namespace platform;
using game::keys::Animal;
using menutest::MenuTest;

// Preferences are written to the store, the scene is entered through the fixture, and results are
// read back from the last draw record, the store and the mission statics. The helpers turn drawn
// buttons into short strings and counts, so they mean something only once a frame has been drawn,
// which EnterFor sees to. Presses go by control name where the name is unique, and by canvas
// position for locked buttons, which share one name.
class LevelSelectionTest : public MenuTest {
 protected:
  // One scene serves the different animals and the stored number picks the screen, so the choice
  // has to be in the store before the load.
  void EnterFor(Animal animal) {
    game.SetPref("SelectedAnimal", static_cast<int>(animal));
    Enter("LevelSelection");
    game.Frames(1);
  }
  // "1 2 3" for the level buttons drawn open, in order.
  static std::string OpenLevels() {
    std::string out;
    // "Level" is five characters long, so substr(5) leaves the number: "Level3" gives "3". The
    // order is the order of drawing.
    for (const DrawItem& item : LastDrawRecord().items)
      if (item.kind == DrawKind::Button && item.styleName.starts_with("Level"))
        out += (out.empty() ? "" : " ") + item.styleName.substr(5);
    return out;
  }
  static int LockedDrawn() {
    int n = 0;
    for (const DrawItem& item : LastDrawRecord().items)
      if (item.kind == DrawKind::Button && item.styleName == "Locked") ++n;
    return n;
  }
  // Level k lands at index k - 1, which is how the expected vector in the press test is laid out.
  std::vector<int> TrackKeys(Animal a) {
    std::vector<int> v;
    for (int k = 1; k <= 8; ++k) v.push_back(game.Pref(game::keys::LevelKey(a, k)));
    return v;
  }
};

TEST_F(LevelSelectionTest, LockRule) {
  struct Case {
    int completed;
    const char* open;
  };
  // The open count follows the stored value held between 1 and 8: 9 still opens eight, while 0 and
  // -3 still open level 1.
  for (const Case& c : std::vector<Case>{{0, "1"},
                                         {1, "1"},
                                         {2, "1 2"},
                                         {5, "1 2 3 4 5"},
                                         {8, "1 2 3 4 5 6 7 8"},
                                         {9, "1 2 3 4 5 6 7 8"},
                                         {-3, "1"}}) {
    SCOPED_TRACE(c.completed);
    game.SetPref("WolfLevelCompleted", c.completed);
    EnterFor(Animal::Wolf);
    EXPECT_EQ(OpenLevels(), c.open);
    // Open levels are single digits joined by spaces, so n of them take 2n - 1 characters and
    // (size + 1) / 2 gives n back. "1 2" has 3 characters, so 2 open plus 6 locked make 8.
    EXPECT_EQ(LockedDrawn() + static_cast<int>((OpenLevels().size() + 1) / 2), 8);
  }
}

TEST_F(LevelSelectionTest, ALockedLevelWritesAndLoadsNothing) {
  game.SetPref("StagLevelCompleted", 3);
  EnterFor(Animal::Stag);
  // 7 and -1 are marker values that a level press would overwrite with a 0 or 1 and a mission's
  // count, so finding them intact shows the tap did nothing.
  game.SetPref("Staglevel4", 7);
  game::DragonCounter::totalanimals = -1;
  const TexturePtr locked = LastDrawRecord().FindNamed("Locked")->texture;
  ASSERT_NE(locked, nullptr);
  // Level 4 is the first locked one: tap where it is drawn.
  auto* screen = Object("StagLevelSelection")->GetComponent<game::LevelSelectionScreen>();
  const Vector2 at = testkit::TestGame::CanvasPoint(screen->LevelRect(4), 1024, 768);
  game.Tap(at.x, at.y);
  game.Frames(2);
  EXPECT_EQ(Scene(), "LevelSelection");
  EXPECT_EQ(game.Pref("Staglevel4"), 7);
  EXPECT_EQ(game::DragonCounter::totalanimals, -1);
}

TEST_F(LevelSelectionTest, ALevelPressDefinesTheMissionAndLoadsItsScene) {
  struct Case {
    Animal animal;
    int level;
    std::vector<const char*> cleared;
  };
  // The cleared keys belong to a different animal than the one pressed: a Rabbit level has to zero
  // some Stag keys, a Boar level some Wolf keys. An empty list means the case checks no such keys.
  for (const Case& c : std::vector<Case>{{Animal::Rabbit, 1, {"Staglevel1", "Staglevel2", "Staglevel7"}},
                                         {Animal::Wolf, 1, {}},
                                         {Animal::Stag, 3, {}},
                                         {Animal::Boar, 5, {"Wolflevel3", "Wolflevel4", "Wolflevel6", "Wolflevel8"}}}) {
    const game::TrackMission* m = game::FindTrackMission(c.animal, c.level);
    ASSERT_NE(m, nullptr);
    SCOPED_TRACE(m->hint);
    // Storing the level's own number is enough to open it under the lock rule.
    game.SetPref(game::keys::CompletionKey(c.animal), c.level);
    game.SetPref("Earnings", 250);
    EnterFor(c.animal);
    // Raised after arrival, so a 0 found later comes from the press and not from entering the
    // screen.
    for (const char* key : c.cleared) game.SetPref(key, 1);
    ActivityIndicator::Stop();
    ASSERT_TRUE(Press("Level" + std::to_string(c.level)));

    // Exactly one track key may be set afterwards: Boar level 5 expects 0 0 0 0 1 0 0 0.
    std::vector<int> want(8, 0);
    want[static_cast<std::size_t>(c.level - 1)] = 1;
    EXPECT_EQ(TrackKeys(c.animal), want);
    for (const char* key : c.cleared) EXPECT_EQ(game.Pref(key), 0) << key;
    EXPECT_EQ(game::DragonCounter::totalanimals, m->count);
    EXPECT_EQ(game::GUI_Controller::time_Limit, m->time);
    EXPECT_EQ(game::GUI_Controller::hint, m->hint);
    EXPECT_EQ(game.Pref(game::keys::CompletionKey(c.animal)), c.level) << "the completion key is only read";
    EXPECT_EQ(game.Pref("Earnings"), 250);
    EXPECT_EQ(Scene(), m->scene);
  }
}

TEST_F(LevelSelectionTest, BackClicksFirstOnlyWithEffectsOn) {
  game.SetPref("FX", 0);
  EnterFor(Animal::Duck);
  ASSERT_TRUE(Press("Back"));
  EXPECT_EQ(Scene(), "AnimalSelection");

  game.SetPref("FX", 1);
  EnterFor(Animal::Duck);
  ASSERT_TRUE(Press("Back"));
  EXPECT_EQ(Scene(), "LevelSelection");
  auto* source = Object("DuckLevelSelection")->GetComponent<AudioSource>();
  EXPECT_EQ(source->oneShots().size(), 1u);
  // The click holds Back for about a second: the screen is still up after 0.9 s and gone once 1.1
  // s have passed.
  game.Seconds(0.9);
  EXPECT_EQ(Scene(), "LevelSelection");
  game.Seconds(0.2);
  EXPECT_EQ(Scene(), "AnimalSelection");
}

TEST_F(LevelSelectionTest, CashFollowsEarningsEveryPass) {
  game.SetPref("Earnings", 1200);
  EnterFor(Animal::Eagle);
  EXPECT_TRUE(LastDrawRecord().HasText("1200"));
  game.SetPref("Earnings", 1450);
  game.Frames(1);
  EXPECT_TRUE(LastDrawRecord().HasText("1450"));
  // The old amount must be gone as well, so a new figure drawn beside a stale one would fail.
  EXPECT_FALSE(LastDrawRecord().HasText("1200"));
}

TEST_F(LevelSelectionTest, AStoredChoiceOutOfRangeStillShowsAScreen) {
  // 9 matches no animal, and the Stag screen is the fallback. With no progress stored, it shows
  // level 1 open.
  game.SetPref("SelectedAnimal", 9);
  Enter("LevelSelection");
  EXPECT_TRUE(Active("StagLevelSelection"));
  EXPECT_EQ(OpenLevels(), "1");
}

}  // namespace
