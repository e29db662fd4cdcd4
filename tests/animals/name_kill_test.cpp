// Every animal killed by a body hit that names it: the calm walkers, the idle
// animals and the patrolling chargers. A miss or another animal's kill changes
// nothing; the hit kills every animal of that name once, with the death clip,
// the tag and the collider off; later frames with the name still up count
// nothing more. And game over holds them all, while they stay on the ground.
#include "animal_fixture.h"

namespace animals_test {
namespace {

struct NameKillCase {
  const char* kind;
  const char* deathClip;
};
void PrintTo(const NameKillCase& c, std::ostream* os) { *os << c.kind; }

const NameKillCase kNameKilled[] = {
    {"Wolf_Controller_New", "death"},
    {"Rabbit_ControllerNew", "death"},
    {"BoarController_Walk", "death"},
    {"Wolf_Idle", "death"},
    {"Rabbit_Idle", "death"},
    {"BoarController_Idle", "death"},
    {"BearEnemy", "die"},
    {"BearEnemy1", "4LegsDeath"},
    {"Rabbit_Controller", "death"},
};

class NameKillTest : public AnimalTest, public ::testing::WithParamInterface<NameKillCase> {
 protected:
  // The animal on a route (walkers) or among patrol targets (patrollers), so it is busy when shot.
  Behaviour* Busy(const std::string& name, float x) {
    Behaviour* a = Spawn(GetParam().kind, name, x, 0);
    if (auto* w = dynamic_cast<RouteWalker*>(a)) Route(w, x, 0, 12);
    return a;
  }
};

TEST_P(NameKillTest, OneBodyHitKillsEveryAnimalOfThatNameOnce) {
  const NameKillCase& c = GetParam();
  for (int n = 1; n <= 3; ++n)
    At("target" + std::to_string(n), 8.0f * n, 20)->gameObject()->tag = "target" + std::to_string(n);
  Behaviour* twins[] = {Busy("boar7", 0), Busy("boar7", 10)};
  Behaviour* other = Busy("boar8", 20);
  game.Seconds(1);
  const Vector3 walking = Pos(other);

  Hit_Body::name = "nobody";  // a miss that struck some other body zone
  game.Seconds(1);
  Hit_Body::name = "";
  for (Behaviour* a : twins) EXPECT_FALSE(a->gameObject()->tag == "deadbody");
  EXPECT_EQ(DragonCounter::killedanimals, 0);

  Hit_Body::name = "boar7";
  game.Frames(1);
  EXPECT_EQ(DragonCounter::killedanimals, 2);
  for (Behaviour* a : twins) {
    EXPECT_TRUE(Dead(a));
    EXPECT_EQ(a->gameObject()->tag, "deadbody");
    EXPECT_TRUE(Playing(a, c.deathClip));
    EXPECT_FALSE(a->GetComponent<Collider>()->enabled()) << "the body no longer stops bullets";
  }
  const Vector3 fell = Pos(twins[0]);
  game.Seconds(2);
  EXPECT_EQ(DragonCounter::killedanimals, 2) << "the name stays up; the dead are not counted again";
  EXPECT_FLOAT_EQ(Level(Pos(twins[0]), fell), 0.0f) << "the dead stay where they fell";
  EXPECT_FALSE(Dead(other));
  if (!dynamic_cast<Wolf_Idle*>(other) && !dynamic_cast<Rabbit_Idle*>(other) &&
      !dynamic_cast<BoarController_Idle*>(other)) {
    EXPECT_GT(Level(Pos(other), walking), 1.0f) << "the other animal goes on about its business";
  }
}

TEST_P(NameKillTest, GameOverHoldsTheAnimalButItStaysOnTheGround) {
  for (int n = 1; n <= 3; ++n)
    At("target" + std::to_string(n), 8.0f * n, 20)->gameObject()->tag = "target" + std::to_string(n);
  Behaviour* a = Busy("boar7", 0);
  game.Seconds(1);
  GUI_Controller::gameover = true;
  Hit_Body::name = "boar7";
  const Vector3 held = Pos(a);
  a->transform()->SetPosition(held + Vector3(0, 4, 0));
  game.Seconds(3);
  EXPECT_FALSE(Dead(a)) << "no kill while the game is over";
  EXPECT_EQ(DragonCounter::killedanimals, 0);
  EXPECT_FLOAT_EQ(Level(Pos(a), held), 0.0f);
  // Rabbit_Idle is the one animal that does not follow the ground.
  if (!dynamic_cast<Rabbit_Idle*>(a)) {
    EXPECT_FLOAT_EQ(Pos(a).y, kGround);
  }
}

// The wolves on the stags' meadow die when shot but do not win a stag mission;
// a boar mission counts its boars, whatever case their names are in.
TEST_P(NameKillTest, OnlyTheMissionsQuarryCountsTowardItsTarget) {
  for (int n = 1; n <= 3; ++n)
    At("target" + std::to_string(n), 8.0f * n, 20)->gameObject()->tag = "target" + std::to_string(n);
  struct Row {
    const char* quarry;
    int counted;
  };
  int shot = 0;
  for (Row row : {Row{"Stag", 0}, Row{"Boar", 1}, Row{"", 1}}) {
    SCOPED_TRACE(std::string("quarry \"") + row.quarry + "\"");
    DragonCounter::quarry = row.quarry;
    DragonCounter::killedanimals = 0;
    const std::string name = "boar" + std::to_string(++shot);
    Behaviour* a = Busy(name, 0);
    game.Seconds(1);
    Hit_Body::name = name;
    game.Frames(2);
    EXPECT_TRUE(Dead(a)) << "it dies all the same";
    EXPECT_EQ(DragonCounter::killedanimals, row.counted);
    Destroy(a->gameObject());
    game.Frames(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Animals, NameKillTest, ::testing::ValuesIn(kNameKilled),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(AnimalTest, IdleAnimalsPlayTheirStandingClipAndIgnoreShots) {
  auto* rabbit = Animal<Rabbit_Idle>("Rabbit1", 0, 10);
  auto* boar = Animal<BoarController_Idle>("boar1", 5, 10);
  auto* wolf = Animal<Wolf_Idle>("wolf1", 10, 10);
  FPSInputController::firestatus = true;
  const Vector3 spots[] = {Pos(rabbit), Pos(boar), Pos(wolf)};
  game.Seconds(6);
  EXPECT_TRUE(Playing(rabbit, "idle1"));
  EXPECT_TRUE(Playing(boar, "idle1"));
  EXPECT_FALSE(Clips(wolf)->isPlaying()) << "the wolf stands in its body's resting pose";
  EXPECT_FALSE(wolf->bulletfire || wolf->attackmode) << "the idle wolf never takes alarm";
  EXPECT_EQ(Pos(rabbit), spots[0]);
  EXPECT_EQ(Pos(boar), spots[1]);
  EXPECT_EQ(Pos(wolf), spots[2]);
}

}  // namespace
}  // namespace animals_test
