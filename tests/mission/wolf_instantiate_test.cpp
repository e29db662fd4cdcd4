// The hills' set-up: three chains of level keys (wolf, boar, eagle); in each,
// the first key at 1 places the player and leaves exactly its animals active.
#include "mission/wolf_instantiate.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/test_game.h"
#include "platform/core/transform.h"

namespace {

using namespace platform;
using game::WolfInstantiate;

class WolfInstantiateTest : public ::testing::Test {
 protected:
  WolfInstantiate* Build() {
    auto* s = game.CreateWith<WolfInstantiate>("Setup");
    Ref<GameObject>* wolves[] = {&s->wolf1, &s->wolf2, &s->wolf3};
    Ref<GameObject>* boars[] = {&s->boar1, &s->boar2, &s->boar3, &s->boar4,
                                &s->boar5, &s->boar6, &s->boar7, &s->boar8};
    Ref<GameObject>* eagles[] = {&s->eagle1, &s->eagle2, &s->eagle3, &s->eagle4,  &s->eagle5,  &s->eagle6,
                                 &s->eagle7, &s->eagle8, &s->eagle9, &s->eagle10, &s->eagle11, &s->eagle12};
    for (int i = 0; i < 3; ++i) *wolves[i] = game.Create("wolf" + std::to_string(i + 1));
    for (int i = 0; i < 8; ++i) *boars[i] = game.Create("boar" + std::to_string(i + 1));
    for (int i = 0; i < 12; ++i) *eagles[i] = game.Create("eagle" + std::to_string(i + 1));
    s->wolfcampoint = Point("wolfcampoint", {10, 1, 0});
    s->BoarCamPoint1 = Point("BoarCamPoint1", {20, 2, 0});
    s->eagle1campoint = Point("eagle1campoint", {30, 3, 0});
    s->eagle1campoint2 = Point("eagle1campoint2", {40, 4, 0});
    s->player = game.Create("Player")->transform();
    return s;
  }
  Transform* Point(const char* name, Vector3 p) {
    Transform* t = game.Create(name)->transform();
    t->SetPosition(p);
    t->SetRotation(Euler(0, p.x * 3, 0));
    return t;
  }
  static std::string Active() {
    std::string out;
    for (auto [prefix, n] : {std::pair{"wolf", 3}, {"boar", 8}, {"eagle", 12}})
      for (int i = 1; i <= n; ++i)
        if (GameObject* go = GameObject::Find(prefix + std::to_string(i))) out += (out.empty() ? "" : " ") + go->name;
    return out;
  }
  Vector3 PointAt(const char* name) { return GameObject::Find(name)->transform()->position(); }

  testkit::TestGame game;
};

struct LevelCase {
  const char* key;
  const char* campoint;
  const char* active;
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.key; }

class WolfInstantiateRows : public WolfInstantiateTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(WolfInstantiateRows, PlacesThePlayerAndActivatesExactlyTheLevelsAnimals) {
  const LevelCase& c = GetParam();
  game.SetPref(c.key, 1);
  WolfInstantiate* setup = Build();
  game.Frames(1);
  EXPECT_EQ(Active(), c.active);
  Transform* point = GameObject::Find(c.campoint)->transform();
  EXPECT_EQ(setup->player->position(), point->position());
  EXPECT_LT(Angle(setup->player->rotation(), point->rotation()), 0.01f);
}

// Eagle levels do not simply add animals as they rise: Eaglelevel1 takes eagle1, eagle2, eagle11
// and eagle12, and Eaglelevel3 starts at eagle6. The key is also the test's name, so it may appear
// only once.
INSTANTIATE_TEST_SUITE_P(
    Keys, WolfInstantiateRows,
    ::testing::Values(LevelCase{"Wolflevel1", "wolfcampoint", "wolf1 wolf2"},
                      LevelCase{"Wolflevel2", "wolfcampoint", "wolf1 wolf2 wolf3"},
                      LevelCase{"Boarlevel1", "BoarCamPoint1", "boar1 boar2"},
                      LevelCase{"Boarlevel2", "BoarCamPoint1", "boar1 boar2 boar3"},
                      LevelCase{"Boarlevel4", "BoarCamPoint1", "boar1 boar2 boar3 boar4 boar5"},
                      LevelCase{"Boarlevel8", "BoarCamPoint1", "boar1 boar2 boar3 boar4 boar5 boar6 boar7 boar8"},
                      LevelCase{"Eaglelevel1", "eagle1campoint", "eagle1 eagle2 eagle11 eagle12"},
                      LevelCase{"Eaglelevel2", "eagle1campoint", "eagle1 eagle2 eagle3 eagle4"},
                      LevelCase{"Eaglelevel3", "eagle1campoint2", "eagle6 eagle7 eagle8 eagle9 eagle10 eagle11"},
                      LevelCase{"Eaglelevel4", "eagle1campoint2",
                                "eagle1 eagle2 eagle3 eagle8 eagle9 eagle10 eagle11 eagle12"},
                      LevelCase{"Eaglelevel7", "eagle1campoint2",
                                "eagle1 eagle2 eagle3 eagle4 eagle5 eagle6 eagle7 eagle8 eagle9 eagle10 eagle11 "
                                "eagle12"}),
    [](const auto& info) { return std::string(info.param.key); });

// Had Wolflevel2 been applied as well, wolf3 would be in the list.
TEST_F(WolfInstantiateTest, WithinAChainTheFirstKeyWins) {
  game.SetPref("Wolflevel1", 1);
  game.SetPref("Wolflevel2", 1);  // skipped: the chain already applied Wolflevel1
  Build();
  game.Frames(1);
  EXPECT_EQ(Active(), "wolf1 wolf2");
}

// Chains do not exclude one another. The wolf chain first leaves wolf1 to wolf3 on, then the boar
// chain applies its own row over all the animals and moves the player, so its result is the one
// that remains.
TEST_F(WolfInstantiateTest, ALaterChainsRowSetsTheEarlierChainsAnimalsInactiveAgain) {
  game.SetPref("Wolflevel2", 1);
  game.SetPref("Boarlevel1", 1);
  WolfInstantiate* setup = Build();
  game.Frames(1);
  EXPECT_EQ(Active(), "boar1 boar2");
  EXPECT_EQ(setup->player->position(), PointAt("BoarCamPoint1"));
}

// With no key set no chain applies a row: the eagle switched off by hand stays off, a wolf stays
// on, and the player keeps the position given before the first frame.
TEST_F(WolfInstantiateTest, WithEveryKeyAtZeroTheSceneKeepsItsAuthoredState) {
  WolfInstantiate* setup = Build();
  setup->eagle5->SetActive(false);
  setup->player->SetPosition({1, 2, 3});
  game.Frames(1);
  EXPECT_FALSE(setup->eagle5->activeInHierarchy());
  EXPECT_TRUE(setup->wolf3->activeInHierarchy());
  EXPECT_EQ(setup->player->position(), Vector3(1, 2, 3));
}

}  // namespace
