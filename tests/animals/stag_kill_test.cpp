// Stags: the flight through the escape points, the stand at the last one, and
// the kill through their own zones: head before body, names compared, counted
// once, with the floating label, the tag and the death sound.
#include "animal_fixture.h"
#include "mission/hunt_record.h"
#include "platform/gui/text_3d.h"
#include "platform/store/prefs.h"

namespace animals_test {
namespace {

// The label template of the level scenes, reduced to its text.
Prefab LabelTemplate() {
  return {"KillLabel", [](GameObject& go) { go.AddComponent<Text3D>(); }};
}

std::vector<Text3D*> Labels() {
  std::vector<Text3D*> out;
  for (Text3D* t : Text3D::Active()) out.push_back(t);
  return out;
}

TEST_F(AnimalTest, StagFleesThroughItsEscapePointsAndStandsAtTheLastUntilShot) {
  auto* stag = Animal<Stag_Controller>("Stag1", 0, 0);
  stag->runSpeed = 8;
  stag->runpoint1 = At("run1", 0, 25);
  stag->runpoint2 = At("run2", 15, 45);
  stag->runpoint3 = At("run3", 0, 65);
  stag->labelobject = LabelTemplate();
  game.Frames(1);
  FPSInputController::firestatus = true;
  game.Seconds(3.1);
  ASSERT_TRUE(stag->runmode);
  Transform* points[] = {stag->runpoint1.get(), stag->runpoint2.get(), stag->runpoint3.get()};
  float reached[3] = {1e9f, 1e9f, 1e9f};
  float lastStage = 1;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    game.Frames(1);
    ASSERT_GE(stag->runnumber, lastStage) << "escape stages only go forward";
    lastStage = stag->runnumber;
    for (int i = 0; i < 3; ++i) reached[i] = std::min(reached[i], Distance(Pos(stag), points[i]->position()));
    if (stag->runnumber == 3 && stag->distance < 3) break;
  }
  for (float r : reached) EXPECT_LT(r, 3.5f);
  EXPECT_TRUE(Playing(stag, "run") || Playing(stag, "idle2"));
  // Standing at the last point: watching, alive, still.
  game.Frames(1);
  Vector3 stand = Pos(stag);
  game.Seconds(3);
  EXPECT_TRUE(Playing(stag, "idle2"));
  EXPECT_LT(Level(Pos(stag), stand), 0.01f);
  EXPECT_TRUE(stag->animstate);

  FlagBody(stag, "Stag1");
  game.Frames(1);
  EXPECT_TRUE(stag->death);
  EXPECT_EQ(DragonCounter::bodyshoots, 1);
  EXPECT_TRUE(Playing(stag, "death"));
  EXPECT_EQ(stag->gameObject()->tag, "deadbody");
}

struct KillCase {
  const char* what;
  const char* head;  // headname flagged (nullptr: head zone not struck)
  const char* body;  // bodyname flagged
  int headshoots, bodyshoots;
};
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.what; }

class StagKillTest : public AnimalTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(StagKillTest, CountsOnceThroughItsOwnZones) {
  const KillCase& c = GetParam();
  // Every stag, grazing or walking; the snow stag and the head-shot walker space their labels.
  struct Stag {
    const char* kind;
    bool spaced;
  };
  for (Stag kind : {Stag{"Stag_Controller", false}, Stag{"Stag_Controller_Snow", true},
                    Stag{"StagController_Walking", false}, Stag{"StagHeadShoot_Controller", true}}) {
    SCOPED_TRACE(kind.kind);
    DragonCounter::headshoots = DragonCounter::bodyshoots = 0;
    RouteWalker* stag = Walker(kind.kind, "Stag1", 0, 0);
    auto* zones = dynamic_cast<StagZones*>(stag);
    ASSERT_NE(zones, nullptr);
    Route(stag, 0, 0, 20);
    zones->labelobject = LabelTemplate();
    const std::size_t labelsBefore = Labels().size();
    const std::size_t rowsBefore = Prefs::Kills().size();
    game.Frames(1);
    // What the bullet tells the record as it strikes; the stag's own flags say which zone killed.
    HuntRecord::NoteHit({record::KillZone::Body, 64.4f, 3, 0.34f});
    if (c.head) FlagHead(zones, c.head);
    if (c.body) FlagBody(zones, c.body);
    game.Seconds(1);  // the flags stay up; a dead stag is not counted again
    EXPECT_EQ(DragonCounter::headshoots, c.headshoots);
    EXPECT_EQ(DragonCounter::bodyshoots, c.bodyshoots);
    const bool killed = c.headshoots + c.bodyshoots > 0;
    EXPECT_EQ(stag->death, killed);
    EXPECT_EQ(Playing(stag, "death"), killed);
    EXPECT_TRUE(stag->GetComponent<Collider>()->enabled()) << "a stag's collider stays on";
    auto labels = Labels();
    ASSERT_EQ(labels.size(), labelsBefore + (killed ? 1 : 0));
    // One row per kill, never one per frame the flags stay up.
    ASSERT_EQ(Prefs::Kills().size(), rowsBefore + (killed ? 1 : 0));
    if (killed) {
      std::string expected = c.headshoots ? (kind.spaced ? "Head Shoot 64 m \n$50" : "Head Shoot 64 m\n$50")
                                          : (kind.spaced ? "Body Shoot 64 m \n$25" : "Body Shoot 64 m\n$25");
      EXPECT_EQ(labels.back()->text, expected);
      const platform::KillRow& row = Prefs::Kills().back();
      EXPECT_EQ(row.species, "Stag");
      EXPECT_EQ(row.zone, c.headshoots ? "head" : "body");
      EXPECT_NEAR(row.distance, 64.4, 1e-4);
      EXPECT_EQ(row.rifle, 3);
      EXPECT_NEAR(row.flightTime, 0.34, 1e-4);
      EXPECT_GT(row.time, 0);
    }
    Destroy(stag->gameObject());
    game.Frames(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, StagKillTest,
                         ::testing::Values(KillCase{"HeadShot", "Stag1", nullptr, 1, 0},
                                           KillCase{"BodyShot", nullptr, "Stag1", 0, 1},
                                           KillCase{"BothZonesCountOneHeadShot", "Stag1", "Stag1", 1, 0},
                                           KillCase{"AnotherStagsHeadBlocksTheBody", "Stag2", "Stag1", 0, 0},
                                           KillCase{"AnotherStagsBody", nullptr, "Stag2", 0, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

// A stag shot in a wolf mission on the meadow dies and is on record, but the
// wolves' target does not move; nor does any count once the result is paid.
TEST_F(AnimalTest, AStagCountsOnlyInAStagMissionWhileTheCountIsOpen) {
  struct Row {
    const char* what;
    const char* quarry;
    bool counting;
    int counted;
  };
  const Row rows[] = {
      {"stag mission", "Stag", true, 1}, {"wolf mission", "wolf", true, 0}, {"after the result", "Stag", false, 0}};
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    DragonCounter::quarry = row.quarry;
    DragonCounter::counting = row.counting;
    DragonCounter::headshoots = 0;
    const std::string name = "Stag" + std::to_string(++n);
    RouteWalker* stag = Walker("StagController_Walking", name, 0, 0);
    Route(stag, 0, 0, 20);
    const std::size_t rowsBefore = Prefs::Kills().size();
    game.Frames(1);
    FlagHead(dynamic_cast<StagZones*>(stag), name);
    game.Frames(2);
    EXPECT_TRUE(stag->death);
    EXPECT_EQ(DragonCounter::headshoots, row.counted);
    EXPECT_EQ(Prefs::Kills().size(), rowsBefore + 1) << "every kill is on record";
    Destroy(stag->gameObject());
    game.Frames(1);
  }
}

TEST_F(AnimalTest, DeathSoundPlaysOnlyWithEffectsOn) {
  auto clip = AudioClip::Create("stag.death", std::vector<float>(22050, 0.1f), 44100);
  for (int fx : {1, 0}) {
    game.SetPref("FX", fx);
    auto* stag = Animal<Stag_Controller>("Stag1", 0, 0);
    auto* wolf = Animal<Wolf_Controller>("wolf1", 10, 0);
    stag->deathsound = wolf->deathsound = clip;
    game.Frames(1);
    FlagHead(stag, "Stag1");
    Hit_Body::name = "wolf1";
    game.Frames(1);
    ASSERT_TRUE(stag->death && wolf->death);
    EXPECT_EQ(stag->GetComponent<AudioSource>()->isPlaying(), fx == 1);
    EXPECT_EQ(wolf->GetComponent<AudioSource>()->isPlaying(), fx == 1);
    Destroy(stag->gameObject());
    Destroy(wolf->gameObject());
    Hit_Body::name = "";
    game.Frames(1);
  }
}

}  // namespace
}  // namespace animals_test
