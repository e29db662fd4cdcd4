// The other menu forms, on small hand-made fixtures: the GUI menu with its
// sliding buttons and exit dialog, the picture buttons and the loading
// picture, the advert-showing button menu, the third menu's handlers and the
// paged level chooser.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/test_game.h"
#include "menus/paged_level_chooser.h"
#include "menus/links.h"
#include "menus/loading_image.h"
#include "menus/shop_entry_menu.h"
#include "menus/main_menu_screen.h"
#include "menus/start_back_quit_menu.h"
#include "menus/main_menu_picture_buttons.h"
#include "platform/audio/audio.h"
#include "platform/core/time.h"
#include "platform/gui/draw_record.h"
#include "platform/input/input.h"
#include "platform/services/adverts.h"
#include "platform/services/services.h"
#include "scenes/game_setup.h"

namespace {

using namespace platform;
using namespace game;

TexturePtr Pic(const std::string& name) { return std::make_shared<Texture>(name, 4, 4); }

class MenuFormsTest : public ::testing::Test {
 public:
  // Public, like Click, because MakeMenuScript is a free function outside the fixture. The one
  // name goes to both the style and its picture.
  static GUIStyle Named(const char* name) {
    GUIStyle s(name);
    s.normal.background = Pic(name);
    return s;
  }
  // 4410 samples at 44100 a second make a clip of 0.1 s.
  static AudioClipPtr Click() { return AudioClip::Create("click", std::vector<float>(4410, 0.1f), 44100); }

 protected:
  void SetUp() override { InstallGame(); }
  static std::string Current() { return SceneManager::GetActiveScene().name; }
  // Press and release each get a frame of their own, so the menu sees the key go down and the next
  // press starts from a released key.
  void Escape() {
    InputModule::Get()->KeyDown(KeyCode::Escape);
    game.Frames(1);
    InputModule::Get()->KeyUp(KeyCode::Escape);
    game.Frames(1);
  }
  bool Press(std::string_view name) {
    auto at = FindPressTarget(name);
    // A missing control records a failure and returns false without tapping, so callers can stop
    // with ASSERT_TRUE.
    EXPECT_TRUE(at.has_value()) << name;
    if (at) game.Tap(at->x, at->y);
    return at.has_value();
  }

  testkit::TestGame game;
};

MenuScript* MakeMenuScript() {
  GameObject* go = GameObject::Create("MenuScript");
  go->AddComponent<AudioSource>();
  // The script's start-up work happens inside AddComponent, before the styles and the click below
  // are filled in, so that work can't depend on them.
  auto* m = go->AddComponent<MenuScript>();
  m->playstyle = MenuFormsTest::Named("play");
  m->ratestyle = MenuFormsTest::Named("rate");
  m->morestyle = MenuFormsTest::Named("more");
  m->yesstyle = MenuFormsTest::Named("yes");
  m->nostyle = MenuFormsTest::Named("no");
  m->btnaudio = MenuFormsTest::Click();
  return m;
}

TEST_F(MenuFormsTest, MenuScriptSlidesInThenTheBackKeySwapsInTheExitDialog) {
  // Both values start opposite to what is expected, so the checks right after creation show that
  // adding the script reset them, before any frame has run.
  Time::timeScale = 0;
  MenuScript::gamestart = true;
  MenuScript* m = MakeMenuScript();
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_FALSE(MenuScript::gamestart);
  game.Frames(1);
  EXPECT_EQ(game.Pref("Music"), 1);
  EXPECT_EQ(game.Pref("FX"), 1);
  // Play slides in over 342 / 400 s; Rate follows, then More.
  game.Seconds(0.5);
  // At 400 a second, half a second brings Play to about 200. The bound of 150 leaves room for
  // frame steps, and Rate must still be waiting because Play has not reached 342.
  EXPECT_GT(m->Buttonplay, 150);
  EXPECT_FALSE(m->btnratestate);
  game.Seconds(1.5);
  // Two seconds in, Play rests at exactly 342 and does not overshoot, which is what lets the later
  // buttons start.
  EXPECT_EQ(m->Buttonplay, 342);
  EXPECT_EQ(m->logoanimation, 10);
  EXPECT_TRUE(m->btnratestate);
  EXPECT_TRUE(m->btnmorestate);
  EXPECT_GT(m->Buttonmore, 0);
  EXPECT_NE(LastDrawRecord().FindNamed("more"), nullptr);

  Escape();
  EXPECT_TRUE(m->exitdialogue);
  // The dialog takes the place of the sliding buttons, so Play must be missing from the record,
  // not merely covered.
  EXPECT_EQ(LastDrawRecord().FindNamed("play"), nullptr);
  EXPECT_NE(LastDrawRecord().FindNamed("yes"), nullptr);
  // Yes opens an address and No is the answer that quits.
  ASSERT_TRUE(Press("yes"));
  EXPECT_EQ(testkit::TestGame::openedUrls, std::vector<std::string>{LinkAddress(Link::GameStore)});
  EXPECT_TRUE(m->exitdialogue) << "Yes leaves the dialog up";
  ASSERT_TRUE(Press("no"));
  EXPECT_TRUE(Application::IsQuitRequested());
  // The quit request outlives this test, so it is cleared before another test reads it.
  Application::ClearQuit();
}

TEST_F(MenuFormsTest, MenuScriptPlayWaitsForItsClickOnlyWithEffectsOn) {
  // The menu turns a 0 into 1, so "off" is any other value here.
  for (int fx : {1, 2}) {
    SCOPED_TRACE(fx);
    // A new scene for each pass gives a new script, so the slide begins again from its start.
    game.LoadBuilder("Menu", 0, [](platform::Scene&) { MakeMenuScript(); });
    game.SetPref("FX", fx);
    // Play needs 342 / 400 = 0.855 s to arrive, so after 1.5 s it is at rest where the tap is
    // aimed.
    game.Seconds(1.5);
    ASSERT_TRUE(Press("play"));
    if (fx == 1) {
      // With FX at 1 the scene changes only after a wait of up to 1.1 s. With 2 the check below
      // must already hold straight after the tap.
      EXPECT_EQ(Current(), "Menu");
      game.Seconds(1.1);
    }
    EXPECT_EQ(Current(), "LevelSelection");
  }
}

TEST_F(MenuFormsTest, PictureButtonsSwapPicturesClickWithFxAndLoad) {
  struct Case {
    const char* name;
    const char* scene;  // null: only clicks
  };
  const std::vector<Case> cases = {{"PlayButton", "AnimalSelection"},
                                   {"WeaponButton", "GunSelection"},
                                   {"SettingButton", nullptr},
                                   {"MoreButton", nullptr},
                                   {"RateButton", nullptr}};
  for (int fx : {1, 0}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " fx " + std::to_string(fx));
      TextureButton* button = nullptr;
      game.LoadBuilder("Menu", 0, [&](platform::Scene&) {
        GameObject* go = GameObject::Create(c.name);
        go->AddComponent<ScreenPicture>(nullptr, Rect{100, 100, 200, 100});
        go->AddComponent<AudioSource>();
        const std::string n = c.name;
        // The conditional operator needs one common type, and pointers to sibling button classes
        // have none. The cast in the MoreButton arm makes the innermost pair TextureButton*, and
        // the outer arms convert to that.
        button = n == "PlayButton"      ? static_cast<TextureButton*>(go->AddComponent<PlayButton>())
                 : n == "WeaponButton"  ? go->AddComponent<WeaponButton>()
                 : n == "SettingButton" ? go->AddComponent<SettingButton>()
                 : n == "MoreButton"    ? static_cast<TextureButton*>(go->AddComponent<MoreButton>())
                                        : go->AddComponent<RateButton>();
        button->normalTexture = Pic("normal");
        button->hoverTexture = Pic("hover");
        button->btnClick = Click();
        GameObject::Create("Loading")->AddComponent<ScreenPicture>(Pic("loading"), Rect{0, 0, 10, 10});
        GameObject::Find("Loading")->AddComponent<LoadingImage>();
      });
      // Written after the build, because creating a PlayButton sets FX to 1 and would undo an
      // earlier 0.
      game.SetPref("FX", fx);
      game.SetPref("soundfx", 1 - fx);  // the switch nothing writes has no say
      game.Frames(1);
      auto* picture = button->GetComponent<ScreenPicture>();
      EXPECT_EQ(picture->texture->name(), "normal");
      EXPECT_FALSE(GameObject::Find("Loading")->GetComponent<ScreenPicture>()->enabled());
      // The centre of the picture: 100 + 200 / 2 across and 100 + 100 / 2 down.
      InputModule::Get()->TouchDown(1, 200, 150);
      game.Frames(1);
      // The press acts as the pointer goes down; a loading button's scene is gone by the next frame.
      if (c.scene) {
        EXPECT_EQ(Current(), c.scene);
        EXPECT_TRUE(LoadingImage::loadingstart);
      } else {
        // The Menu scene is still alive on this branch, so the button and picture pointers may be
        // used. After a loading press they would point into a scene that is gone.
        EXPECT_EQ(Current(), "Menu");
        EXPECT_EQ(picture->texture->name(), "hover");
        // The hover picture appears with effects on or off; the FX switch decides just the sound.
        EXPECT_EQ(button->GetComponent<AudioSource>()->oneShots().size(), fx == 1 ? 1u : 0u);
        EXPECT_FALSE(LoadingImage::loadingstart);
      }
      // The finger is lifted before the next case, which would otherwise begin with a touch
      // already held.
      InputModule::Get()->TouchUp(1, 200, 150);
      game.Frames(1);
    }
  }
}

TEST_F(MenuFormsTest, LoadingPictureShowsTheFrameAfterAPlayPress) {
  game.LoadBuilder("Menu", 0, [](platform::Scene&) {
    GameObject* go = GameObject::Create("Loading");
    go->AddComponent<ScreenPicture>(Pic("loading"), Rect{0, 0, 10, 10});
    go->AddComponent<LoadingImage>();
  });
  // Raised by hand to stand for a press in the scene being left. Building the second picture has
  // to lower it again, or the new scene would open with its loading picture showing.
  LoadingImage::loadingstart = true;
  game.LoadBuilder("Menu", 0, [](platform::Scene&) {
    GameObject* go = GameObject::Create("Loading");
    go->AddComponent<ScreenPicture>(Pic("loading"), Rect{0, 0, 10, 10});
    go->AddComponent<LoadingImage>();
  });
  EXPECT_FALSE(LoadingImage::loadingstart) << "each new picture starts hidden";
  auto* picture = GameObject::Find("Loading")->GetComponent<ScreenPicture>();
  game.Frames(1);
  EXPECT_FALSE(picture->enabled());
  LoadingImage::loadingstart = true;
  game.Frames(1);
  EXPECT_TRUE(picture->enabled());
}

TEST_F(MenuFormsTest, PlayButtonTurnsEffectsOnAndTimeBackOn) {
  game.SetPref("FX", 0);
  Time::timeScale = 0;
  GameObject* go = GameObject::Create("PlayButton");
  go->AddComponent<ScreenPicture>();
  go->AddComponent<PlayButton>();
  // No frame has run, so both changes come from adding the component. A stored 0 for FX does not
  // survive it.
  EXPECT_EQ(game.Pref("FX"), 1);
  EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(MenuFormsTest, ButtonMenuShowsAnAdvertOnEveryLoadOfItsScene) {
  // The count is static and may already be above zero from other tests, so it is compared with its
  // starting value.
  const int before = Adverts::interstitialsShown;
  for (int load = 1; load <= 2; ++load) {
    game.LoadBuilder("Menu", 0, [](platform::Scene&) { GameObject::Create("Mainmenu")->AddComponent<Mainmenu>(); });
    // Three frames pass but the count may rise by one per load, which catches an advert shown per
    // frame.
    game.Frames(3);
    EXPECT_EQ(Adverts::interstitialsShown, before + load);
  }
  Mainmenu* m = GameObject::Find("Mainmenu")->GetComponent<Mainmenu>();
  m->policy();
  m->btnMore();
  m->rateUsYes();
  // Addresses are recorded in the order of the calls, so this also checks which handler opens
  // which link.
  EXPECT_EQ(testkit::TestGame::openedUrls,
            (std::vector<std::string>{LinkAddress(Link::PrivacyPolicy), LinkAddress(Link::DeveloperPage),
                                      LinkAddress(Link::RateStore)}));
  m->play();
  game.Frames(1);
  EXPECT_EQ(Current(), "GunSelection");
}

TEST_F(MenuFormsTest, ThirdMenuQuitsOnEscapeAndStartsWithTimeRunning) {
  auto* notify = game.CreateWith<OnMenuNotify>("OnMenuNotify");
  game.Frames(1);
  EXPECT_FALSE(Application::IsQuitRequested());
  // The clock is stopped again so that PlayGame itself has to restart it.
  Time::timeScale = 0;
  notify->PlayGame();
  EXPECT_EQ(Time::timeScale, 1.0f);
  Escape();
  EXPECT_TRUE(Application::IsQuitRequested());
  Application::ClearQuit();
}

// The paged chooser: which slots are open pictures and which are locks.
class LevelSelectTest : public MenuFormsTest {
 protected:
  levelselect* Make() {
    auto* s = game.CreateWith<levelselect>("levelselect");
    // Slot i takes its picture from index i - 1, and eight pictures fill two pages of four.
    for (int i = 1; i <= 8; ++i) s->level.push_back(Pic("level" + std::to_string(i)));
    s->locked = Pic("locked");
    s->NextButton = Named("next");
    s->homestyle = Named("home");
    return s;
  }
  // Slots are buttons without a style name, which sets them apart from "next" and "home". Their
  // texture name tells an open level from a lock.
  static std::string Slots() {
    std::string out;
    for (const DrawItem& item : LastDrawRecord().items)
      if (item.kind == DrawKind::Button && item.styleName.empty()) out += (out.empty() ? "" : " ") + item.textureName;
    return out;
  }
};

TEST_F(LevelSelectTest, PagesFollowLastLevel) {
  struct Case {
    int lastLevel;
    const char* page1;
    const char* page2;
  };
  // A slot is open up to LastLevel, and level 1 is open even at 0. With 6, page 2 holds levels 5
  // to 8, so two are open and two locked.
  for (const Case& c : std::vector<Case>{{0, "level1 locked locked locked", "locked locked locked locked"},
                                         {6, "level1 level2 level3 level4", "level5 level6 locked locked"}}) {
    SCOPED_TRACE(c.lastLevel);
    // An empty scene removes the chooser of the previous case, so its slots can't mix into the
    // record.
    game.LoadBuilder("Chooser", 0, [](platform::Scene&) {});
    game.SetPref("LastLevel", c.lastLevel);
    levelselect* s = Make();
    game.Frames(1);
    EXPECT_TRUE(LastDrawRecord().HasText("SELECT LEVEL"));
    EXPECT_EQ(Slots(), c.page1);
    ASSERT_TRUE(Press("next"));
    // Slots reads the last drawn frame, so the new page has to be drawn before it is compared.
    game.Frames(1);
    EXPECT_EQ(s->no, 2);
    EXPECT_EQ(Slots(), c.page2);
    ASSERT_TRUE(Press("next"));
    game.Frames(1);
    EXPECT_EQ(Slots(), "") << "from page 3 on no slots are drawn";
  }
}

TEST_F(LevelSelectTest, AnOpenSlotLoadsItsBuildIndex) {
  game.SetPref("LastLevel", 6);
  Make();
  game.Frames(1);
  ASSERT_TRUE(Press("next"));
  game.Frames(1);
  ASSERT_TRUE(Press("level6"));
  // Level 6 is the second slot on page 2, so an index of 6 shows that the level number is used and
  // not the place on the page.
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 6);
}

}  // namespace
