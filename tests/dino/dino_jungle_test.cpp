// The dinosaur missions played in "DinoJungle" as built: hits are delivered
// to the dinosaurs' zones the way a bullet delivers them, and the mission
// controller, the dinosaurs and the saved keys are watched.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "dino/jeep_patrol.h"
#include "dino/dino_missions.h"
#include "dino/flying_dino.h"
#include "dino/dino_mission_controller.h"
#include "dino/kill_camera.h"
#include "dino/walking_dino.h"
#include "dino/wheel_spin.h"
#include "kit/test_game.h"
#include "mission/mission_controller.h"
#include "platform/anim/anim.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/gui/draw_record.h"
#include "platform/nav/nav.h"
#include "platform/physics/physics.h"
#include "player/hunt_touch_controls.h"
#include "player/rifle.h"
#include "player/hit_body.h"
#include "player/hit_head.h"
#include "scenes/game_setup.h"

#include <functional>

#include "platform/input/input.h"

namespace {

using namespace platform;
using namespace game;

// The point tapped to fire, (943, 667), measured on a screen of 1024 by 768.
constexpr float kFireX = 1024 - 141 + 60, kFireY = 768 - 171 + 70;

class DinoJungleTest : public ::testing::Test {
 protected:
  void SetUp() override {}

  // Entered as the dinosaur panel's level button would.
  void Enter(int mission) {
    // A player past his first hunt: no tips hold the clock (first_hunt_coach_dino has them).
    game.SetPref("CoachDone", 1);
    game.SetPref("level2", mission);
    ASSERT_TRUE(game.Load("DinoJungle"));
    controller = GameplayController::Find();
    ASSERT_NE(controller, nullptr);
    game.Frames(2);
  }
  static GameObject* Dino(int mission, int i) {
    return GameObject::Find("Dino" + std::to_string(mission) + "_" + std::to_string(i));
  }
  static void BodyHit(GameObject* dino) { dino->GetComponent<Hit_Body>()->OnHit(RaycastHit{}, nullptr); }
  static void HeadHit(GameObject* dino) { dino->GetComponentInChildren<Hit_Head>(true)->OnHit(RaycastHit{}, nullptr); }
  static bool Bool(GameObject* dino, const char* name) { return dino->GetComponent<Animator>()->GetBool(name); }
  // Frames until the slow motion of every hit so far is over (a second of game
  // time at a tenth of the speed: about ten seconds).
  void UntilFullSpeed() {
    for (int i = 0; i < 60 * 30 && (KillCamera::holds() > 0 || Time::timeScale < 0.99f); ++i) game.Frames(1);
    ASSERT_EQ(KillCamera::holds(), 0);
  }
  template <class F>
  bool FramesUntil(F done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) game.Frames(1);
    return done();
  }
  bool Shown(const char* name) {
    GameObject* go = GameObject::Find(name);
    return go && go->activeInHierarchy();
  }

  testkit::TestGame game;
  GameplayController* controller = nullptr;
};

TEST_F(DinoJungleTest, FreshStorePlaysMissionOneWithItsLayoutOnly) {
  Enter(0);  // never chosen: a fresh store
  EXPECT_EQ(controller->level2, 1);
  EXPECT_EQ(controller->animalCounter->text, "0/2");
  EXPECT_EQ(controller->timerText->text, "39");  // 40 s less the first frames
  EXPECT_EQ(controller->DialogText->text, std::string(dino::FindDinoMission(1)->instruction));
  ASSERT_EQ(controller->levels.size(), 20u);
  for (int m = 1; m <= 20; ++m) {
    SCOPED_TRACE(m);
    GameObject* layout = controller->levels[m - 1].get();
    ASSERT_NE(layout, nullptr);
    // Of the twenty layouts only the first may be active. The counts below pass true to include
    // inactive children, without which the other nineteen layouts would seem empty.
    EXPECT_EQ(layout->activeSelf(), m == 1);
    // Each layout holds exactly the dinosaurs its mission asks for.
    const int walkers = static_cast<int>(layout->GetComponentsInChildren<Patrol>(true).size());
    const int flyers = static_cast<int>(layout->GetComponentsInChildren<FlyingDino>(true).size());
    EXPECT_EQ(walkers + flyers, dino::FindDinoMission(m)->animals);
    EXPECT_EQ(layout->GetComponentsInChildren<CarPatrol>(true).size(), dino::IsCarChaseMission(m) ? 1u : 0u);
  }
  // The equipped rifle is the object tagged "Gun".
  GameObject* gun = GameObject::FindWithTag("Gun");
  ASSERT_NE(gun, nullptr);
  EXPECT_NE(gun->GetComponent<Gun>(), nullptr);
}

TEST_F(DinoJungleTest, EscapeStartAndFocusLossPauseTheHuntAndStartOrBResume) {
  Enter(1);
  auto& in = *InputModule::Get();
  // Down and up fall in separate frames, so the game sees a full press each time. Without the
  // release, the second Start press would not be a new one and could not resume.
  auto press = [&](std::function<void()> down, std::function<void()> up) {
    down();
    game.Frames(1);
    up();
    game.Frames(1);
  };
  press([&] { in.KeyDown("escape"); }, [&] { in.KeyUp("escape"); });
  EXPECT_TRUE(Shown("pausePanel"));
  EXPECT_EQ(Time::timeScale, 0.0f);
  // B is the pause panel's way back: Resume.
  in.GamepadConnected(true);
  press([&] { in.GamepadButtonDown(GamepadButton::B); }, [&] { in.GamepadButtonUp(GamepadButton::B); });
  EXPECT_FALSE(Shown("pausePanel"));
  EXPECT_EQ(Time::timeScale, 1.0f);
  press([&] { in.GamepadButtonDown(GamepadButton::Start); }, [&] { in.GamepadButtonUp(GamepadButton::Start); });
  EXPECT_TRUE(Shown("pausePanel"));
  press([&] { in.GamepadButtonDown(GamepadButton::Start); }, [&] { in.GamepadButtonUp(GamepadButton::Start); });
  EXPECT_FALSE(Shown("pausePanel"));
  // Focus is lost for a frame and then given back, and the pause must outlast its return: the
  // player resumes by hand.
  press([] { Application::SetFocused(false); }, [] { Application::SetFocused(true); });
  EXPECT_TRUE(Shown("pausePanel"));
  EXPECT_EQ(Time::timeScale, 0.0f);
}

TEST_F(DinoJungleTest, TheInstructionStaysShownThroughTheMission) {
  Enter(4);  // flying dinosaurs only: none walks up to end the mission early
  const std::string instruction(dino::FindDinoMission(4)->instruction);
  for (double at : {1.0, 13.0, 25.0}) {
    game.Seconds(at - platform::Time::time);
    SCOPED_TRACE(platform::Time::time);
    ASSERT_FALSE(controller->decided());
    EXPECT_TRUE(Shown("Instruction"));
    EXPECT_TRUE(platform::LastDrawRecord().HasText(instruction));
  }
}

TEST_F(DinoJungleTest, StoredMissionOutsideTheTablePlaysMissionOne) {
  // The table runs from 1 to 20, so 25 has no row. The controller falls back to mission 1 as a
  // whole: its number, its two animals and its layout.
  Enter(25);
  EXPECT_EQ(controller->level2, 1);
  EXPECT_EQ(controller->animals, 2);
  EXPECT_TRUE(controller->levels[0]->activeSelf());
}

TEST_F(DinoJungleTest, WalkerChasesAfterOneBodyHitAndDiesOnTheSecond) {
  Enter(1);
  GameObject* dino = Dino(1, 1);
  auto* patrol = dino->GetComponent<Patrol>();
  BodyHit(dino);
  game.Frames(1);
  EXPECT_TRUE(patrol->chase);
  EXPECT_FALSE(patrol->pathFollow);
  EXPECT_TRUE(Bool(dino, "ToChase"));
  EXPECT_FALSE(patrol->dead());
  // A wounding hit neither counts nor pays. The kill below brings gift to 1 and the earnings to 30
  // in all, so the first hit added nothing.
  EXPECT_EQ(controller->gift, 0);
  // Heads for the player.
  const Vector3 player = GameObject::FindWithTag("Player")->transform()->position();
  EXPECT_LT(Distance(dino->GetComponent<NavMeshAgent>()->destination(), player), 1.0f);
  UntilFullSpeed();
  BodyHit(dino);
  game.Frames(1);
  EXPECT_TRUE(patrol->dead());
  EXPECT_TRUE(Bool(dino, "ToDie"));
  EXPECT_FALSE(patrol->enabled());
  EXPECT_EQ(controller->gift, 1);
  EXPECT_EQ(game.Pref("Earnings"), 30);
  EXPECT_EQ(controller->animalCounter->text, "1/2");
}

TEST_F(DinoJungleTest, HeadHitKillsAtOnceAndHitsOnTheCorpseChangeNothing) {
  Enter(1);
  GameObject* dino = Dino(1, 2);
  auto* patrol = dino->GetComponent<Patrol>();
  HeadHit(dino);
  game.Frames(1);
  EXPECT_TRUE(patrol->dead());
  EXPECT_EQ(controller->gift, 1);
  // A head kill pays 50, where a kill by body hits pays 30.
  EXPECT_EQ(game.Pref("Earnings"), 50);
  // The kill's row, written with its cash.
  ASSERT_EQ(Prefs::Kills().size(), 1u);
  EXPECT_EQ(Prefs::Kills().back().zone, "head");
  EXPECT_EQ(Prefs::Kills().back().track, "Dinosaurs");
  UntilFullSpeed();
  // The corpse: the hits wake its patrol, which stays down.
  for (int i = 0; i < 3; ++i) {
    BodyHit(dino);
    HeadHit(dino);
    game.Frames(2);
  }
  // Patrol and agent both have to stay off: either one coming back would let the corpse move or
  // chase again.
  EXPECT_FALSE(patrol->enabled());
  EXPECT_FALSE(dino->GetComponent<NavMeshAgent>()->enabled());
  EXPECT_EQ(controller->gift, 1);
  EXPECT_EQ(game.Pref("Earnings"), 50);
  EXPECT_EQ(Prefs::Kills().size(), 1u) << "a corpse is not recorded again";
  EXPECT_EQ(KillCamera::holds(), 0) << "no slow motion for a corpse";
}

TEST_F(DinoJungleTest, KillsCompleteThreeSecondsAfterTheTargetAndAdvanceTheMissions) {
  game.SetPref("locken", 0);
  Enter(1);
  // One dinosaur dies at once from the head hit and the other is only wounded, so it takes the
  // second body hit below to reach the target. The cash is then 50 + 30 = 80.
  HeadHit(Dino(1, 1));
  BodyHit(Dino(1, 2));
  game.Frames(1);
  UntilFullSpeed();
  BodyHit(Dino(1, 2));
  game.Frames(1);
  ASSERT_EQ(controller->gift, 2);
  // The moment is taken in game time, which the slow motion of the last kill stretches over many
  // more frames. That is why the wait below allows 3600 frames for a delay of three seconds.
  const double met = Time::time;
  ASSERT_TRUE(FramesUntil([&] { return controller->completed(); }, 60 * 60));
  // The lower bound gives way by 0.02 s, a little more than one frame of 1/60 s, because the kill
  // and the completion are both noticed on frame boundaries.
  EXPECT_GE(Time::time - met, GameplayController::kCompleteDelay - 0.02);
  EXPECT_LT(Time::time - met, GameplayController::kCompleteDelay + 0.1);
  EXPECT_EQ(game.Pref("Earnings"), 80);
  EXPECT_EQ(game.Pref("level2"), 2);
  EXPECT_EQ(game.Pref("locken"), 1);
  EXPECT_TRUE(Shown("completePanel"));
  EXPECT_FALSE(Shown("failPanel"));
  EXPECT_FALSE(Shown("timeBar"));
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_FALSE(GameObject::FindWithTag("Gun")->GetComponent<Gun>()->enabled());
  // Next plays the stored mission in this scene.
  game.Frames(2);
  // The rectangle works out to x 412, y 334, 200 wide and 64 high on the 1024 by 768 canvas, and
  // has to match where the complete panel draws its Next button.
  const auto next = testkit::TestGame::CanvasPoint({1024 / 2 - 100, 768 / 2 + 40 - 90, 200, 64}, 1024, 768);
  game.Tap(next.x, next.y);
  game.Frames(2);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "DinoJungle");
  // The controller is looked up again because Next has loaded the scene anew, and the fixture's
  // pointer still refers to the old one.
  EXPECT_EQ(GameplayController::Find()->level2, 2);
}

TEST_F(DinoJungleTest, ReplayPlaysTheMissionJustPlayed) {
  for (int mission : {7, 20}) {
    SCOPED_TRACE(mission);
    game.SetPref("locken", mission - 1);
    Enter(mission);
    // The count is set one short of the target, so the single call below acts as the last kill and
    // no dinosaur has to be shot.
    controller->gift = controller->animals - 1;
    controller->addDeadShark();
    ASSERT_TRUE(FramesUntil([&] { return controller->completed(); }, 60 * 5));
    // Completing mission 7 stores 8 as the next mission and raises locken from 6 to 7. Mission 20
    // is the last: both values stay as they were, and no Next button is offered.
    EXPECT_EQ(game.Pref("level2"), mission == 20 ? 20 : mission + 1);
    EXPECT_EQ(game.Pref("locken"), mission == 20 ? 19 : mission);
    EXPECT_EQ(controller->nextBtn1->activeSelf(), mission != 20);
    game.Frames(1);
    EXPECT_EQ(LastDrawRecord().FindNamed("dino.next") != nullptr, mission != 20);
    controller->levelCompleteRestart();
    game.Frames(2);
    // Replay has to remember the mission it came from, because the store already names the next
    // one: after mission 7 it holds 8, yet 7 must be played.
    EXPECT_EQ(GameplayController::Find()->level2, mission);
  }
}

TEST_F(DinoJungleTest, TimeOutWithKillsMissingFails) {
  Enter(1);
  // The time is up when less than a second is left, not at zero: 1.5 - 0.6 = 0.9 already fails the
  // mission.
  controller->timeLeft = 1.5f;
  game.Seconds(0.6);
  EXPECT_TRUE(controller->failed());
  EXPECT_TRUE(Shown("failPanel"));
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_FALSE(GameObject::FindWithTag("Player")->GetComponent<FPSInputController>()->enabled());
  EXPECT_EQ(game.Pref("level2"), 1);
}

TEST_F(DinoJungleTest, LastKillJustBeforeTheTimeOutCompletesOnce) {
  Enter(1);
  controller->gift = 1;
  // With 2 s on the clock the time-out comes after about one second, well before the three-second
  // completion that the next call starts. At 1.2 s the time is therefore up with all kills made,
  // which must freeze the game without failing it.
  controller->timeLeft = 2;
  controller->addDeadShark();  // the completion is 3 s away, the clock 1 s
  game.Seconds(1.2);
  EXPECT_FALSE(controller->failed());
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_FALSE(Shown("timeBar"));
  EXPECT_FALSE(controller->completed());
  // Game time stands still at this point, yet the completion must arrive within the late delay.
  game.Seconds(GameplayController::kLateCompleteDelay);
  EXPECT_TRUE(controller->completed());
  EXPECT_TRUE(Shown("completePanel"));
  EXPECT_FALSE(Shown("failPanel"));
  game.SetPref("level2", 1);  // a second completion would store 2 again
  // Time runs again for 4 s, longer than the three-second completion begun by the kill. If that
  // one were still pending it would fire now and overwrite the 1 just stored.
  Time::timeScale = 1;
  game.Seconds(4);
  EXPECT_EQ(game.Pref("level2"), 1);
}

TEST_F(DinoJungleTest, DinosaurReachingThePlayerFailsAndLaterKillsChangeNothing) {
  Enter(1);
  GameObject* dino = Dino(1, 1);
  Transform* player = GameObject::FindWithTag("Player")->transform();
  // Warp puts the dinosaur beside the player without walking there: 1.5 units to the side, and 1.7
  // lower because the player's position is above the ground.
  dino->GetComponent<NavMeshAgent>()->Warp(player->position() + Vector3(1.5f, -1.7f, 0));
  game.Frames(2);
  ASSERT_TRUE(controller->failed());
  EXPECT_TRUE(Shown("failPanel"));
  HeadHit(Dino(1, 2));
  HeadHit(dino);
  game.Frames(1);
  // The mission is already lost, so neither head hit may count or pay, although each would
  // normally kill and bring 50.
  EXPECT_EQ(controller->gift, 0);
  EXPECT_EQ(game.Pref("Earnings"), 0);
  game.Seconds(5);
  EXPECT_FALSE(controller->completed());
  EXPECT_FALSE(Shown("completePanel"));
}

TEST_F(DinoJungleTest, FlyingDinosaurGrowlsThenFallsAndIsRemoved) {
  Enter(4);
  GameObject* flyer = GameObject::Find("Mission4")->GetComponentsInChildren<FlyingDino>()[0]->gameObject();
  EXPECT_EQ(flyer->GetComponentInChildren<Hit_Head>(true), nullptr) << "no head zone: only body hits count";
  const Vector3 start = flyer->transform()->position();
  game.Seconds(1);
  EXPECT_GT(Distance(flyer->transform()->position(), start), 5.0f) << "flies toward its target";
  BodyHit(flyer);
  game.Frames(2);
  EXPECT_TRUE(flyer->GetComponent<Animator>()->GetBool("FlightGrowl"));
  EXPECT_EQ(KillCamera::holds(), 1) << "one slow motion per hit";
  EXPECT_EQ(controller->gift, 0);
  UntilFullSpeed();
  BodyHit(flyer);
  game.Frames(1);
  // The Ref reads as null once the object is destroyed. The plain pointer would be left dangling,
  // so the removal can be checked through the Ref alone.
  Ref<GameObject> ref = flyer;
  auto* body = flyer->GetComponent<Rigidbody>();
  // The body has to stop being kinematic as well as take gravity: a kinematic body is not moved by
  // physics, so gravity alone would leave the flyer hanging in the air.
  EXPECT_FALSE(body->isKinematic);
  EXPECT_TRUE(body->useGravity);
  EXPECT_TRUE(flyer->GetComponent<Animator>()->GetBool("Die"));
  EXPECT_EQ(controller->gift, 1);
  EXPECT_EQ(game.Pref("Earnings"), 30);
  const float fallFrom = flyer->transform()->position().y;
  UntilFullSpeed();
  ASSERT_NE(ref.get(), nullptr);
  EXPECT_LT(flyer->transform()->position().y, fallFrom - 1.0f) << "it falls";
  // About one second of game time went by in the slow motion, and 2.1 more carry it past the three
  // seconds after which the body is removed.
  game.Seconds(2.1);  // the rest of the three seconds
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Gun")->activeSelf(), true) << "the rifle comes back";
}

// A stored "Earnings" at the edge of the 32-bit range: a walker's or a
// flyer's kill holds the cash at the limit rather than wrapping it round.
TEST_F(DinoJungleTest, KillCashHoldsAtTheLimit) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // The start is 10 below the largest int, so the 50 for a head kill would pass the limit by 40.
  game.SetPref("Earnings", kMost - 10);
  Enter(1);
  HeadHit(Dino(1, 1));
  game.Frames(1);
  EXPECT_EQ(game.Pref("Earnings"), kMost) << "a walker's kill";
  Enter(4);
  GameObject* flyer = GameObject::Find("Mission4")->GetComponentsInChildren<FlyingDino>()[0]->gameObject();
  BodyHit(flyer);
  game.Frames(1);
  UntilFullSpeed();
  // The walker's kill left the cash at the limit, so it is set back just below it. This comes
  // after the wounding hit and right before the fatal one, so the 30 for the kill is the amount
  // that crosses the limit.
  game.SetPref("Earnings", kMost - 10);
  BodyHit(flyer);
  game.Frames(1);
  EXPECT_EQ(game.Pref("Earnings"), kMost) << "a flyer's kill";
}

TEST_F(DinoJungleTest, SlowMotionGoesThroughTheActionCameraAndTheRifleComesBack) {
  Enter(1);
  // The pointer is fetched before the first hit and kept, so the checks below do not depend on
  // finding a rifle by its tag while it is switched off.
  GameObject* gun = GameObject::FindWithTag("Gun");
  ASSERT_NE(gun, nullptr);
  for (int i = 0; i < 2; ++i) {
    BodyHit(Dino(1, 1 + i));
    game.Seconds(0.5);
    EXPECT_LT(Time::timeScale, 0.5f) << "the action camera eases into the slow motion";
    EXPECT_FALSE(gun->activeSelf());
    UntilFullSpeed();
    EXPECT_TRUE(gun->activeSelf()) << "hit " << i;
  }
}

TEST_F(DinoJungleTest, CarChaseWakesTheDinosaursItTouchesAndTheWheelsTurn) {
  Enter(3);
  GameObject* jeep = GameObject::Find("Jeep");
  ASSERT_NE(jeep, nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Player")->transform()->parent(), jeep->transform()) << "the hunter rides it";
  // The search leaves out inactive objects but does return disabled components, which is how the
  // sleepers are found: their objects are in the scene while their Patrol is off.
  std::vector<Patrol*> sleepers = GameObject::Find("Mission3")->GetComponentsInChildren<Patrol>();
  ASSERT_EQ(sleepers.size(), 3u);
  for (Patrol* p : sleepers) {
    EXPECT_FALSE(p->enabled());
    EXPECT_TRUE(p->CompareTag("Enemy"));
    EXPECT_EQ(p->transform()->GetChild(0)->name(), "Roar") << "the jeep wakes its first child";
  }
  // A body hit in a car chase does not set a sleeper walking.
  BodyHit(sleepers[0]->gameObject());
  game.Frames(1);
  EXPECT_FALSE(sleepers[0]->enabled());
  UntilFullSpeed();

  Transform* wheel = jeep->transform()->Find("Body/WheelFL");
  ASSERT_NE(wheel, nullptr);
  ASSERT_NE(wheel->gameObject()->GetComponent<TyreRotation>(), nullptr);
  const Quaternion before = wheel->localRotation;
  const Vector3 from = jeep->transform()->position();
  game.Seconds(1);
  EXPECT_GT(Distance(jeep->transform()->position(), from), 2.0f) << "drives its route";
  // A quaternion and its negative describe the same rotation, so the absolute value of the dot
  // product is compared. Below 0.999 the wheel's orientation differs by more than about 5 degrees.
  EXPECT_LT(std::abs(glm::dot(before, wheel->localRotation)), 0.999f) << "the wheels turn";

  Patrol* woken = nullptr;
  // Which sleeper the jeep reaches first is left open. The condition runs after each frame and
  // notes one whose Patrol has been enabled, and the checks that follow use that one.
  ASSERT_TRUE(FramesUntil(
      [&] {
        for (Patrol* p : sleepers)
          if (p->enabled()) woken = p;
        return woken != nullptr;
      },
      60 * 60));
  EXPECT_TRUE(woken->carChase);
  EXPECT_TRUE(woken->GetComponent<Animator>()->enabled());
  EXPECT_TRUE(woken->GetComponent<NavMeshAgent>()->enabled());
  EXPECT_TRUE(woken->transform()->GetChild(0)->gameObject()->activeSelf()) << "it roars";
  game.Seconds(1);
  const Vector3 player = GameObject::FindWithTag("Player")->transform()->position();
  // The limit is 3 units, not the 1 used for a walker on foot, because the hunter rides a moving
  // jeep and the agent's destination may trail a little behind him.
  EXPECT_LT(Distance(woken->GetComponent<NavMeshAgent>()->destination(), player), 3.0f) << "follows the hunter";
}

TEST_F(DinoJungleTest, WalkerBodyIsSizedFromItsTorsoAndPelvis) {
  Enter(1);
  auto* capsule = Dino(1, 1)->GetComponent<CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  // Direction 2 lays the capsule along the z axis, so its height measures the length of the
  // animal's body rather than how tall it stands.
  EXPECT_EQ(capsule->direction, 2);
  EXPECT_GT(capsule->radius, 0.5f);
  EXPECT_LT(capsule->radius, 1.2f);
  EXPECT_GT(capsule->height, 3.0f) << "from the pelvis back to the chest";
  EXPECT_GT(capsule->center.y, 1.5f) << "at the hips, not on the ground";
}

TEST_F(DinoJungleTest, FiringWorksRightAfterAFailedHuntingMission) {
  // These flags are static and outlive a scene, so they are set before Enter to stand for what a
  // lost hunt leaves behind. Loading the dinosaur mission has to clear gameover, or the tap below
  // would not fire.
  GUI_Controller::gameover = true;
  GUI_Controller::missionfailed = true;
  GUI_Controller::pause = true;
  GUI_Controller::missionsuccess = true;
  Enter(1);
  EXPECT_FALSE(GUI_Controller::gameover);
  // Cleared first, so that a true value afterwards can come only from the tap.
  FPSInputController::firestatus = false;
  game.Tap(kFireX, kFireY);
  EXPECT_TRUE(FPSInputController::firestatus);
}

TEST_F(DinoJungleTest, PauseHoldsTheClockAndResumeLetsItGo) {
  Enter(1);
  controller->pauseBtn();
  const float left = controller->timeLeft;
  game.Seconds(2);
  // The comparison is exact: while paused the clock may not lose even one frame's time.
  EXPECT_EQ(controller->timeLeft, left);
  EXPECT_TRUE(Shown("pausePanel"));
  EXPECT_FALSE(Shown("pauseBt"));
  controller->resume();
  game.Seconds(1);
  // One second of play should take about 1 from the clock, and the bound of 0.9 leaves room for
  // the frames around the resume.
  EXPECT_LT(controller->timeLeft, left - 0.9f);
  EXPECT_FALSE(Shown("pausePanel"));
  EXPECT_TRUE(Shown("timeBar"));
}

}  // namespace
