#include "scenes/campaign_animals.h"

#include <cmath>

#include "animals/bear_controller_snow.h"
#include "animals/idle_animal.h"
#include "animals/lion_controller.h"
#include "animals/stag_controller.h"
#include "animals/wolf_controller.h"
#include "platform/core/transform.h"
#include "player/hit_body.h"
#include "player/hit_head.h"
#include "scenes/animal_placing.h"
#include "content/content_cache.h"

namespace game {

using namespace platform;

namespace {

// Balance: grazing is a stroll; a stag's flight a gallop; a lion's charge and
// a bear's rush are slow enough that a hunter who hit the first of a pair has
// the time to work the bolt and aim at the second.
constexpr float kGraze = 1.0f;
constexpr float kStagRun = 8.5f;
constexpr float kLionRun = 5.5f;
constexpr float kWolfRun = 6.0f;
constexpr float kBearRun = 4.5f;
constexpr float kLionReach = 2.5f;

// Shared by each species that walks a route. The gaps are uneven, 100, 90, 90 and then 80 back to
// the start of the circle.
const float kLoopTurns[4] = {0, 100, 190, 280};

// The offsets are added straight to world X and Z with no heading applied, so "right" is +X and
// "ahead" is +Z. With the shooting spot at x 10, z 5, a field spot of -6 across and 24 out gives
// 4, 29.
GrazingLoop Loop(const CampaignHunt& hunt, const FieldSpot& s) {
  const Vector3 spot = hunt.ground->spot();
  return {spot.x + s.across, spot.z + s.out, s.turn, s.radius};
}

std::string RigName(const char* creature, int variant) { return std::string(creature) + "#" + std::to_string(variant); }

// The level direction from the hunter to `home`, and the one to its right.
void Away(const CampaignHunt& hunt, Vector3 home, Vector3& away, Vector3& side) {
  away = home - hunt.ground->spot();
  // Height is dropped before normalizing, so a slope can't shorten the distances later measured
  // along this direction. The home must not lie straight above or below the shooting spot, or
  // there is no length to divide by.
  away.y = 0;
  away = glm::normalize(away);
  // A quarter turn in the level plane: away (0, 0, 1) gives side (1, 0, 0), the hunter's right.
  side = Vector3(away.z, 0, -away.x);
}

// Both stag controllers expose the same members, so one body serves them and only the component
// type differs.
template <class Stag>
GameObject* BuildStag(const CampaignHunt& hunt, const std::string& name, int variant, const FieldSpot& spot) {
  const HuntingGround& ground = *hunt.ground;
  const GrazingLoop loop = Loop(hunt, spot);
  auto* stag = PlaceGrazingAnimal<Stag>(name, RigName("Stag", variant), ground, loop, true);
  GameObject* go = stag->gameObject();
  stag->moveSpeed = kGraze;
  stag->runSpeed = kStagRun;
  SetGrazingRoute(*stag, ground, loop, name + " graze", kLoopTurns, hunt.player, hunt.markers);
  const Vector3 home = loop.Home(ground);
  Vector3 away, side;
  Away(hunt, home, away, side);
  // Odd variants swerve one way and even ones the other, so two neighbours with different parity
  // don't run the same zig-zag.
  const float swing = variant % 2 ? 1.0f : -1.0f;
  // With variant 1 the legs end 16 out and 7 right of home, 34 out and 6 left, then 52 out and 8
  // right. Variant 2 mirrors the sides. X and Z are clamped to 240 either way before the ground is
  // asked for the point, so a stag placed far out can't be sent past that square.
  auto escape = [&](float out, float across) {
    const Vector3 p = home + away * out + side * (across * swing);
    return ground.Ground(Mathf::Clamp(p.x, -240, 240), Mathf::Clamp(p.z, -240, 240));
  };
  stag->runpoint1 = PlaceMarker(name + " run1", escape(16, 7), hunt.markers);
  stag->runpoint2 = PlaceMarker(name + " run2", escape(34, -6), hunt.markers);
  stag->runpoint3 = PlaceMarker(name + " run3", escape(52, 8), hunt.markers);
  stag->deathsound = ContentCache::Get().GetAudioClip("StagDeath");
  stag->bodyhit = go->GetComponent<Hit_Body>();
  stag->headhit = go->GetComponentInChildren<Hit_Head>();
  stag->labelobject = MakeKillLabelPrefab();
  return go;
}

}  // namespace

GameObject* PlaceCampaignStag(const CampaignHunt& hunt, const std::string& name, int variant, const FieldSpot& spot,
                              bool snow) {
  return snow ? BuildStag<Stag_Controller_Snow>(hunt, name, variant, spot)
              : BuildStag<Stag_Controller>(hunt, name, variant, spot);
}

GameObject* PlaceCampaignLion(const CampaignHunt& hunt, const std::string& name, int variant, const FieldSpot& spot) {
  const HuntingGround& ground = *hunt.ground;
  const GrazingLoop loop = Loop(hunt, spot);
  // A lion carries no head zone: one body hit kills, and the body zone bears its name.
  auto* lion = PlaceGrazingAnimal<LionController>(name, RigName("Lion", variant), ground, loop, false);
  lion->moveSpeed = kGraze;
  lion->runSpeed = kLionRun;
  lion->attackdistance = kLionReach;
  lion->chargecaption = "Lion charges";
  SetGrazingRoute(*lion, ground, loop, name + " prowl", kLoopTurns, hunt.player, hunt.markers);
  const Vector3 home = loop.Home(ground);
  Vector3 away, side;
  Away(hunt, home, away, side);
  const float length = glm::length(Vector3(home.x, 0, home.z) - Vector3(ground.spot().x, 0, ground.spot().z));
  const float swing = variant % 2 ? 1.0f : -1.0f;
  auto point = [&](float share, float across) {
    const Vector3 p = home - away * (length * share) + side * (across * swing);
    return ground.Ground(p.x, p.z);
  };
  // A bound out to the side, then back across, then the last run straight in.
  lion->attackpoint1 = PlaceMarker(name + " attack1", point(0.3f, 5), hunt.markers);
  lion->attackpoint2 = PlaceMarker(name + " attack2", point(0.6f, -3), hunt.markers);
  lion->deathsound = ContentCache::Get().GetAudioClip("LionDeath");
  return lion->gameObject();
}

GameObject* PlaceCampaignWolf(const CampaignHunt& hunt, const std::string& name, int variant, const FieldSpot& spot) {
  const HuntingGround& ground = *hunt.ground;
  const GrazingLoop loop = Loop(hunt, spot);
  // A wolf carries no head zone: one body hit kills, and the body zone bears its name.
  auto* wolf = PlaceGrazingAnimal<Wolf_Controller>(name, RigName("Wolf", variant), ground, loop, false);
  wolf->moveSpeed = kGraze * 1.3f;
  wolf->runSpeed = kWolfRun;
  wolf->chargecaption = "Wolf growls";
  SetGrazingRoute(*wolf, ground, loop, name + " roam", kLoopTurns, hunt.player, hunt.markers);
  const Vector3 home = loop.Home(ground);
  Vector3 away, side;
  Away(hunt, home, away, side);
  const float length = glm::length(Vector3(home.x, 0, home.z) - Vector3(ground.spot().x, 0, ground.spot().z));
  const float swing = variant % 2 ? 1.0f : -1.0f;
  const float steps[5][2] = {{0.15f, 5}, {0.3f, -4}, {0.45f, 3}, {0.55f, 0}, {0.7f, 0}};
  Ref<Transform>* points[5] = {&wolf->attackpoint1, &wolf->attackpoint2, &wolf->attackpoint3, &wolf->attackpoint4,
                               &wolf->attackpoint5};
  for (int i = 0; i < 5; ++i) {
    const Vector3 p = home - away * (length * steps[i][0]) + side * (steps[i][1] * swing);
    *points[i] = PlaceMarker(name + " attack" + std::to_string(i + 1), ground.Ground(p.x, p.z), hunt.markers);
  }
  wolf->deathsound = ContentCache::Get().GetAudioClip("WolfDeath");
  return wolf->gameObject();
}

GameObject* PlaceCampaignBear(const CampaignHunt& hunt, const std::string& name, int variant, const FieldSpot& spot) {
  const HuntingGround& ground = *hunt.ground;
  const GrazingLoop loop = Loop(hunt, spot);
  auto* bear = PlaceGrazingAnimal<Bear_Controller_Snow>(name, RigName("Bear", variant), ground, loop, false);
  bear->moveSpeed = kGraze * 0.8f;
  bear->runSpeed = kBearRun;
  SetGrazingRoute(*bear, ground, loop, name + " forage", kLoopTurns, hunt.player, hunt.markers);
  bear->deathsound = ContentCache::Get().GetAudioClip("BearDeath");
  bear->chargecaption = "Bear charges";
  return bear->gameObject();
}

// Uses only the spot's `across` and `out`; `turn` and `radius` have no effect because there is no
// loop to walk. Odd variants are turned 90 degrees one way from the hunter's bearing and even ones
// the other.
GameObject* PlaceCampaignRabbit(const CampaignHunt& hunt, const std::string& name, int variant, const FieldSpot& spot) {
  const HuntingGround& ground = *hunt.ground;
  const Vector3 spotPos = hunt.ground->spot();
  const Vector3 at = ground.Ground(spotPos.x + spot.across, spotPos.z + spot.out);
  // Side-on to the hunter, so the whole rabbit shows.
  const float yaw = Bearing(spotPos, at) + (variant % 2 ? 90.0f : -90.0f);
  auto* rabbit = PlaceIdle<Rabbit_Idle>(name, RigName("Rabbit", variant), at, yaw);
  rabbit->deathsound = ContentCache::Get().GetAudioClip("RabbitDeath");
  return rabbit->gameObject();
}

}  // namespace game
