// The main menu as built in "Newmenu": its buttons, the quit and rate panels,
// the music, the sound and time defaults it applies, and the dinosaur panel.
#include <cmath>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "effects/orbit_backdrop_camera.h"
#include "menus/links.h"
#include "menus/main_menu_handlers.h"
#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "platform/audio/audio.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/services/services.h"

namespace {

using namespace platform;
using menutest::MenuTest;

class MainMenuTest : public MenuTest {
 protected:
  game::MainMenu1* Menu() { return Object("MainMenu1")->GetComponent<game::MainMenu1>(); }
  int OpenLocks() {
    int n = 0;
    for (const auto& lock : Menu()->lockButton)
      if (lock.get() && lock.get()->activeSelf()) ++n;
    return n;
  }
};

// Music voices sounding in the scene: the sources' own clips and one-shots.
int MusicVoices() {
  int n = 0;
  for (AudioSource* s : AudioSource::All()) {
    if (s->mainVoice().playing && s->mainVoice().clip && s->mainVoice().clip->name() == "MenuMusic") ++n;
    for (const AudioSource::Voice& v : s->oneShots())
      if (v.playing && v.clip && v.clip->name() == "MenuMusic") ++n;
  }
  return n;
}

TEST_F(MainMenuTest, ArrivalTurnsSoundOnRestartsTimeAndPlaysOneMusicVoice) {
  // Pause then Home arrives with the clock held.
  Time::timeScale = 0;
  Enter("Newmenu");
  EXPECT_EQ(game.Pref("Music"), 1);
  EXPECT_EQ(game.Pref("FX"), 1);
  EXPECT_EQ(Time::timeScale, 1.0f);
  game.Seconds(1);
  EXPECT_EQ(MusicVoices(), 1);
  // Past the end of the music's first pass it is still the one voice.
  game.Seconds(40);
  EXPECT_EQ(MusicVoices(), 1);

  game.SetPref("Music", 2);
  game.Frames(2);
  EXPECT_EQ(MusicVoices(), 0);
}

// Behind the menu the camera orbits the meadow on its own, slowly, at one
// distance and pitch, always looking at the middle; the pointer only nudges it.
TEST_F(MainMenuTest, TheBackdropOrbitsTheMeadowSlowly) {
  Enter("Newmenu");
  GameObject* cam = Object("Main Camera");
  ASSERT_NE(cam, nullptr);
  auto* orbit = cam->GetComponent<game::PlanetMouseOrbit>();
  ASSERT_NE(orbit, nullptr);
  Transform* centre = orbit->target.get();
  ASSERT_NE(centre, nullptr);
  auto bearing = [&] {
    const Vector3 d = cam->transform()->position() - centre->position();
    return std::atan2(d.x, d.z) * Mathf::Rad2Deg;
  };
  const float range = Distance(cam->transform()->position(), centre->position());
  const float from = bearing();
  game.Seconds(10);
  EXPECT_NEAR(Mathf::DeltaAngle(from, bearing()), 20.0f, 1.0f) << "two degrees a second";
  EXPECT_NEAR(Distance(cam->transform()->position(), centre->position()), range, 0.01f);
  EXPECT_GT(cam->transform()->position().y, centre->position().y) << "above the meadow, looking down";
  const Vector3 look = cam->transform()->rotation() * Vector3(0, 0, 1);
  EXPECT_GT(glm::dot(look, glm::normalize(centre->position() - cam->transform()->position())), 0.999f);
  // A tap across the screen turns it by a few degrees at most.
  const float before = orbit->x;
  game.Tap(1000, 700);
  game.Tap(20, 20);
  game.Frames(1);
  EXPECT_LT(std::abs(Mathf::DeltaAngle(before, orbit->x)), 8.0f);
}

TEST_F(MainMenuTest, SoundSwitchesTheMenuFindsSetAreLeftAlone) {
  game.SetPref("Music", 2);
  game.SetPref("FX", 5);
  Enter("Newmenu");
  game.Seconds(1);
  EXPECT_EQ(game.Pref("Music"), 2);
  EXPECT_EQ(game.Pref("FX"), 5);
  EXPECT_EQ(MusicVoices(), 0);
}

TEST_F(MainMenuTest, ButtonsLeadWhereTheySay) {
  struct Case {
    const char* button;
    const char* scene;
  };
  for (const Case& c : std::vector<Case>{{"Play", "AnimalSelection"},
                                         {"GunShop", "GunSelection"},
                                         {"Campaign", "CampaignMap"},
                                         {"Statistics", "Statistics"}}) {
    SCOPED_TRACE(c.button);
    Enter("Newmenu");
    ASSERT_TRUE(Press(c.button));
    EXPECT_EQ(Scene(), c.scene);
  }
}

TEST_F(MainMenuTest, AddressesGoThroughTheOneSeam) {
  Enter("Newmenu");
  ASSERT_TRUE(Press("More"));
  ASSERT_TRUE(Press("Privacy"));
  ASSERT_TRUE(Press("Rate"));
  EXPECT_TRUE(Active("RateUsPanel"));
  ASSERT_TRUE(Press("RateYes"));
  const std::vector<std::string> want = {game::LinkAddress(game::Link::DeveloperPage),
                                         game::LinkAddress(game::Link::PrivacyPolicy),
                                         game::LinkAddress(game::Link::RateStore)};
  EXPECT_EQ(testkit::TestGame::openedUrls, want);
  ASSERT_TRUE(Press("RateNo"));
  EXPECT_FALSE(Active("RateUsPanel"));
  EXPECT_EQ(Scene(), "Newmenu");
}

TEST_F(MainMenuTest, QuitAsksFirst) {
  Enter("Newmenu");
  ASSERT_TRUE(Press("Quit"));
  EXPECT_TRUE(Active("QuitPanel"));
  EXPECT_FALSE(Application::IsQuitRequested());
  ASSERT_TRUE(Press("QuitNo"));
  EXPECT_FALSE(Active("QuitPanel"));
  EXPECT_FALSE(Application::IsQuitRequested());
  ASSERT_TRUE(Press("Quit"));
  ASSERT_TRUE(Press("QuitYes"));
  EXPECT_TRUE(Application::IsQuitRequested());
  Application::ClearQuit();
}

TEST_F(MainMenuTest, LockOverlaysFollowLocken) {
  struct Case {
    int locken;
    int hidden;  // of the 19 padlocks over levels 2..20
  };
  for (const Case& c : std::vector<Case>{{0, 0}, {3, 3}, {19, 19}, {40, 19}, {-2, 0}}) {
    SCOPED_TRACE(c.locken);
    game.SetPref("locken", c.locken);
    Enter("Newmenu");
    ASSERT_EQ(Menu()->lockButton.size(), 19u);
    EXPECT_EQ(19 - OpenLocks(), c.hidden);
  }
}

TEST_F(MainMenuTest, DinosaurPanelOpensLevelsAndLoadsTheJungle) {
  game.SetPref("locken", 1);
  Enter("Newmenu");
  EXPECT_FALSE(game::FindPressTarget("DinoLevel1").has_value());
  ASSERT_TRUE(Press("Dinosaurs"));
  EXPECT_TRUE(Active("DinoLevels"));
  EXPECT_FALSE(Active("Menu"));

  // Level 3 sits under its padlock: the press lands on the lock.
  ASSERT_TRUE(Press("DinoLevel3"));
  EXPECT_EQ(game.Pref("level2"), 0);
  EXPECT_TRUE(Active("DinoLevels"));

  ASSERT_TRUE(Press("DinoLevel2"));
  EXPECT_EQ(game.Pref("level2"), 2);
  EXPECT_EQ(Menu()->level2, 2);
  EXPECT_TRUE(Active("DinoLoading"));
  EXPECT_EQ(game::DragonCounter::totalanimals, 2);
  EXPECT_EQ(game::GUI_Controller::time_Limit, 23);
  EXPECT_EQ(game::GUI_Controller::hint, "Hunt Two Stag's by sniper gun.");
  game.Seconds(1);
  EXPECT_EQ(Scene(), "DinoJungle");
}

TEST_F(MainMenuTest, DinosaurLoadActivatesOncePastTheHoldPoint) {
  Enter("Newmenu");
  Menu()->levelSelect(1);
  game.Frames(1);
  auto async = Menu()->async;
  ASSERT_NE(async, nullptr);
  EXPECT_FALSE(async->allowSceneActivation);
  // A loader that reports a hair past the hold point still lets the scene in.
  async->progress = 0.93f;
  game.Frames(3);
  EXPECT_EQ(Scene(), "DinoJungle");
}

TEST_F(MainMenuTest, EscapeClosesTheDinosaurPanelOnly) {
  Enter("Newmenu");
  InputModule::Get()->KeyDown(KeyCode::Escape);
  game.Frames(1);
  InputModule::Get()->KeyUp(KeyCode::Escape);
  game.Frames(1);
  EXPECT_TRUE(Active("Menu"));
  EXPECT_FALSE(Application::IsQuitRequested());

  ASSERT_TRUE(Press("Dinosaurs"));
  InputModule::Get()->KeyDown(KeyCode::Escape);
  game.Frames(1);
  InputModule::Get()->KeyUp(KeyCode::Escape);
  game.Frames(1);
  EXPECT_TRUE(Active("Menu"));
  EXPECT_FALSE(Active("DinoLevels"));
  EXPECT_FALSE(Menu()->showingLevels);

  ASSERT_TRUE(Press("Dinosaurs"));
  ASSERT_TRUE(Press("DinoBack"));
  EXPECT_TRUE(Active("Menu"));
  EXPECT_FALSE(Active("DinoLevels"));
}

}  // namespace
