// The set-ups of the scenes played at night ("Level1", "Level2", "Level3"):
// a row per level key with the environment it sets and the objects it leaves
// active; the authored state kept with no key; and the night-vision control.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "level_setup_fixture.h"
#include "mission/level3_setup.h"
#include "mission/mission_controller.h"
#include "mission/level2_setup.h"
#include "mission/level1_setup.h"
#include "platform/gui/gui.h"
#include "platform/render/render.h"

namespace {

using namespace platform;
using game::DuckLevelController;
using game::Level_2_Controller;
using game::LevelController;
using game::NightLevelSetup;

// The ambient light expected after a night or a day row; a change to the colour a set-up writes
// must be made here too.
const Color kNightAmbient{0.074f, 0.073f, 0.073f, 1};
const Color kDayAmbient{0.64f, 0.665f, 0.687f, 1};

// A behaviour standing in for a camera's night-vision effect.
class Effect : public Behaviour {};

// Selects the expected sky, ambient light and main light together. Fog is a separate column
// because night alone does not decide it: the night rows of "Level1" and "Level2" keep it, those
// of "Level3" turn it off.
enum class Env { Night, Day };

// One row of the table: the key set to 1, the scene it is played in and what must hold one frame
// later. The names in active must follow the order of ActiveNames, numbered animals first and
// single objects last, because the two are compared as one string.
struct SetupCase {
  const char* scene;
  const char* key;
  Env env;
  bool fogAfter;  // the scenes are built with fog on
  const char* active;
};
// GoogleTest finds this by argument-dependent lookup when it prints a failing row, so it has to
// stay in the namespace of SetupCase.
void PrintTo(const SetupCase& c, std::ostream* os) { *os << c.scene << " " << c.key; }

// Builds one of three scenes' set-ups on a fresh test game and reads the outcome back from the
// render settings, the active objects and the last draw record. A test sets its level key, calls
// Build and then runs frames, in that order.
class NightSetupTest : public leveltest::LevelSetupTest {
 protected:
  // Render settings and gameover are static, so each test starts by writing them afresh. The
  // authored sky and the 0.3 grey differ from both the night and the day values, which lets a test
  // tell an untouched scene from one that was set up.
  void SetUp() override {
    day = Material::Create("Skybox", "DaySky");
    night = Material::Create("Skybox", "NightSky");
    authoredSky = Material::Create("Skybox", "AuthoredSky");
    RenderSettings::skybox = authoredSky;
    RenderSettings::ambientLight = Color(0.3f, 0.3f, 0.3f, 1);
    RenderSettings::fog = true;
    game::GUI_Controller::gameover = false;
  }
  // Fills the fields the three set-ups have in common. Both effects start disabled, so the first
  // press has something to turn on.
  void Common(NightLevelSetup& s) {
    s.mainlight = game.Create("Main Light");
    GameObject* view = game.Create("View");
    s.nightvision = view->AddComponent<Effect>();
    s.nightvision1 = view->AddComponent<Effect>();
    s.nightvision->SetEnabled(false);
    s.nightvision1->SetEnabled(false);
    // The style's name is what ButtonDrawn searches the draw record for; renaming it here alone
    // would make the button seem never drawn.
    s.nightstyle = GUIStyle("nightstyle");
    s.textstyle = GUIStyle("textstyle");
  }
  // Creates the set-up for the scene, with every object active. The component exists before its
  // fields are filled, so the tests rely on its work waiting for the frames they run after Build.
  // Any name other than "Level1" or "Level2" gets the duck set-up.
  NightLevelSetup* Build(const std::string& scene) {
    if (scene == "Level1") {
      auto* s = game.CreateWith<LevelController>("Setup");
      Common(*s);
      s->skyboxnight = night;
      s->skyboxday = day;
      Fill({&s->wolfnight1, &s->wolfnight2, &s->wolfnight3, &s->wolfnight4, &s->wolfnight5, &s->wolfnight6,
            &s->wolfnight7},
           "wolfnight", 1);
      Fill({&s->boar1, &s->boar2, &s->boar3, &s->boar4, &s->boar5, &s->boar6}, "boar", 1);
      // No "Level1" row lists the rocks, so each of them also checks that the rocks are switched
      // off.
      s->rocks = game.Create("rocks");
      return s;
    }
    if (scene == "Level2") {
      auto* s = game.CreateWith<Level_2_Controller>("Setup");
      Common(*s);
      // This set-up is given no day sky; all its rows in the table are night levels.
      s->skyboxnight = night;
      Fill({&s->Rabbit1, &s->Rabbit2, &s->Rabbit3, &s->Rabbit4, &s->Rabbit5, &s->Rabbit6, &s->Rabbit7, &s->Rabbit8},
           "Rabbit", 1);
      Fill({&s->Eagle1, &s->Eagle2, &s->Eagle3, &s->Eagle4, &s->Eagle5, &s->Eagle6, &s->Eagle7, &s->Eagle8, &s->Eagle9,
            &s->Eagle10},
           "Eagle", 1);
      return s;
    }
    auto* s = game.CreateWith<DuckLevelController>("Setup");
    Common(*s);
    s->skyboxnight = night;
    s->skyboxday = day;
    Fill({&s->Duck1, &s->Duck2, &s->Duck3, &s->Duck4, &s->Duck5, &s->Duck6, &s->Duck7, &s->Duck8, &s->Duck9, &s->Duck10,
          &s->Duck11, &s->Duck12},
         "Duck", 1);
    Fill({&s->Stag1, &s->Stag2, &s->Stag3, &s->Stag4, &s->Stag5, &s->Stag6, &s->Stag7}, "Stag", 1);
    // In the table the day rows keep DuckTree and the night rows StagTree, never both.
    s->DuckTree = game.Create("DuckTree");
    s->StagTree = game.Create("StagTree");
    return s;
  }
  // Asks for the objects of all three scenes at once. Names that belong to another scene are not
  // found and add nothing, so one function serves every row.
  static std::string ActiveNames() {
    std::string out = Active(
        {{"wolfnight", 1, 7}, {"boar", 1, 6}, {"Rabbit", 1, 8}, {"Eagle", 1, 10}, {"Duck", 1, 12}, {"Stag", 1, 7}});
    for (const char* single : {"rocks", "DuckTree", "StagTree"})
      if (GameObject::Find(single)) out += std::string(out.empty() ? "" : " ") + single;
    return out;
  }
  // Reads what the last frame drew, so a change shows here only after another frame has run.
  static bool LabelShown() { return LastDrawRecord().HasText(NightLevelSetup::kLabel); }
  // Null when the button was not drawn. The item belongs to the last draw record, so the tests
  // fetch it anew instead of keeping it across frames.
  static const DrawItem* ButtonDrawn() { return LastDrawRecord().FindNamed("nightstyle"); }
  // Taps the middle of the button, for instance (930, 296) for a 112 by 112 button at (874, 240),
  // then runs a frame so the tap is handled. A failed ASSERT_NE leaves only this helper, not the
  // test that called it.
  void Press() {
    const DrawItem* b = ButtonDrawn();
    ASSERT_NE(b, nullptr);
    game.Tap(b->rect.x + b->rect.width / 2, b->rect.y + b->rect.height / 2);
    game.Frames(1);
  }

  MaterialPtr day, night, authoredSky;
};

class NightSetupRows : public NightSetupTest, public ::testing::WithParamInterface<SetupCase> {};

// Compares the whole list of active names, so an animal left on by mistake fails a row just as a
// missing one does.
TEST_P(NightSetupRows, SetsTheEnvironmentAndExactlyTheLevelsObjects) {
  const SetupCase& c = GetParam();
  game.SetPref(c.key, 1);
  NightLevelSetup* setup = Build(c.scene);
  game.Frames(1);
  EXPECT_EQ(ActiveNames(), c.active);
  const bool isNight = c.env == Env::Night;
  EXPECT_EQ(RenderSettings::skybox, isNight ? night : day);
  EXPECT_EQ(RenderSettings::ambientLight, isNight ? kNightAmbient : kDayAmbient);
  // The main light is on by day and off by night, with no row departing from that.
  EXPECT_EQ(setup->mainlight->activeSelf(), !isNight);
  EXPECT_EQ(RenderSettings::fog, c.fogAfter);
}

constexpr Env N = Env::Night;
constexpr Env D = Env::Day;

// The level key alone becomes the test's name, so a key may appear only once in the table and must
// hold only letters, digits or underscores. The animals are not always a run from 1: Ducklevel5
// keeps Duck1 to Duck3 and Duck10 to Duck12.
INSTANTIATE_TEST_SUITE_P(
    Keys, NightSetupRows,
    ::testing::Values(
        SetupCase{"Level1", "Wolflevel3", N, true, "wolfnight1 wolfnight2"},
        SetupCase{"Level1", "Wolflevel4", N, true, "wolfnight1 wolfnight2 wolfnight3 wolfnight4"},
        SetupCase{"Level1", "Wolflevel6", N, true, "wolfnight1 wolfnight2 wolfnight3 wolfnight4 wolfnight5 wolfnight6"},
        SetupCase{"Level1", "Wolflevel8", N, true,
                  "wolfnight1 wolfnight2 wolfnight3 wolfnight4 wolfnight5 wolfnight6 wolfnight7"},
        SetupCase{"Level1", "Boarlevel3", N, true, "boar1 boar2 boar3"},
        SetupCase{"Level1", "Boarlevel5", N, true, "boar1 boar2 boar3 boar4"},
        SetupCase{"Level1", "Boarlevel6", N, true, "boar1 boar2 boar3 boar4 boar5"},
        SetupCase{"Level1", "Boarlevel7", N, true, "boar1 boar2 boar3 boar4 boar5 boar6"},
        SetupCase{"Level2", "RabbitLevel3", N, true, "Rabbit1 Rabbit2 Rabbit3"},
        SetupCase{"Level2", "RabbitLevel5", N, true, "Rabbit1 Rabbit2 Rabbit3 Rabbit6 Rabbit8"},
        SetupCase{"Level2", "RabbitLevel8", N, true, "Rabbit1 Rabbit2 Rabbit3 Rabbit4 Rabbit5 Rabbit6 Rabbit7 Rabbit8"},
        SetupCase{"Level2", "Eaglelevel5", N, true, "Eagle1 Eagle2 Eagle5 Eagle7 Eagle9"},
        SetupCase{"Level2", "Eaglelevel6", N, true, "Eagle2 Eagle3 Eagle5 Eagle6 Eagle7 Eagle9 Eagle10"},
        SetupCase{"Level2", "Eaglelevel8", N, true,
                  "Eagle1 Eagle2 Eagle3 Eagle4 Eagle5 Eagle6 Eagle7 Eagle8 Eagle9 Eagle10"},
        SetupCase{"Level3", "Ducklevel1", D, true, "Duck1 Duck2 Duck3 DuckTree"},
        SetupCase{"Level3", "Ducklevel2", D, true, "Duck1 Duck2 Duck3 Duck4 DuckTree"},
        SetupCase{"Level3", "Ducklevel3", D, true, "Duck1 Duck2 Duck3 Duck4 Duck5 Duck6 DuckTree"},
        SetupCase{"Level3", "Ducklevel4", N, false, "Duck1 Duck2 Duck3 Duck4 StagTree"},
        SetupCase{"Level3", "Ducklevel5", N, false, "Duck1 Duck2 Duck3 Duck10 Duck11 Duck12 StagTree"},
        SetupCase{"Level3", "Ducklevel6", D, true,
                  "Duck1 Duck2 Duck3 Duck4 Duck5 Duck6 Duck9 Duck10 Duck11 Duck12 DuckTree"},
        SetupCase{"Level3", "Ducklevel7", N, false, "Duck3 Duck4 Duck5 Duck6 Duck7 Duck8 Duck9 Duck10 StagTree"},
        SetupCase{"Level3", "Ducklevel8", N, false,
                  "Duck1 Duck2 Duck3 Duck4 Duck5 Duck6 Duck7 Duck8 Duck9 Duck10 Duck11 Duck12 StagTree"},
        SetupCase{"Level3", "Staglevel2", N, false, "Stag1 Stag2 Stag3 Stag4 StagTree"},
        SetupCase{"Level3", "Staglevel5", N, false, "Stag1 Stag2 Stag3 Stag4 Stag5 StagTree"},
        SetupCase{"Level3", "Staglevel8", N, false, "Stag1 Stag2 Stag3 Stag4 Stag5 Stag6 Stag7 StagTree"}),
    [](const auto& info) { return std::string(info.param.key); });

class NightSetupUntouched : public NightSetupTest, public ::testing::WithParamInterface<const char*> {};

// No key is set, so whatever changes between the two readings of the names would be the set-up's
// doing.
TEST_P(NightSetupUntouched, WithEveryKeyAtZeroTheSceneKeepsItsAuthoredState) {
  NightLevelSetup* setup = Build(GetParam());
  // Some objects authored off, the rest on: both stay as they are.
  for (const char* off : {"wolfnight2", "boar3", "Rabbit4", "Eagle1", "Duck5", "Stag2", "DuckTree"})
    if (GameObject* go = GameObject::Find(off)) go->SetActive(false);
  // Read after the objects above were switched off, so the comparison catches one turned back on
  // as well as one turned off.
  const std::string before = ActiveNames();
  game.Frames(2);
  EXPECT_EQ(ActiveNames(), before);
  EXPECT_EQ(RenderSettings::skybox, authoredSky);
  EXPECT_EQ(RenderSettings::ambientLight, Color(0.3f, 0.3f, 0.3f, 1));
  EXPECT_TRUE(setup->mainlight->activeSelf());
  EXPECT_TRUE(RenderSettings::fog);
  EXPECT_EQ(ButtonDrawn(), nullptr) << "no night level, no goggles";
}

INSTANTIATE_TEST_SUITE_P(Scenes, NightSetupUntouched, ::testing::Values("Level1", "Level2", "Level3"));

// Both keys belong to the duck chain. Ducklevel8 would have given all twelve ducks, StagTree and
// the night sky; the expected list lacks Duck7 and Duck8 and has DuckTree, which is Ducklevel6's
// row.
TEST_F(NightSetupTest, WithinAChainTheFirstKeyWinsAndALaterChainGoesLast) {
  game.SetPref("Ducklevel6", 1);  // day
  game.SetPref("Ducklevel8", 1);  // skipped: the duck chain already applied Ducklevel6
  Build("Level3");
  game.Frames(1);
  EXPECT_EQ(ActiveNames(), "Duck1 Duck2 Duck3 Duck4 Duck5 Duck6 Duck9 Duck10 Duck11 Duck12 DuckTree");
  EXPECT_EQ(RenderSettings::skybox, day);
}

TEST_F(NightSetupTest, TheGogglesButtonTogglesBothEffectsAndTheLabel) {
  game.SetPref("Wolflevel4", 1);
  NightLevelSetup* setup = Build("Level1");
  game.Frames(2);
  EXPECT_TRUE(LabelShown());
  ASSERT_NE(ButtonDrawn(), nullptr);
  // The button's left edge is 150 from the right of a screen 1024 wide, at 874.
  EXPECT_EQ(ButtonDrawn()->rect, Rect(1024 - 150, 240, 112, 112));
  Press();
  EXPECT_TRUE(setup->nightmode);
  EXPECT_TRUE(setup->nightvision->enabled());
  EXPECT_TRUE(setup->nightvision1->enabled());
  // Press has already run the frame that takes the tap; this one redraws, so the record shows the
  // new mode.
  game.Frames(1);
  EXPECT_FALSE(LabelShown());
  EXPECT_NE(ButtonDrawn(), nullptr) << "the button stays to turn them off";
  Press();
  EXPECT_FALSE(setup->nightmode);
  EXPECT_FALSE(setup->nightvision->enabled());
  EXPECT_FALSE(setup->nightvision1->enabled());
  game.Frames(1);
  EXPECT_TRUE(LabelShown());
}

// Through the goggles the animals' material is drawn brighter, and plain again
// once they come off or the level goes (the material outlives the scene).
TEST_F(NightSetupTest, TheGogglesBrightenTheAnimalsUntilTheyComeOffOrTheLevelEnds) {
  game.SetPref("Wolflevel4", 1);
  NightLevelSetup* setup = Build("Level1");
  MaterialPtr fur = Material::Create("Standard", "Fur");
  setup->brightened = {fur};
  game.Frames(2);
  Press();
  EXPECT_FLOAT_EQ(fur->color().g, setup->goggleGain);
  EXPECT_GT(setup->goggleGain, 1.0f);
  Press();
  EXPECT_FLOAT_EQ(fur->color().g, 1.0f);
  Press();
  Destroy(setup->gameObject());
  game.Frames(1);
  EXPECT_FLOAT_EQ(fur->color().g, 1.0f);
}

// The screen is twice 1024 by 768, so the place doubles from (874, 240) to (1748, 480). The size
// 232 by 310 is twice 116 by 155, against 112 by 112 for the button in the test above.
TEST_F(NightSetupTest, TheControlFollowsTheScreenAndOneBoarLevelHasATallerButton) {
  game.SetPref("Boarlevel6", 1);
  Build("Level1");
  Screen::width = 2048;
  Screen::height = 1536;
  game.Frames(2);
  ASSERT_NE(ButtonDrawn(), nullptr);
  EXPECT_EQ(ButtonDrawn()->rect, Rect(2 * (1024 - 150), 480, 232, 310));
  Screen::width = 1024;
  Screen::height = 768;
}

TEST_F(NightSetupTest, NothingIsDrawnWhilePlayIsHalted) {
  game.SetPref("Eaglelevel6", 1);
  Build("Level2");
  game.Frames(2);
  // Shows that this level does draw the button, so its absence below can only come from gameover.
  ASSERT_NE(ButtonDrawn(), nullptr);
  game::GUI_Controller::gameover = true;
  game.Frames(1);
  EXPECT_EQ(ButtonDrawn(), nullptr);
  EXPECT_FALSE(LabelShown());
}

// This key turns on the night-vision control but has no row of objects: everything Build created
// stays active and the authored sky remains, unlike the keys in the table.
TEST_F(NightSetupTest, TheCampaignsNightDuckLevelGetsTheGogglesButNoSetUp) {
  game.SetPref("Ducklevel1Night", 1);
  Build("Level3");
  const std::string before = ActiveNames();
  game.Frames(2);
  EXPECT_EQ(ActiveNames(), before);
  EXPECT_EQ(RenderSettings::skybox, authoredSky);
  EXPECT_NE(ButtonDrawn(), nullptr);
  EXPECT_TRUE(LabelShown());
}

}  // namespace
