// The kill replay: a take of the action camera kept only when its shot killed,
// with the camera's path, the bullet and the animal's pose; played back frame by
// frame at the pace it was seen, over the animal only while the frame is drawn,
// and leaving every mission value, saved value and camera as it found them.
#include <gtest/gtest.h>

#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "mission/hunt_record.h"
#include "mission/replay_desk.h"
#include "platform/core/shared_state.h"
#include "player/kill_replayer.h"
#include "shot_fixture.h"

namespace shot_test {
namespace {

class KillReplay : public ShotTest {
 protected:
  void SetUp() override {
    ShotTest::SetUp();
    HuntRecord::StartMission();
    main = MainCamera();
    action = ActionCamera<>();
    GameObject* view = Place("ReplayCamera", {0, 0, 0});
    view->AddComponent<Camera>();
    bullet = Place("ReplayBullet", {0, 0, 0});
    replayer = view->AddComponent<KillReplayer>();
    replayer->bulletLook = bullet;
    // An animal of a root, a body and a head on the body.
    animal = Place("Stag3", {0, 0, 30});
    body = Place("Body", {0, 1, 30});
    body->transform()->SetParent(animal->transform());
    head = Place("Head", {0, 2, 31});
    head->transform()->SetParent(body->transform());
    game.Frames(1);
  }

  // A take of `frames` frames on the animal, the head nodding a degree a frame;
  // with `kill`, the kill is counted halfway through.
  void Take(int frames, bool kill) {
    action->ObjectTargetRoot = animal;
    action->Action(10.0f);
    for (int i = 0; i < frames; ++i) {
      head->transform()->localRotation = platform::Euler(static_cast<float>(i), 0, 0);
      action->transform()->SetPosition({static_cast<float>(i), 1, 0});
      if (kill && i == frames / 2) {
        HuntRecord::NoteHit({record::KillZone::Head, 64.4f, 2, 0.3f});
        HuntRecord::CountKill("Stag3");
      }
      game.Frames(1);
    }
    action->EndAction();
    game.Frames(1);
  }

  static record::ReplayPose At(const Transform& t, bool root) {
    return root ? record::ReplayPose{t.position(), t.rotation()} : record::ReplayPose{t.localPosition, t.localRotation};
  }

  Camera* main = nullptr;
  AS_ActionCamera* action = nullptr;
  KillReplayer* replayer = nullptr;
  GameObject* bullet = nullptr;
  GameObject* animal = nullptr;
  GameObject* body = nullptr;
  GameObject* head = nullptr;
};

TEST_F(KillReplay, OnlyATakeWhoseShotKilledIsKeptWithEveryFrameAndPose) {
  Take(20, false);
  game.Seconds(6);  // longer than a late kill (a falling bird) is waited for
  EXPECT_FALSE(ReplayDesk::lastKill.has_value()) << "a shot that killed nothing is not offered";

  Take(30, true);
  ASSERT_TRUE(ReplayDesk::lastKill.has_value());
  const record::KillReplay& r = *ReplayDesk::lastKill;
  EXPECT_EQ(r.animal, "Stag3");
  EXPECT_EQ(r.species, "Stag");
  EXPECT_FLOAT_EQ(r.distance, 64.4f);
  ASSERT_EQ(r.frames.size(), 30u);
  ASSERT_EQ(r.parts, (std::vector<std::string>{"", "0", "0/0"}));
  ASSERT_EQ(r.poses.size(), 30u * 3);
  for (std::size_t i = 0; i < r.frames.size(); ++i) {
    EXPECT_TRUE(r.frames[i].animalSeen);
    EXPECT_NEAR(r.frames[i].camera.position.x, static_cast<float>(i), 1e-4f) << i;
    const platform::Quaternion nod = platform::Euler(static_cast<float>(i), 0, 0);
    EXPECT_NEAR(glm::dot(r.poses[i * 3 + 2].rotation, nod), 1.0f, 1e-5f) << "the head's pose of frame " << i;
  }
  EXPECT_NEAR(r.poses[0].position.z, 30, 1e-4f) << "the animal itself in world space";

  // A kill counted after the camera let go (a bird reaching the ground) still keeps its take.
  HuntRecord::StartMission();
  action->ObjectTargetRoot = animal;
  action->Action(10.0f);
  game.Frames(10);
  action->EndAction();
  game.Seconds(1);
  EXPECT_FALSE(ReplayDesk::lastKill.has_value());
  HuntRecord::CountKill("Stag3");
  game.Frames(1);
  ASSERT_TRUE(ReplayDesk::lastKill.has_value());
  EXPECT_EQ(ReplayDesk::lastKill->frames.size(), 10u);
}

TEST_F(KillReplay, PlaysTheFramesInOrderAtTheirPaceAndLeavesEverythingAsItWas) {
  const float frame = Time::unscaledDeltaTime;  // the test kit's frame, as the recorder saw it
  // Frames held 1, 2, 1 and 3 frames long, as slow motion leaves them.
  const int held[] = {1, 2, 1, 3};
  record::KillReplay r;
  r.animal = "Stag3";
  r.species = "Stag";
  r.distance = 80;
  r.parts = {"", "0", "0/0"};
  for (int i = 0; i < 4; ++i) {
    record::ReplayFrame f;
    f.realSeconds = frame * static_cast<float>(held[i]);
    f.camera.position = {100.0f + static_cast<float>(i), 5, 0};
    f.fieldOfView = 30.0f + static_cast<float>(i);
    f.bulletSeen = i < 2;
    f.bullet = {0, 1, 10.0f * static_cast<float>(i)};
    f.animalSeen = true;
    r.frames.push_back(f);
    r.poses.push_back({{0, 0, 50.0f + static_cast<float>(i)}, platform::IdentityRotation()});
    r.poses.push_back({{0, 1, 0}, platform::IdentityRotation()});
    r.poses.push_back({{0, 1, 1}, platform::Euler(10.0f * static_cast<float>(i), 0, 0)});
  }
  ReplayDesk::lastKill = r;

  // Mission values as a success screen leaves them.
  DragonCounter::headshoots = 2;
  GUI_Controller::missionsuccess = true;
  GUI_Controller::gameover = true;
  game.SetPref("Earnings", 310);
  const std::string missionBefore = SharedState::DumpJson();
  const auto savedBefore = Prefs::All();
  const auto kills = Prefs::Kills().size();
  const record::ReplayPose animalBefore = At(*animal->transform(), true);
  const record::ReplayPose headBefore = At(*head->transform(), false);

  ReplayDesk::requested = true;
  const int shownExpected[] = {0, 1, 1, 2, 3, 3, 3};
  for (int step = 0; step < 7; ++step) {
    game.Frames(1);
    ASSERT_TRUE(replayer->playing()) << step;
    const int i = shownExpected[step];
    EXPECT_EQ(replayer->shownFrame(), i) << "step " << step;
    EXPECT_TRUE(ReplayDesk::playing);
    EXPECT_NEAR(replayer->transform()->position().x, 100.0f + static_cast<float>(i), 1e-4f);
    EXPECT_FLOAT_EQ(replayer->GetComponent<Camera>()->fieldOfView, 30.0f + static_cast<float>(i));
    EXPECT_TRUE(replayer->GetComponent<Camera>()->enabled());
    EXPECT_FALSE(main->enabled()) << "the replay holds the view";
    EXPECT_EQ(bullet->activeSelf(), i < 2);
    // The recorded pose is what this frame drew.
    EXPECT_NEAR(animal->transform()->position().z, 50.0f + static_cast<float>(i), 1e-4f);
    EXPECT_NEAR(glm::dot(head->transform()->localRotation, platform::Euler(10.0f * static_cast<float>(i), 0, 0)), 1.0f,
                1e-5f);
  }
  game.Frames(1);
  EXPECT_FALSE(replayer->playing());
  EXPECT_FALSE(ReplayDesk::playing);
  EXPECT_TRUE(main->enabled());
  EXPECT_FALSE(replayer->GetComponent<Camera>()->enabled());
  EXPECT_FALSE(bullet->activeSelf());

  EXPECT_EQ(SharedState::DumpJson(), missionBefore) << "every mission value as it was";
  EXPECT_EQ(Prefs::All(), savedBefore);
  EXPECT_EQ(Prefs::Kills().size(), kills) << "a replay records no kill";
  const record::ReplayPose animalAfter = At(*animal->transform(), true);
  EXPECT_NEAR(glm::distance(animalAfter.position, animalBefore.position), 0, 1e-5f) << "the animal back where it lay";
  EXPECT_NEAR(glm::dot(At(*head->transform(), false).rotation, headBefore.rotation), 1.0f, 1e-6f);
  EXPECT_TRUE(ReplayDesk::lastKill.has_value()) << "and it can be watched again";
}

TEST_F(KillReplay, NothingPlaysWithoutAKillShot) {
  ReplayDesk::requested = true;
  game.Frames(2);
  EXPECT_FALSE(replayer->playing());
  EXPECT_FALSE(ReplayDesk::playing);
  EXPECT_TRUE(main->enabled());
}

}  // namespace
}  // namespace shot_test

namespace shot_test {
namespace {

TEST_F(KillReplay, AStagedShotThatCannotBeShownGoesStraightBack) {
  record::KillReplay broken;
  broken.scene = SceneManager::GetActiveScene().name;
  broken.animal = "Stag3";
  broken.parts = {""};
  broken.frames.resize(2);
  broken.frames[0].animalSeen = true;  // a pose named, none recorded
  ReplayDesk::staged = broken;
  ReplayDesk::returnScene = "Statistics";
  GameObject* stage = Place("StageCamera", {0, 0, 0});
  stage->AddComponent<Camera>();
  Ref<KillReplayer> staged = stage->AddComponent<KillReplayer>();
  game.Frames(1);
  // Going back loads the statistics screen, which takes the stage and its replayer away.
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Statistics");
  EXPECT_TRUE(!staged || !staged->playing());
  EXPECT_FALSE(ReplayDesk::playing);
  EXPECT_FALSE(ReplayDesk::staged.has_value()) << "not left waiting in a level with no mission";
}

}  // namespace
}  // namespace shot_test
