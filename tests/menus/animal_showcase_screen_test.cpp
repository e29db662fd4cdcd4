// The animal showcase: paging at both ends, the camera following the marker of
// the animal on show, and Hunt handing the choice to the level screens.
#include <string>

#include "menu_fixture.h"
#include "menus/animal_showcase_screen.h"
#include "menus/animal_level_screen.h"
#include "platform/gui/draw_record.h"
#include "menus/showcase_orbit_camera.h"
#include "progress/progress_keys.h"

namespace {

using namespace platform;
using menutest::MenuTest;

class AnimalSelectionTest : public MenuTest {
 protected:
  game::AnimalSecletion* Screen() { return Object("AnimalSecletion")->GetComponent<game::AnimalSecletion>(); }
  static bool Drawn(const char* style) { return LastDrawRecord().FindNamed(style) != nullptr; }
  // The one showcase animal that is active, or "" when not exactly one is.
  std::string OnShow() {
    std::string shown;
    int active = 0;
    for (const char* name : {"Stag", "Rabbit", "Wolf", "Boar", "Eagle", "Duck"})
      if (Active(name)) shown = name, ++active;
    return active == 1 ? shown : "";
  }
};

TEST_F(AnimalSelectionTest, ArrowsPageThroughTheSixAndStopAtBothEnds) {
  Enter("AnimalSelection");
  EXPECT_EQ(game.Pref("Gun"), 1) << "the first rifle becomes the equipped one";
  EXPECT_EQ(OnShow(), "Stag");
  EXPECT_TRUE(Drawn("Next"));
  EXPECT_FALSE(Drawn("Previous"));
  ASSERT_NE(game::Cameramove_New::target.get(), nullptr);
  EXPECT_EQ(game::Cameramove_New::target.get()->tag, "0");

  const char* order[] = {"Stag", "Rabbit", "Wolf", "Boar", "Eagle", "Duck"};
  for (int i = 1; i <= 5; ++i) {
    ASSERT_TRUE(Press("Next"));
    game.Frames(1);  // the showcase follows on the next pass
    SCOPED_TRACE(i);
    EXPECT_EQ(Screen()->counter, i);
    EXPECT_EQ(Screen()->counerstring, std::to_string(i));
    EXPECT_EQ(OnShow(), order[i]);
    EXPECT_EQ(game::Cameramove_New::target.get()->tag, std::to_string(i));
    // Markers stay active whichever animal is on show.
    EXPECT_NE(GameObject::FindWithTag("0"), nullptr);
  }
  EXPECT_FALSE(Drawn("Next"));
  EXPECT_TRUE(Drawn("Previous"));
  ASSERT_TRUE(Press("Previous"));
  game.Frames(1);
  EXPECT_EQ(OnShow(), "Eagle");
}

TEST_F(AnimalSelectionTest, HuntOpensThatAnimalsScreenHalfASecondLater) {
  game.SetPref("Gun", 4);
  game.SetPref("Wolflevel3", 1);
  game.SetPref("RabbitLevel1", 1);
  game.SetPref("Ducklevel8", 1);
  Enter("AnimalSelection");
  EXPECT_EQ(game.Pref("Gun"), 4) << "an equipped rifle stays equipped";
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press("Next"));
  ASSERT_TRUE(Press("Hunt"));
  EXPECT_EQ(game.Pref("SelectedAnimal"), 3);
  game.Seconds(0.4);
  EXPECT_EQ(Scene(), "AnimalSelection");
  game.Seconds(0.2);
  ASSERT_EQ(Scene(), "LevelSelection");
  game.Frames(1);
  for (game::keys::Animal a : game::keys::kAnimals) {
    const std::string screen = game::LevelScreenName(a);
    EXPECT_EQ(Active(screen), a == game::keys::Animal::Boar) << screen;
    for (int level = 1; level <= game::keys::kLevelsPerTrack; ++level)
      EXPECT_EQ(game.Pref(game::keys::LevelKey(a, level)), 0) << game::keys::LevelKey(a, level);
  }
}

TEST_F(AnimalSelectionTest, BackGoesToTheMainMenuAtOnce) {
  Enter("AnimalSelection");
  ASSERT_TRUE(Press("Back"));
  EXPECT_EQ(Scene(), "Newmenu");
}

}  // namespace
