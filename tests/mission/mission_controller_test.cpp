// The mission controller driven through its screens as a player would: the
// start panel, the clock, pause, the result screens and their reward.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

#include "kit/test_game.h"
#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "mission/player_health.h"
#include "mission/replay_desk.h"
#include "platform/core/game_object.h"
#include "platform/gui/draw_record.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "player/hunt_touch_controls.h"
#include "progress/campaign_progress.h"
#include "platform/audio/audio.h"
#include "scenes/rigs/mission_rig.h"

using namespace game;
using platform::LastDrawRecord;
using platform::Rect;

namespace {

constexpr float W = 1024, H = 728;
const Rect kStartButton = GUI_Controller::kStartButton;
const Rect kPauseButton{W - 120, 100, 108, 96};
const Rect kResumeButton{40, H - 270, 200, 64};

class MissionTest : public ::testing::Test {
 protected:
  // A level scene with the mission rig, entered as a level button would.
  void Enter(const char* scene, int index, int timeLimit, int target) {
    GUI_Controller::time_Limit = timeLimit;
    GUI_Controller::hint = "Hunt Two Stag's by sniper gun.";
    DragonCounter::totalanimals = target;
    game.LoadBuilder(scene, index, [](platform::Scene&) { BuildMissionRig(); });
    controller = platform::GameObject::Find("MissionController")->GetComponent<GUI_Controller>();
    game.Frames(1);
  }
  void Tap(const Rect& canvasRect) {
    auto p = testkit::TestGame::CanvasPoint(canvasRect, W, H);
    game.Tap(p.x, p.y);
    game.Frames(1);  // the press lands in the release pass; this pass shows its effect
  }
  // Start, then the half second until the clock runs.
  void PressStart() {
    Tap(kStartButton);
    game.Seconds(0.5);
  }
  std::string Shown(const char* styleName) {
    const platform::DrawItem* item = LastDrawRecord().FindNamed(styleName);
    return item ? item->text : "<none>";
  }
  testkit::TestGame game;
  GUI_Controller* controller = nullptr;
};

TEST_F(MissionTest, StartPanelShowsTheHintUntilStartIsPressed) {
  Enter("Level5", 5, 23, 2);
  EXPECT_TRUE(LastDrawRecord().HasText("Hunt Two Stag's by sniper gun."));
  EXPECT_TRUE(LastDrawRecord().HasText("Upgrade your weapon for better\nperformance."));
  EXPECT_FALSE(GUI_Controller::gameover) << "the world runs behind the panel";
  game.Seconds(3);
  EXPECT_TRUE(controller->start) << "nothing starts by itself";
  Tap(kStartButton);
  EXPECT_FALSE(LastDrawRecord().HasText("Hunt Two Stag's by sniper gun.")) << "the panel goes at once";
  // Pressed in the release frame; the clock starts 30 frames (0.5 s) after it.
  game.Frames(28);
  EXPECT_TRUE(controller->start);
  game.Frames(1);
  EXPECT_FALSE(controller->start);
}

TEST_F(MissionTest, ClockShowsTheLimitFirstAndFailsOnTheFrameItShowsZero) {
  Enter("Level5", 5, 23, 2);
  PressStart();
  ASSERT_EQ(Shown("mission.timer"), "23");
  const double started = controller->a;
  int frames = 0;
  while (!GUI_Controller::missionfailed && frames < 30 * 60) {
    game.Frames(1);
    ++frames;
    if (!GUI_Controller::missionfailed) {
      EXPECT_NE(Shown("mission.timer"), "0");
    }
  }
  ASSERT_TRUE(GUI_Controller::missionfailed);
  EXPECT_EQ(Shown("mission.timer"), "0");
  // The 23rd whole-second boundary after the clock started.
  EXPECT_EQ(static_cast<int>(std::floor(platform::Time::time)), started + 23);
  EXPECT_LT(platform::Time::time - (started + 23), 1.0 / 60 + 1e-9);
}

TEST_F(MissionTest, PausingConsumesNoMissionTime) {
  Enter("Level5", 5, 23, 2);
  PressStart();
  game.Seconds(2);
  std::string before = Shown("mission.timer");
  Tap(kPauseButton);
  ASSERT_TRUE(GUI_Controller::pause);
  EXPECT_TRUE(GUI_Controller::gameover);
  EXPECT_EQ(platform::Time::timeScale, 0.0f);
  EXPECT_EQ(LastDrawRecord().FindNamed("mission.pause"), nullptr) << "no Pause button while paused";
  game.Seconds(120);
  EXPECT_EQ(Shown("mission.timer"), before);
  Tap(kResumeButton);
  EXPECT_FALSE(GUI_Controller::pause);
  EXPECT_EQ(platform::Time::timeScale, 1.0f);
  EXPECT_EQ(Shown("mission.timer"), before);
}

// A desktop player's ways to the pause screen, each only while the mission runs.
TEST_F(MissionTest, EscapeStartAndLosingTheWindowFocusPauseARunningMission) {
  using platform::GamepadButton;
  auto& in = *platform::InputModule::Get();
  struct Way {
    const char* what;
    std::function<void()> press, release;
  };
  const Way ways[] = {
      {"Escape", [&] { in.KeyDown("escape"); }, [&] { in.KeyUp("escape"); }},
      {"the pad's Start", [&] { in.GamepadConnected(true), in.GamepadButtonDown(GamepadButton::Start); },
       [&] { in.GamepadButtonUp(GamepadButton::Start); }},
      {"focus lost", [] { platform::Application::SetFocused(false); }, [] { platform::Application::SetFocused(true); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    Enter("Level5", 5, 23, 2);
    // Behind the start panel nothing pauses: the clock has not started.
    way.press();
    game.Frames(1);
    way.release();
    game.Frames(1);
    EXPECT_FALSE(GUI_Controller::pause);
    PressStart();
    way.press();
    game.Frames(1);
    EXPECT_TRUE(GUI_Controller::pause);
    EXPECT_EQ(platform::Time::timeScale, 0.0f);
    EXPECT_NE(LastDrawRecord().FindNamed("mission.resume"), nullptr);
    way.release();
    game.Frames(1);
    EXPECT_TRUE(GUI_Controller::pause) << "the pause holds once the key is up or the focus is back";
    Tap(kResumeButton);
    EXPECT_FALSE(GUI_Controller::pause);
  }
  // Start on the pause screen plays on; after a result nothing pauses.
  in.GamepadButtonDown(GamepadButton::Start);
  game.Frames(1);
  in.GamepadButtonUp(GamepadButton::Start);
  game.Frames(1);
  ASSERT_TRUE(GUI_Controller::pause);
  in.GamepadButtonDown(GamepadButton::Start);
  game.Frames(1);
  in.GamepadButtonUp(GamepadButton::Start);
  game.Frames(1);
  EXPECT_FALSE(GUI_Controller::pause);
  EXPECT_EQ(platform::Time::timeScale, 1.0f);
  GUI_Controller::RaiseFailure(false);
  game.Frames(1);
  platform::Application::SetFocused(false);
  game.Frames(1);
  EXPECT_FALSE(GUI_Controller::pause);
  platform::Application::SetFocused(true);
}

TEST_F(MissionTest, ThePauseScreensSettingsTakeItsPlaceUntilBack) {
  Enter("Level5", 5, 23, 2);
  PressStart();
  Tap(kPauseButton);
  Tap({W / 2 - 100, H - 180, 200, 64});  // Settings on the pause screen
  EXPECT_TRUE(GUI_Controller::settingsOpen);
  EXPECT_EQ(LastDrawRecord().FindNamed("mission.resume"), nullptr);
  ASSERT_NE(LastDrawRecord().FindNamed("settings.back"), nullptr);
  const platform::Rect back = LastDrawRecord().FindNamed("settings.back")->rect;
  game.Tap(back.x + back.width / 2, back.y + back.height / 2);
  game.Frames(1);
  EXPECT_FALSE(GUI_Controller::settingsOpen);
  EXPECT_TRUE(GUI_Controller::pause);
  EXPECT_NE(LastDrawRecord().FindNamed("mission.resume"), nullptr);
  EXPECT_EQ(LastDrawRecord().FindNamed("settings.back"), nullptr);
}

TEST_F(MissionTest, TickingOnlyInTheLastSecondsWhileRunning) {
  game.SetPref("FX", 1);
  Enter("Level5", 5, 8, 2);
  PressStart();
  platform::GameObject* tick = controller->timeraudio.get();
  ASSERT_NE(tick, nullptr);
  int ticking = 0;
  for (int i = 0; i < 9 * 60; ++i) {
    game.Frames(1);
    if (GUI_Controller::missionfailed) break;  // the frame the clock shows 0 still ticks
    EXPECT_EQ(tick->activeSelf(), controller->timeCount >= 0 && controller->timeCount <= 4)
        << "timeCount " << controller->timeCount;
    ticking += tick->activeSelf();
  }
  EXPECT_EQ(ticking, 4 * 60) << "4, 3, 2 and 1 shown a second each";
  game.Frames(1);
  EXPECT_FALSE(tick->activeSelf()) << "silent once the mission is over";
}

TEST_F(MissionTest, SuccessPaysHeadKillAndTimeBonusOnce) {
  game.SetPref("Earnings", 1000);
  Enter("Level5", 5, 23, 3);
  PressStart();
  while (controller->timeCount > 12) game.Frames(1);
  DragonCounter::headshoots = 2;
  DragonCounter::bodyshoots = 1;
  game.Seconds(2.1);
  ASSERT_TRUE(GUI_Controller::missionsuccess);
  EXPECT_EQ(controller->headbonus, 100);
  EXPECT_EQ(controller->otherbonus, 25);
  EXPECT_EQ(controller->bonus, 120);
  EXPECT_EQ(controller->total, 245);
  EXPECT_EQ(game.Pref("Earnings"), 1245);
  EXPECT_FALSE(LastDrawRecord().HasText("1245")) << "the cash counts up as the board comes in";
  game.Seconds(1);
  EXPECT_TRUE(LastDrawRecord().HasText("245"));
  EXPECT_TRUE(LastDrawRecord().HasText("1245"));
  EXPECT_NE(LastDrawRecord().FindNamed("mission.completedtitle"), nullptr);
  game.Seconds(5);
  EXPECT_EQ(game.Pref("Earnings"), 1245) << "processed once however long the screen stays";
}

TEST_F(MissionTest, FailureByTimeOutPaysPlainKillsAndLeavesCashWhenNothingIsEarned) {
  struct Case {
    int kills;
    int cashBefore;
    int cashAfter;
  };
  // Cash near the 32-bit limit holds there instead of wrapping negative.
  for (Case c : {Case{3, 0, 150}, Case{0, 500, 500}, Case{3, INT_MAX - 20, INT_MAX}}) {
    game.SetPref("Earnings", c.cashBefore);
    Enter("Level5", 5, 3, 5);
    PressStart();
    DragonCounter::killedanimals = c.kills;
    game.Seconds(4);
    ASSERT_TRUE(GUI_Controller::missionfailed);
    EXPECT_EQ(controller->bonus, 0);
    EXPECT_EQ(controller->total, 50 * c.kills);
    EXPECT_EQ(game.Pref("Earnings"), c.cashAfter);
    EXPECT_NE(LastDrawRecord().FindNamed("mission.failedtitle"), nullptr);
  }
}

// The failure board counts the kills the HUD counts (a stag shot in the head
// is a kill too), pays for them, says why the mission was lost, and stays as
// it was paid when a bullet still in flight drops an animal afterwards.
TEST_F(MissionTest, FailureBoardAgreesWithTheHudAndSaysWhy) {
  struct Case {
    const char* what;
    int head, body, plain;
    bool killed;  // health gone; else the clock ran out
    const char* reason;
  };
  for (Case c : {Case{"stag head shot, out of time", 1, 0, 0, false, "Time is up"},
                 Case{"one of each, out of time", 1, 1, 1, false, "Time is up"},
                 Case{"wolf kill, then bitten", 0, 0, 1, true, "You were killed"}}) {
    SCOPED_TRACE(c.what);
    game.SetPref("Earnings", 0);
    Enter("Level5", 5, 3, 5);
    PressStart();
    DragonCounter::headshoots = c.head;
    DragonCounter::bodyshoots = c.body;
    DragonCounter::killedanimals = c.plain;
    if (c.killed) PlayerHealth::playerhealth = 0;
    game.Seconds(c.killed ? 0.2 : 4);
    ASSERT_TRUE(GUI_Controller::missionfailed);
    const int kills = c.head + c.body + c.plain;
    EXPECT_EQ(Shown("mission.count"), std::to_string(kills)) << "the HUD";
    EXPECT_EQ(controller->failureKills, kills) << "the board";
    EXPECT_EQ(controller->total, 50 * kills + controller->bonus);
    EXPECT_EQ(Shown("mission.failreason"), c.reason);
    // A late kill counts for nothing now: HUD and board keep the paid figures.
    DragonCounter::AddPlainKill("Stag9");
    game.Frames(2);
    EXPECT_EQ(Shown("mission.count"), std::to_string(kills));
    EXPECT_EQ(game.Pref("Earnings"), controller->total > 0 ? controller->total : 0);
  }
}

TEST_F(MissionTest, SuccessRaisesTheCompletionKeyOfTheLevelPlayed) {
  for (auto [before, after] : {std::pair{1, 3}, std::pair{5, 5}}) {
    game.SetPref("Staglevel2", 1);
    game.SetPref("StagLevelCompleted", before);
    Enter("Level3", 3, 25, 0);  // target 0: met at once, success two seconds later
    PressStart();
    game.Seconds(2);
    ASSERT_TRUE(GUI_Controller::missionsuccess);
    EXPECT_EQ(game.Pref("StagLevelCompleted"), after);
  }
}

TEST_F(MissionTest, CampaignWinPaysItsRewardOnceMovesTheMapOnAndNextGoesBackToTheMap) {
  game.SetPref("Earnings", 100);
  game.SetPref("LastLevel", 3);
  game.SetPref("Staglevel2", 1);
  game.SetPref("StagLevelCompleted", 1);
  progress::campaignLevelInPlay = 2;
  GUI_Controller::Reward = 400;
  Enter("Level3", 3, 25, 0);
  PressStart();
  game.Seconds(2);
  ASSERT_TRUE(GUI_Controller::missionsuccess);
  EXPECT_EQ(controller->campaignReward, 400);
  EXPECT_EQ(controller->total, controller->bonus + 400);
  EXPECT_EQ(game.Pref("Earnings"), 100 + controller->total);
  EXPECT_EQ(game.Pref("LastLevel"), 4) << "level 3 appears on the map";
  EXPECT_EQ(game.Pref("StagLevelCompleted"), 1) << "a campaign win leaves the tracks alone";
  EXPECT_TRUE(LastDrawRecord().HasText("400"));
  game.Seconds(3);
  EXPECT_EQ(game.Pref("Earnings"), 100 + controller->total) << "paid once";
  Tap({40, H - 80, 200, 64});
  game.Frames(2);
  EXPECT_EQ(platform::SceneManager::GetActiveScene().name, "CampaignMap");
}

TEST_F(MissionTest, NoRewardOnAFailureOrOnATrackLevel) {
  struct Case {
    int campaignLevel;
    bool win;
  } cases[] = {{5, false}, {0, true}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << (&c - cases));
    game.SetPref("Earnings", 0);
    game.SetPref("LastLevel", 0);
    progress::campaignLevelInPlay = c.campaignLevel;
    GUI_Controller::Reward = 900;  // as a campaign Play would have left it
    Enter("Level3", 3, c.win ? 25 : 2, c.win ? 0 : 3);
    PressStart();
    game.Seconds(3);
    ASSERT_TRUE(c.win ? GUI_Controller::missionsuccess : GUI_Controller::missionfailed);
    EXPECT_EQ(controller->campaignReward, 0);
    EXPECT_EQ(game.Pref("Earnings"), controller->total);
    EXPECT_EQ(controller->total, controller->bonus + 0) << c.campaignLevel << c.win;
    EXPECT_EQ(game.Pref("LastLevel"), 0);
  }
  progress::campaignLevelInPlay = 0;
}

TEST_F(MissionTest, SuccessWinsWhenBothFlagsRiseInOnePass) {
  Enter("Level5", 5, 23, 2);
  PressStart();
  GUI_Controller::missionsuccess = true;
  GUI_Controller::missionfailed = true;
  game.Frames(1);
  EXPECT_FALSE(GUI_Controller::missionfailed);
  EXPECT_NE(LastDrawRecord().FindNamed("mission.completedtitle"), nullptr);
  EXPECT_EQ(LastDrawRecord().FindNamed("mission.failedtitle"), nullptr);
}

TEST_F(MissionTest, UpgradeHintAfterTwoMissesGoneTwoSecondsLater) {
  Enter("Level5", 5, 23, 2);
  PressStart();
  FPSInputController::firecount = 1;
  game.Frames(1);
  EXPECT_EQ(LastDrawRecord().FindNamed("mission.upgradehint"), nullptr);
  FPSInputController::firecount = 2;
  game.Frames(1);
  EXPECT_NE(LastDrawRecord().FindNamed("mission.upgradehint"), nullptr);
  game.Seconds(2);
  EXPECT_EQ(FPSInputController::firecount, 0);
  EXPECT_EQ(LastDrawRecord().FindNamed("mission.upgradehint"), nullptr);
  // A miss made after the hint has gone is kept: one reset was due, not one per pass.
  game.Seconds(0.5);
  FPSInputController::firecount = 1;
  game.Seconds(2);
  EXPECT_EQ(FPSInputController::firecount, 1);
}

TEST_F(MissionTest, OneStagAndOneWolfDoNotMeetATargetOfTwo) {
  Enter("Level5", 5, 10, 2);
  PressStart();
  DragonCounter::headshoots = 1;
  DragonCounter::killedanimals = 1;
  game.Seconds(3);
  EXPECT_FALSE(GUI_Controller::missionsuccess);
  EXPECT_FALSE(GUI_Controller::timerstop);
  EXPECT_EQ(Shown("mission.count"), "2") << "the HUD shows the sum of every kill";
  game.Seconds(8);
  EXPECT_TRUE(GUI_Controller::missionfailed) << "the clock ends it";
}

TEST_F(MissionTest, HealthAtZeroKeepsTheFailureEvenWhenTheSuccessFiresLater) {
  game.SetPref("Earnings", 0);
  Enter("Level5", 5, 23, 1);
  PressStart();
  DragonCounter::headshoots = 1;    // success is due two seconds from now
  PlayerHealth::playerhealth = -1;  // a bite one frame past zero
  game.Seconds(3);
  EXPECT_TRUE(GUI_Controller::missionfailed);
  EXPECT_FALSE(GUI_Controller::missionsuccess);
  EXPECT_NE(LastDrawRecord().FindNamed("mission.failedtitle"), nullptr);
  EXPECT_TRUE(LastDrawRecord().HasText("0 / 100")) << LastDrawRecord().Describe();
  EXPECT_EQ(PlayerHealth::playerhealth, -1) << "only the display is held at 0";
}

TEST_F(MissionTest, PausingDelaysTheSuccessByThePause) {
  Enter("Level5", 5, 23, 1);
  PressStart();
  DragonCounter::headshoots = 1;
  game.Seconds(1);
  Tap(kPauseButton);
  game.Seconds(10);
  EXPECT_FALSE(GUI_Controller::missionsuccess);
  Tap(kResumeButton);
  game.Seconds(1.1);
  EXPECT_TRUE(GUI_Controller::missionsuccess);
}

TEST_F(MissionTest, RetryKeepsTheMissionAndResetsProgress) {
  ASSERT_TRUE(platform::SceneManager::Replace("Level5", [](platform::Scene&) { BuildMissionRig(); }));
  Enter("Level5", 5, 23, 2);
  PressStart();
  DragonCounter::killedanimals = 1;
  PlayerHealth::playerhealth = 40;
  Tap(kPauseButton);
  Tap({W / 2 - 100, H - 270, 200, 64});  // Retry on the pause screen
  ASSERT_EQ(platform::SceneManager::GetActiveScene().name, "Level5");
  EXPECT_EQ(GUI_Controller::time_Limit, 23);
  EXPECT_EQ(DragonCounter::totalanimals, 2);
  EXPECT_EQ(GUI_Controller::hint, "Hunt Two Stag's by sniper gun.");
  EXPECT_EQ(DragonCounter::killedanimals, 0);
  EXPECT_EQ(PlayerHealth::playerhealth, 100);
  EXPECT_EQ(platform::Time::timeScale, 1.0f);
  EXPECT_FALSE(GUI_Controller::pause);
  EXPECT_TRUE(LastDrawRecord().HasText("Hunt Two Stag's by sniper gun."));
}

// A processed result is final. The cases: two kills counted on the frame the
// clock reaches 0 (the kill counter runs after the clock in a frame), and a
// level entered with no limit and no target, whose due success comes after the
// clock has already failed it.
TEST_F(MissionTest, AProcessedFailureStaysWhenASuccessArrivesLater) {
  struct Case {
    const char* what;
    int limit, target;
    bool killOnTheZeroFrame;
  };
  for (Case c : {Case{"kill on the zero frame", 3, 2, true}, Case{"no limit, no target", 0, 0, false}}) {
    SCOPED_TRACE(c.what);
    game.SetPref("Earnings", 0);
    game.SetPref("Staglevel3", 1);
    game.SetPref("StagLevelCompleted", 0);
    Enter("Level5", 11, c.limit, c.target);
    Tap(kStartButton);
    if (c.killOnTheZeroFrame) {
      game.Seconds(0.5);
      const int zero = controller->a + c.limit;
      // Up to the last frame before the clock shows 0.
      while (std::floor(platform::Time::time + 1.0 / 60) < zero) game.Frames(1);
      ASSERT_FALSE(GUI_Controller::missionfailed);
      DragonCounter::headshoots = 2;
    }
    game.Frames(1);
    game.Seconds(0.5);
    ASSERT_TRUE(GUI_Controller::missionfailed);
    ASSERT_NE(LastDrawRecord().FindNamed("mission.failedtitle"), nullptr);
    game.Seconds(3);  // past the kill counter's two seconds
    EXPECT_FALSE(GUI_Controller::missionsuccess);
    EXPECT_TRUE(GUI_Controller::missionfailed);
    EXPECT_NE(LastDrawRecord().FindNamed("mission.failedtitle"), nullptr);
    EXPECT_EQ(LastDrawRecord().FindNamed("mission.completedtitle"), nullptr);
    EXPECT_EQ(LastDrawRecord().FindNamed("mission.next"), nullptr) << "no Next from a lost mission";
    EXPECT_EQ(game.Pref("StagLevelCompleted"), 0);
  }
}

TEST_F(MissionTest, AProcessedSuccessStaysWhenTheFlagsAreWrittenLater) {
  Enter("Level5", 11, 23, 0);
  PressStart();
  game.Seconds(2.1);
  ASSERT_NE(LastDrawRecord().FindNamed("mission.completedtitle"), nullptr);
  PlayerHealth::playerhealth = 0;
  GUI_Controller::missionfailed = true;
  game.Seconds(1);
  EXPECT_TRUE(GUI_Controller::missionsuccess);
  EXPECT_FALSE(GUI_Controller::missionfailed);
  EXPECT_NE(LastDrawRecord().FindNamed("mission.completedtitle"), nullptr);
  EXPECT_EQ(LastDrawRecord().FindNamed("mission.failedtitle"), nullptr);
}

TEST_F(MissionTest, ResultSoundsAndClicksOnlyWithEffectsOn) {
  for (int fx : {1, 0}) {
    game.SetPref("FX", fx);
    Enter("Level5", 5, 23, 0);
    auto* source = controller->GetComponent<platform::AudioSource>();
    ASSERT_NE(source, nullptr);
    PressStart();
    Tap(kPauseButton);
    bool clicked = false;
    for (const auto& v : source->oneShots()) clicked |= v.clip == controller->btnaudio;
    Tap(kResumeButton);
    game.Seconds(2);
    ASSERT_TRUE(GUI_Controller::missionsuccess);
    game.Frames(10);  // ten more passes of the success screen
    int jingles = 0;
    for (const auto& v : source->oneShots()) jingles += v.clip == controller->completesound;
    EXPECT_EQ(clicked, fx == 1) << "FX " << fx;
    EXPECT_EQ(jingles, fx == 1 ? 1 : 0) << "FX " << fx << ": played once, not on every pass";
    ASSERT_NE(controller->completesound, nullptr);
  }
}

}  // namespace

namespace {

TEST_F(MissionTest, ReplayIsOfferedOnlyForAFilmedKillAndHidesTheScreensWhileItPlays) {
  Enter("Level5", 5, 23, 1);
  PressStart();
  DragonCounter::headshoots = 1;
  game.Seconds(2.1);
  ASSERT_TRUE(GUI_Controller::missionsuccess);
  EXPECT_NE(LastDrawRecord().FindNamed("mission.completedtitle"), nullptr);
  EXPECT_EQ(LastDrawRecord().FindNamed("mission.replay"), nullptr) << "a mission without a filmed kill offers none";

  game::record::KillReplay shot;
  shot.species = "Stag";
  shot.distance = 63.6f;
  shot.frames.resize(3);
  ReplayDesk::lastKill = shot;
  game.Frames(1);
  EXPECT_NE(LastDrawRecord().FindNamed("mission.replay"), nullptr);

  // While it plays, its caption and Skip alone; the figures are the same after.
  const int total = controller->total, earn = controller->earn;
  ReplayDesk::playing = true;
  game.Frames(1);
  EXPECT_EQ(LastDrawRecord().FindNamed("mission.completedtitle"), nullptr);
  EXPECT_TRUE(LastDrawRecord().HasText("REPLAY   Stag   64 m"));
  EXPECT_NE(LastDrawRecord().FindNamed("mission.skipreplay"), nullptr);
  ReplayDesk::playing = false;
  game.Frames(1);
  EXPECT_NE(LastDrawRecord().FindNamed("mission.completedtitle"), nullptr);
  EXPECT_EQ(controller->total, total);
  EXPECT_EQ(controller->earn, earn);

  // A new mission forgets the last one's shot.
  Enter("Level5", 5, 23, 1);
  EXPECT_FALSE(ReplayDesk::lastKill.has_value());
}

}  // namespace
