// The zoo as built: every pen's animal is there on a body of its own and does
// its thing in its pen: the walkers walk, the idle animals stand, the birds fly
// inside their pens, the bear patrols until the first shot and then bites its
// keeper's dummy. And no two animal bodies of a scene bear one name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "animals/bear_enemy.h"
#include "animals/patrol_bird.h"
#include "animals/waypoint_bird.h"
#include "animals/waypoint_walker.h"
#include "kit/test_game.h"
#include "mission/player_health.h"
#include "platform/anim/anim.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "player/hunt_touch_controls.h"
#include "player/hit_body.h"
#include "player/hit_head.h"
#include "scenes/game_setup.h"
#include "scenes/hunting_scene.h"

namespace {

using namespace platform;
using namespace game;

class ZooTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(game.Load("Zoo")); }
  static float Level(Vector3 a, Vector3 b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }
  static Vector3 At(const char* name) { return GameObject::Find(name)->transform()->position(); }
  testkit::TestGame game;
};

TEST_F(ZooTest, EveryAnimalKeepsToItsPenDoingItsThing) {
  struct Pen {
    const char* animal;
    const char* pen;
    // Bound on the level distance from the pen object's position, not from where the animal
    // starts.
    float radius;
    bool moves;
  };
  const Pen pens[] = {{"boar1", "BoarPen", 6, true},   {"Stag1", "StagPen", 7, true}, {"Rabbit1", "IdlePen", 4, false},
                      {"wolf1", "IdlePen", 4, false},  {"bear1", "BearPen", 9, true}, {"Duck1", "DuckPen", 8, true},
                      {"Eagle1", "EaglePen", 11, true}};
  std::vector<Vector3> start;
  for (const Pen& p : pens) start.push_back(At(p.animal));
  float farthest[std::size(pens)] = {};
  // Runs 1200 single frames and measures after each, so an animal that strays and comes back is
  // still caught.
  for (int frame = 0; frame < 20 * 60; ++frame) {
    game.Frames(1);
    for (std::size_t i = 0; i < std::size(pens); ++i)
      farthest[i] = std::max(farthest[i], Level(At(pens[i].animal), At(pens[i].pen)));
  }
  for (std::size_t i = 0; i < std::size(pens); ++i) {
    SCOPED_TRACE(pens[i].animal);
    EXPECT_LT(farthest[i], pens[i].radius);
    // Movement compares the last position with the first, not the path walked. Idle animals must
    // match exactly, so even a slight drift or settling fails.
    if (pens[i].moves) EXPECT_GT(Level(At(pens[i].animal), start[i]), 0.5f);
    else EXPECT_EQ(At(pens[i].animal), start[i]);
  }
  EXPECT_GT(At("Eagle1").y, At("EaglePen").y + 10) << "the eagle patrols high";
  EXPECT_GT(At("Duck1").y, At("DuckPen").y + 3);
}

TEST_F(ZooTest, AtTheFirstShotTheBearChargesAndBitesItsKeeper) {
  auto* bear = GameObject::Find("bear1")->GetComponent<BearEnemy1>();
  game.Seconds(1);
  // Sets the static fire flag directly in place of a player's shot; the second before it lets the
  // bear run undisturbed.
  FPSInputController::firestatus = true;
  game.Seconds(8);
  EXPECT_LE(Distance(At("bear1"), At("KeeperPost")), 5.5f);
  EXPECT_TRUE(GameObject::Find("bear1")->GetComponent<Animation>()->IsPlaying("2LegsBiteAttack"));
  EXPECT_LT(PlayerHealth::playerhealth, 100.0f);
  EXPECT_FALSE(bear->death);
}

TEST_F(ZooTest, ShotBirdsFallInTheirPens) {
  game.Frames(1);  // the body zones clear the last victim's name as they start
  // A bird is shot here by writing its name as the victim; no ray is cast.
  Hit_Body::name = "Duck1";
  game.Seconds(5);
  auto* duck = GameObject::Find("Duck1")->GetComponent<Duck_ControllerNew>();
  EXPECT_TRUE(duck->grounded && duck->fallen);
  EXPECT_LT(Level(At("Duck1"), At("DuckPen")), 9.0f);
  // The static holds one name at a time, so the duck is given its five seconds to fall before the
  // eagle takes its place.
  Hit_Body::name = "Eagle1";
  game.Seconds(6);
  auto* eagle = GameObject::Find("Eagle1")->GetComponent<Eagle_Controller>();
  EXPECT_TRUE(eagle->grounded && eagle->fallen);
  // Both kills must be counted, each once.
  EXPECT_EQ(game.State("DragonCounter.killedanimals"), "2");
}

TEST(AnimalNames, EveryAnimalBodyOfAHuntingSceneBearsANameOfItsOwn) {
  for (const char* scene : {"Zoo", "Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Level8", "Level9"}) {
    SCOPED_TRACE(scene);
    testkit::TestGame game;
    ASSERT_TRUE(game.Load(scene));
    std::set<std::string> names;
    for (GameObject* go : game.scene().objects())
      if (go->GetComponent<Hit_Body>()) {
        EXPECT_TRUE(names.insert(go->name).second) << go->name << " twice";
      }
  }
}

TEST(AnimalNames, TheSceneKitNamesASecondAnimalOfOneNameApartUnlessTheyAreMeantToShare) {
  testkit::TestGame game;
  GameObject* first = BuildAnimalBody("boar1", "Boar", {0, 0, 0}, 0, true);
  GameObject* second = BuildAnimalBody("boar1", "Boar", {5, 0, 0}, 0, true);
  // Passes a sixth argument that the first two calls leave at its default, and so keeps the plain
  // name though boar1 is taken.
  GameObject* pack = BuildAnimalBody("boar1", "Boar", {10, 0, 0}, 0, false, true);
  EXPECT_EQ(first->name, "boar1");
  EXPECT_EQ(second->name, "boar1 2");
  // The new name must reach the hit zones' objects as well as the root.
  EXPECT_EQ(second->GetComponentInChildren<Hit_Body>()->gameObject()->name, "boar1 2");
  EXPECT_EQ(second->GetComponentInChildren<Hit_Head>()->gameObject()->name, "boar1 2") << "its head zone too";
  EXPECT_EQ(pack->name, "boar1");
}

}  // namespace
