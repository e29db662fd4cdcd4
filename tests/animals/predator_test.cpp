// Wolves, lions and bears: the charge through the attack points to the player,
// the damage per frame in reach (only while health is 0 or more), the lion's
// reach, the growl that warns of a charge, and the one-hit kill by name that
// stops everything.
#include "animal_fixture.h"

namespace animals_test {
namespace {

TEST_F(AnimalTest, WolfChargesThroughItsFiveAttackPointsThenBitesThePlayer) {
  auto* wolf = Animal<Wolf_Controller>("wolf1", 0, 80, 180);
  wolf->runSpeed = 9;
  Transform* points[] = {At("a1", 10, 70), At("a2", -10, 55), At("a3", 10, 40), At("a4", -10, 25), At("a5", 0, 12)};
  wolf->attackpoint1 = points[0];
  wolf->attackpoint2 = points[1];
  wolf->attackpoint3 = points[2];
  wolf->attackpoint4 = points[3];
  wolf->attackpoint5 = points[4];
  game.Frames(1);
  FPSInputController::firestatus = true;
  game.Seconds(3.1);
  ASSERT_TRUE(wolf->attackmode);
  float closest[5] = {1e9f, 1e9f, 1e9f, 1e9f, 1e9f};
  float stage = 1;
  int frames = 0;
  // The loop ends on the frame of the first bite, when health leaves 100. The cap of 1800 frames,
  // 30 s at 60 a second, ends the wait for a wolf that never arrives, and the checks below then
  // fail instead of the test hanging.
  while (PlayerHealth::playerhealth == 100 && frames++ < 60 * 30) {
    game.Frames(1);
    ASSERT_GE(wolf->attacknumber, stage);
    stage = wolf->attacknumber;
    // The smallest distance over the whole run is kept for each point, because the wolf is near a
    // point for a few frames and far from it again when the loop ends.
    for (int i = 0; i < 5; ++i) closest[i] = std::min(closest[i], Distance(Pos(wolf), points[i]->position()));
  }
  for (float c : closest) EXPECT_LT(c, 3.5f);
  EXPECT_EQ(wolf->attacknumber, 6);
  EXPECT_LT(Distance(Pos(wolf), player->position()), 4.0f);
  EXPECT_TRUE(Playing(wolf, "standBite"));
  game.Frames(10);
  // The frame that ended the loop had already taken one point, and ten more frames follow: 1 + 10
  // = 11, so health stands at 89.
  EXPECT_FLOAT_EQ(PlayerHealth::playerhealth, 100 - 11) << "one point a frame";
}

TEST_F(AnimalTest, AWolfGrowlsOnceAsItStartsItsCharge) {
  auto* wolf = Animal<Wolf_Controller>("wolf1", 0, 80, 180);
  // The clip lasts 88200 / 22050 = 4 s. The charge begins between 2.5 s and 3.5 s after the shot,
  // so the first growl is still sounding at the last count, at 4.5 s, and a second one would show
  // beside it.
  wolf->chargesound = AudioClip::Create("growl", std::vector<float>(22050 * 4, 0.1f), 22050);
  auto growls = [&] {
    int n = 0;
    for (const auto& v : wolf->GetComponent<AudioSource>()->oneShots()) n += v.clip == wolf->chargesound;
    return n;
  };
  game.Frames(1);
  FPSInputController::firestatus = true;
  game.Seconds(2.5);
  EXPECT_EQ(growls(), 0) << "still looking round";
  game.Seconds(1.0);
  ASSERT_TRUE(wolf->attackmode);
  EXPECT_EQ(growls(), 1);
  game.Seconds(1.0);
  EXPECT_EQ(growls(), 1) << "every later look-round ends without another growl";
}

TEST_F(AnimalTest, BearChargesStraightAtThePlayer) {
  auto* bear = Animal<Bear_Controller_Snow>("bear", 0, 40, 180);
  bear->runSpeed = 8;
  game.Frames(1);
  FPSInputController::firestatus = true;
  // This bear is given no attack points and is already running 2.1 s after the shot. Its 40 units
  // at speed 8 take about 5 s, so the 6 s below leave time to arrive and bite.
  game.Seconds(2.1);
  ASSERT_TRUE(bear->runmode);
  game.Seconds(6);
  EXPECT_LT(Distance(Pos(bear), player->position()), 3.0f);
  EXPECT_TRUE(Playing(bear, "2LegsBiteAttack"));
  EXPECT_LT(PlayerHealth::playerhealth, 100.0f);
}

// Health is tested before a bite is subtracted, not after, so the last bite may carry it below
// zero. A wolf taking one point a frame from 2.5 leaves 1.5, 0.5 and then -0.5, where it stops. A
// start at exactly 0.0 still allows one bite and ends at -1.0.
struct DamageCase {
  const char* kind;
  float health;  // at the first bite
  float end;     // one decrement below zero at most
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.kind; }

class DamageTest : public AnimalTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamageTest, WoundsOnlyWhileHealthIsZeroOrMore) {
  const DamageCase& c = GetParam();
  GrazingAnimal* a = Make(c.kind, "biter", 0, 2, 180);  // already in reach
  // A lion bites within attackdistance, which has to be set here: left as created, it never claws
  // and health would stay at its starting value.
  if (auto* lion = dynamic_cast<LionController*>(a)) lion->attackdistance = 4;
  game.Frames(1);
  PlayerHealth::playerhealth = c.health;
  FPSInputController::firestatus = true;
  // Four seconds cover the look-round and many more frames than the few bites needed, so a
  // predator that went on biting below zero would end far under the expected value.
  game.Seconds(4);
  EXPECT_NEAR(PlayerHealth::playerhealth, c.end, 1e-4);
}

// The index is part of the test name because Wolf_Controller appears twice and GoogleTest needs
// unique names: the two become Wolf_Controller0 and Wolf_Controller3.
INSTANTIATE_TEST_SUITE_P(Family, DamageTest,
                         ::testing::Values(DamageCase{"Wolf_Controller", 2.5f, -0.5f},
                                           DamageCase{"LionController", 0.5f, -0.5f},
                                           DamageCase{"Bear_Controller_Snow", 1.0f, -0.6f},
                                           DamageCase{"Wolf_Controller", 0.0f, -1.0f}),
                         [](const auto& info) { return std::string(info.param.kind) + std::to_string(info.index); });

TEST_F(AnimalTest, LionWithoutReachRunsUpToThePlayerButNeverClaws) {
  player->SetPosition({0, kGround + 1.5f, 0});  // the player's eye above the lion's back
  auto* lion = Animal<LionController>("lion", 0, 30, 180);
  lion->runSpeed = 6;
  lion->attackpoint1 = At("a1", 5, 20);
  lion->attackpoint2 = At("a2", -5, 10);
  game.Frames(1);
  FPSInputController::firestatus = true;
  bool clawed = false;
  for (int frame = 0; frame < 60 * 15; ++frame) {
    game.Frames(1);
    // The flag stays set once the clip has been seen, so a claw attack lasting a single frame
    // anywhere in the 15 s still fails the test.
    clawed = clawed || Playing(lion, "clawsAttackCombo");
  }
  EXPECT_EQ(lion->attacknumber, 3);
  EXPECT_LT(Distance(Pos(lion), player->position()), 3.5f);
  EXPECT_FALSE(clawed);
  EXPECT_FLOAT_EQ(PlayerHealth::playerhealth, 100);

  // The lion now stands less than 3.5 units away, so a reach of 5 puts the player inside it at
  // once, and the next frame alone must start the clip and take one point.
  lion->attackdistance = 5;
  game.Frames(1);
  EXPECT_TRUE(Playing(lion, "clawsAttackCombo"));
  EXPECT_FLOAT_EQ(PlayerHealth::playerhealth, 99);
  // Faces the player fully, looking up at the eye.
  Vector3 toPlayer = glm::normalize(player->position() - Pos(lion));
  // Both vectors have length 1, so the dot product is the cosine of the angle between them, and
  // 0.999 allows about 2.6 degrees. The check on y after it rules out a lion that turns on the
  // level only, whose forward would have y = 0.
  EXPECT_GT(glm::dot(lion->transform()->forward(), toPlayer), 0.999f);
  EXPECT_GT(lion->transform()->forward().y, 0.1f);
}

TEST_F(AnimalTest, SameNamedPredatorsDieTogetherFromOneBodyHit) {
  auto* wolf = Animal<Wolf_Controller>("wolf1", 0, 30);
  auto* lion = Animal<LionController>("wolf1", 10, 30);
  auto* bear = Animal<Bear_Controller_Snow>("wolf1", 20, 30);
  auto* other = Animal<Wolf_Controller>("wolf2", 30, 30);
  game.Frames(1);
  Hit_Body::name = "wolf1";
  game.Frames(1);
  EXPECT_EQ(DragonCounter::killedanimals, 3);
  // The element type is spelled out because the three pointers have different types and a bare
  // braced list could not be deduced from them.
  for (GrazingAnimal* a : std::initializer_list<GrazingAnimal*>{wolf, lion, bear}) {
    EXPECT_TRUE(a->death);
    EXPECT_FALSE(a->animstate);
    EXPECT_EQ(a->gameObject()->tag, "deadbody");
    EXPECT_FALSE(a->GetComponent<Collider>()->enabled()) << "the body no longer stops bullets";
  }
  EXPECT_TRUE(Playing(wolf, "death"));
  EXPECT_TRUE(Playing(lion, "death"));
  EXPECT_TRUE(Playing(bear, "4LegsDeath"));
  EXPECT_FALSE(other->death);
  game.Seconds(1);
  EXPECT_EQ(DragonCounter::killedanimals, 3) << "the name stays; the dead are not counted again";
}

// The runner is stopped on its way between attack points and the biter while it is wounding the
// player, so a single wait afterwards shows that death ends both movement and damage.
TEST_F(AnimalTest, PredatorKilledMidChargeStopsWhereItIsAndDealsNoMoreDamage) {
  auto* runner = Animal<Wolf_Controller>("wolf1", 0, 60, 180);
  auto* biter = Animal<Wolf_Controller>("wolf2", 0, 2, 180);
  runner->runSpeed = 6;
  runner->attackpoint1 = At("a1", 0, 45);
  runner->attackpoint2 = At("a2", 0, 30);
  runner->attackpoint3 = At("a3", 0, 20);
  runner->attackpoint4 = At("a4", 0, 12);
  runner->attackpoint5 = At("a5", 0, 6);
  game.Frames(1);
  FPSInputController::firestatus = true;
  while (runner->attacknumber < 3) game.Frames(1);
  ASSERT_LT(PlayerHealth::playerhealth, 100.0f) << "the near wolf bites meanwhile";
  // Hit_Body::name holds one name at a time. A frame has to run before it is overwritten with the
  // second name, or the first wolf would never see its own hit.
  Hit_Body::name = "wolf1";
  game.Frames(1);
  Hit_Body::name = "wolf2";
  game.Frames(1);
  // Health and position are read after both kills, so bites dealt before the biter died do not
  // count against the ten seconds that follow.
  const float health = PlayerHealth::playerhealth;
  const Vector3 fell = Pos(runner);
  game.Seconds(10);
  EXPECT_FLOAT_EQ(Level(Pos(runner), fell), 0.0f);
  EXPECT_FLOAT_EQ(PlayerHealth::playerhealth, health);
  EXPECT_TRUE(biter->death);
  EXPECT_EQ(DragonCounter::killedanimals, 2);
}

}  // namespace
}  // namespace animals_test
