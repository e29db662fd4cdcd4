// The alarm: nothing before the player's first shot; then every stag, wolf and
// lion of the level in the same frame, the snow stag and the bear only once the
// player is within their radius; and each member's alarm clip and delay.
#include "animal_fixture.h"

namespace animals_test {
namespace {

const char* const kFamily[] = {"Stag_Controller", "Stag_Controller_Snow", "Wolf_Controller", "LionController",
                               "Bear_Controller_Snow"};

TEST_F(AnimalTest, NothingAlarmsBeforeTheFirstShotHoweverCloseThePlayerStands) {
  std::vector<GrazingAnimal*> all;
  for (const char* kind : kFamily) all.push_back(Make(kind, kind, 1.5f, 0));
  game.Seconds(5);
  for (GrazingAnimal* a : all) {
    EXPECT_FALSE(a->bulletfire) << a->name();
    EXPECT_FALSE(ModeFlag(a)) << a->name();
  }
  FPSInputController::firestatus = true;
  game.Frames(1);
  for (GrazingAnimal* a : all) EXPECT_TRUE(a->bulletfire) << a->name() << " is within every radius";
}

TEST_F(AnimalTest, FirstShotAlarmsTheWholeLevelInOneFrameButSnowAnimalsOnlyWhenNear) {
  GrazingAnimal* far[] = {Make("Stag_Controller", "stag", 400, 0), Make("Wolf_Controller", "wolf", 0, 450),
                          Make("LionController", "lion", -420, 300)};
  GrazingAnimal* snowStag = Make("Stag_Controller_Snow", "snowstag", 30, 0);
  GrazingAnimal* bear = Make("Bear_Controller_Snow", "bear", -60, 0);
  game.Frames(3);
  FPSInputController::firestatus = true;
  game.Frames(1);
  for (GrazingAnimal* a : far) EXPECT_TRUE(a->bulletfire) << a->name();
  game.Seconds(1);
  EXPECT_FALSE(snowStag->bulletfire) << "30 units: outside 25";
  EXPECT_FALSE(bear->bulletfire) << "60 units: outside 50";

  player->SetPosition({6, kGround, 0});  // 24 from the snow stag, 66 from the bear
  game.Frames(1);
  EXPECT_TRUE(snowStag->bulletfire);
  EXPECT_FALSE(bear->bulletfire);
  player->SetPosition({-11, kGround, 0});  // 49 from the bear
  game.Frames(1);
  EXPECT_TRUE(bear->bulletfire);
}

struct AlarmCase {
  const char* kind;
  const char* clip;  // played through the delay
  float delay;       // seconds until the flight or charge
};
void PrintTo(const AlarmCase& c, std::ostream* os) { *os << c.kind; }

class AlarmDelayTest : public AnimalTest, public ::testing::WithParamInterface<AlarmCase> {};

TEST_P(AlarmDelayTest, LooksUpForTheDelayThenFleesOrCharges) {
  const AlarmCase& c = GetParam();
  GrazingAnimal* a = Make(c.kind, "animal", 10, 0);
  Route(a, 10, 0, 20);
  game.Seconds(1);
  FPSInputController::firestatus = true;
  game.Frames(1);
  const double raised = Time::time;
  EXPECT_TRUE(a->bulletfire);
  while (Time::time < raised + c.delay - 2.0 / 60) {
    game.Frames(1);
    ASSERT_FALSE(ModeFlag(a)) << "at " << Time::time - raised;
  }
  // The snow stag grazes on through its delay; the others stand and watch.
  if (std::string(c.kind) != "Stag_Controller_Snow") {
    EXPECT_TRUE(Playing(a, c.clip));
  }
  game.Frames(4);
  EXPECT_TRUE(ModeFlag(a));
}

INSTANTIATE_TEST_SUITE_P(Family, AlarmDelayTest,
                         ::testing::Values(AlarmCase{"Stag_Controller", "idle2", 3},
                                           AlarmCase{"Stag_Controller_Snow", "idle2", 4},
                                           AlarmCase{"Wolf_Controller", "idleLookAround", 3},
                                           AlarmCase{"LionController", "idle", 2},
                                           AlarmCase{"Bear_Controller_Snow", "idle4Legs", 2}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(AnimalTest, OnlyTheSnowStagGrazesThroughItsAlarm) {
  auto* stag = Animal<Stag_Controller>("stag", 0, 0);
  auto* snow = Animal<Stag_Controller_Snow>("snow", 20, 0);
  Route(stag, 0, 0, 30);
  Route(snow, 20, 0, 30);
  game.Seconds(1);
  FPSInputController::firestatus = true;
  game.Frames(1);
  Vector3 s0 = Pos(stag), n0 = Pos(snow);
  game.Seconds(2);
  EXPECT_FLOAT_EQ(Level(Pos(stag), s0), 0.0f) << "the stag stands and looks";
  EXPECT_GT(Level(Pos(snow), n0), 3.0f) << "the snow stag walks on";
  EXPECT_TRUE(Playing(snow, "walk"));
}

}  // namespace
}  // namespace animals_test
