// The small components around hits: bullet catchers, the blood splatter, the
// floating bonus text and the practice target that stands itself up.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "player/blood_splatter.h"
#include "player/kill_bonus_text.h"
#include "player/dummy_target.h"
#include "shot_fixture.h"

namespace shot_test {
namespace {

// Builds small scenes by hand, lets the game run for frames or seconds, then reads back object
// lifetimes, positions, rotations and flags. The catcher and practice target tests run a frame
// after adding the component, so that its start is over before the test acts on it. Timed
// behaviour is bracketed by one check shortly before the limit and one just after it, so no test
// depends on an exact frame.
class HitEffects : public ShotTest {};

TEST_F(HitEffects, CatchersRemoveBulletsThatTouchThemAndNothingElse) {
  struct Case {
    const char* what;
    bool marking;  // BulletHit, else Bulletdestroy
    const char* tag;
    bool removed;
  } cases[] = {{"BulletHit, a bullet", true, "Bullet", true},
               {"BulletHit, a stone", true, "Untagged", false},
               {"Bulletdestroy, a bullet", false, "Bullet", true},
               {"Bulletdestroy, a case", false, "Shell", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The mark is static and outlives each case, so it is raised here to make the clearing by the
    // catcher's start visible.
    BulletHit::hitbullet = true;  // a catcher's start clears the mark
    BoxCollider* floor = Rock("Berm", {0, 0, 0}, {10, 1, 10});
    if (c.marking) floor->gameObject()->AddComponent<BulletHit>();
    else floor->gameObject()->AddComponent<Bulletdestroy>();
    game.Frames(1);
    if (c.marking) {
      EXPECT_FALSE(BulletHit::hitbullet);
    }
    // In the Bulletdestroy cases nothing has cleared the mark raised above, and the later check
    // that it stays false would fail without this reset.
    BulletHit::hitbullet = false;

    GameObject* falling = Place("Falling", {0, 1.5f, 0});
    falling->tag = c.tag;
    falling->AddComponent<SphereCollider>()->radius = 0.1f;
    falling->AddComponent<Rigidbody>();
    // The Ref turns empty once its object is destroyed, so removal can be tested without touching
    // a dead pointer.
    Ref<GameObject> alive(falling);
    game.Seconds(1.5);
    EXPECT_EQ(!alive, c.removed);
    EXPECT_EQ(BulletHit::hitbullet, c.marking && c.removed);
    if (auto* f = alive.get()) Destroy(f);
    Destroy(floor->gameObject());
    game.Frames(1);
  }
}

TEST_F(HitEffects, BloodSplatterKeepsAtMostNineteenSplats) {
  GameObject* holder = Place("Blood", {0, 0, 0});
  auto* blood = holder->AddComponent<BloodSplatterScript>();
  // Each splat is tagged as it is built, because the count below finds splats by tag alone.
  blood->bloodPrefab = Prefab{"Splat", [](GameObject& go) { go.tag = "blood"; }};
  blood->bloodPosition = Place("BloodAt", {1, 2, 3})->transform();
  blood->bloodRotation = Place("BloodTurn", {0, 0, 0})->transform();
  blood->bloodLocalRotationYOffset = 10;
  auto count = [] { return GameObject::FindGameObjectsWithTag("blood").size(); };
  for (int press = 1; press <= 25; ++press) {
    game.Tap(100, 100);
    // Presses 1 to 19 add one splat each; from press 20 on the count holds at 19.
    EXPECT_EQ(count(), press < 20 ? static_cast<std::size_t>(press) : 19u) << "press " << press;
  }
  // The turn goes on after the count has stopped growing: 25 presses of 10 degrees make 250.
  EXPECT_NEAR(EulerAngles(blood->bloodRotation->rotation()).y, 250, 1e-2f) << "turned 10 degrees per press";
  GameObject* newest = GameObject::FindGameObjectsWithTag("blood").back();
  EXPECT_EQ(newest->transform()->position(), Vector3(1, 2, 3));
  EXPECT_NEAR(EulerAngles(newest->transform()->rotation()).y, 250, 1e-2f);

  // A held finger is one press; a second finger beside it is not the primary pointer.
  InputModule::Get()->TouchDown(1, 50, 50);
  // The count is already at its cap and can't reveal extra presses, so the angle has to: one press
  // takes 250 to 260, while a press per held frame would turn it much further.
  game.Frames(10);
  InputModule::Get()->TouchDown(2, 60, 60);
  game.Frames(2);
  InputModule::Get()->TouchUp(2, 60, 60);
  InputModule::Get()->TouchUp(1, 50, 50);
  game.Frames(2);
  EXPECT_EQ(count(), 19u);
  EXPECT_NEAR(EulerAngles(blood->bloodRotation->rotation()).y, 260, 1e-2f) << "one more press only";
}

TEST_F(HitEffects, BloodSplatterWithoutItsPartsDoesNothing) {
  auto* blood = Place("Blood", {0, 0, 0})->AddComponent<BloodSplatterScript>();
  blood->bloodPosition = Place("BloodAt", {1, 2, 3})->transform();
  game.Tap(100, 100);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("blood").empty());
}

TEST_F(HitEffects, BonusTextLeavesItsCreatureRisesFacesTheCameraAndGoes) {
  GameObject* creature = Place("Stag1", {0, 0, 10});
  GameObject* cam = Place("Cam", {0, 1, 0});
  GameObject* text = GameObject::Create("Bonus", creature->transform());
  text->transform()->localPosition = {0, 2, 0};
  auto* bonus = text->AddComponent<BonusTextLookAt>();
  bonus->cam = cam;
  // No frame has run since the component was added, so the text must leave its parent at once. It
  // keeps its world place: the creature's (0, 0, 10) plus the local (0, 2, 0).
  EXPECT_EQ(text->transform()->parent(), nullptr);
  EXPECT_EQ(text->transform()->position(), Vector3(0, 2, 10));
  Ref<GameObject> alive(text);
  creature->transform()->SetPosition({5, 0, 10});  // the creature falls away; the text stays
  game.Seconds(1);
  // It climbs two units a second, from height 2 to 4.
  EXPECT_NEAR(text->transform()->position().y, 4, 0.05f);
  EXPECT_NEAR(text->transform()->position().x, 0, 1e-4f);
  const Vector3 toCam = glm::normalize(cam->transform()->position() - text->transform()->position());
  EXPECT_NEAR(glm::dot(text->transform()->forward(), toCam), 1, 1e-4f);
  // This makes 4.9 seconds of life in all, and the next step 5.1, so the text must go in between.
  game.Seconds(3.9);
  EXPECT_TRUE(alive);
  game.Seconds(0.2);
  EXPECT_FALSE(alive);
}

TEST_F(HitEffects, PracticeTargetStandsUpJustOverFiveSecondsAfterAKnock) {
  GameObject* plate = Place("Plate", {0, 0.7f, 20});
  auto* dummy = Place("DummyTarget", {0, 0, 20})->AddComponent<DummyTarget>();
  dummy->Target = plate;
  // Lets the dummy start while the plate stands in its resting pose, the one expected back at the
  // end.
  game.Frames(1);
  game.Seconds(2);
  EXPECT_FALSE(dummy->hited) << "standing still is no knock";

  // The knock is played by moving and tipping the plate directly; no bullet or physics is
  // involved.
  plate->transform()->SetPosition({0, 0.1f, 20.6f});
  plate->transform()->SetRotation(Euler(90, 0, 0));
  game.Frames(1);
  EXPECT_TRUE(dummy->hited);
  game.Seconds(4.9);
  EXPECT_TRUE(dummy->hited);
  EXPECT_NE(plate->transform()->position(), Vector3(0, 0.7f, 20));
  game.Seconds(0.2);
  EXPECT_FALSE(dummy->hited);
  EXPECT_EQ(plate->transform()->position(), Vector3(0, 0.7f, 20));
  // A quaternion and its negative are the same turn, hence the absolute value.
  EXPECT_NEAR(std::abs(glm::dot(plate->transform()->rotation(), IdentityRotation())), 1, 1e-6f);
}

TEST_F(HitEffects, PracticeTargetWithoutTargetDoesNothing) {
  auto* dummy = Place("DummyTarget", {0, 0, 20})->AddComponent<DummyTarget>();
  game.Seconds(1);
  EXPECT_FALSE(dummy->hited);
}

}  // namespace
}  // namespace shot_test
