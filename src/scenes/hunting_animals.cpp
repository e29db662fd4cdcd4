#include "scenes/hunting_animals.h"

#include <cmath>

#include "animals/idle_animal.h"
#include "animals/rabbit_controller.h"
#include "animals/stag_controller.h"
#include "animals/stag_walker.h"
#include "animals/waypoint_walker.h"
#include "animals/wolf_controller.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "player/hit_body.h"
#include "player/hit_head.h"
#include "content/content_cache.h"

namespace game {

using namespace platform;

namespace {

// Joins species and variant into the content kit's rig name: "Stag" and 3 give "Stag#3".
std::string RigName(const std::string& species, int variant) { return species + "#" + std::to_string(variant); }

GrazingLoop Loop(const AnimalSpot& s) { return {s.x, s.z, s.turn, s.radius}; }

// The four waypoints of a route round the loop, named `name` + " leg" 1..4.
void SetRoute(RouteWalker& walker, const HuntContext& hunt, const AnimalSpot& spot, const std::string& name) {
  walker.myTransform = walker.transform();
  const GrazingLoop loop = Loop(spot);
  // Degrees past the spot's own turn, so a turn of 30 puts the legs at bearings 30, 125, 215 and
  // 305. The first must stay 0, because PlaceWalker faces the body towards that point.
  const float turns[4] = {0, 95, 185, 275};
  Ref<Transform>* legs[4] = {&walker.starttarget, &walker.target2, &walker.target3, &walker.target4};
  for (int i = 0; i < 4; ++i)
    *legs[i] = PlaceMarker(name + " leg" + std::to_string(i + 1), loop.At(*hunt.ground, turns[i]), hunt.markers);
}

// Anything unlisted falls through to the rabbit's sound; PlaceWalker returns early on an unknown
// species, so it gets here only with the four it knows.
const char* DeathSound(const std::string& species) {
  if (species == "Stag") return "StagDeath";
  if (species == "Wolf") return "WolfDeath";
  if (species == "Boar") return "BoarDeath";
  return "RabbitDeath";
}

AudioClipPtr Clip(const char* name) { return ContentCache::Get().GetAudioClip(name); }

}  // namespace

Stag_Controller* PlaceFleeingStag(const HuntContext& hunt, const std::string& name, int variant, const AnimalSpot& spot,
                                  float graze, float run) {
  const HuntingGround& ground = *hunt.ground;
  const GrazingLoop loop = Loop(spot);
  const Vector3 home = loop.Home(ground);
  // The head zone is asked for here because the Hit_Head lookup further down searches for it among
  // the body's children.
  auto* stag = PlaceGrazingAnimal<Stag_Controller>(name, RigName("Stag", variant), ground, loop, true);
  GameObject* go = stag->gameObject();
  stag->moveSpeed = graze;
  stag->runSpeed = run;
  SetGrazingRoute(*stag, ground, loop, name + " graze", {0, 100, 190, 280}, hunt.player, hunt.markers);

  // Away from the hunter, zig-zagging a little, to a stand farther off.
  Vector3 away = home - ground.spot();
  // Flattened before normalizing, so a height difference does not shorten the legs on the ground.
  // The home must lie off the hunter's spot in x or z, or there is no direction to normalize.
  away.y = 0;
  away = glm::normalize(away);
  const Vector3 side(away.z, 0, -away.x);
  // Odd and even variants zig-zag in mirror image, so neighbouring variants flee along different
  // lines.
  const float swing = variant % 2 ? 1.0f : -1.0f;
  auto escape = [&](float out, float across) {
    Vector3 p = home + away * out + side * (across * swing);
    // Held within 240 units of the origin on both axes before the height is sampled, so a stag
    // near the border gets shortened or bent legs.
    return ground.Ground(Mathf::Clamp(p.x, -240, 240), Mathf::Clamp(p.z, -240, 240));
  };
  // Distances count from home, not from the previous point. With the hunter at the origin, home at
  // (0, 40) in x and z and an odd variant, the points are (8, 58), (-7, 78) and (9, 98).
  stag->runpoint1 = PlaceMarker(name + " run1", escape(18, 8), hunt.markers);
  stag->runpoint2 = PlaceMarker(name + " run2", escape(38, -7), hunt.markers);
  stag->runpoint3 = PlaceMarker(name + " run3", escape(58, 9), hunt.markers);

  stag->deathsound = Clip("StagDeath");
  stag->bodyhit = go->GetComponent<Hit_Body>();
  stag->headhit = go->GetComponentInChildren<Hit_Head>();
  stag->labelobject = MakeKillLabelPrefab();
  return stag;
}

Wolf_Controller* PlaceChargingWolf(const HuntContext& hunt, const std::string& name, int variant,
                                   const AnimalSpot& spot, float roam, float charge) {
  const HuntingGround& ground = *hunt.ground;
  const GrazingLoop loop = Loop(spot);
  const Vector3 home = loop.Home(ground);
  // Wolves carry no head zone: one body hit kills, and the body zone bears the wolf's name.
  auto* wolf = PlaceGrazingAnimal<Wolf_Controller>(name, RigName("Wolf", variant), ground, loop, false);
  wolf->moveSpeed = roam;
  wolf->runSpeed = charge;
  SetGrazingRoute(*wolf, ground, loop, name + " roam", {0, 95, 185, 275}, hunt.player, hunt.markers);

  // The charge: share of the way from home to the hunter and how far off the
  // straight line each attack point lies (the last two are on the line).
  struct ChargeStep {
    float along, across;
  };
  static const ChargeStep kCharge[5] = {{0.18f, 9}, {0.36f, -8}, {0.52f, 5}, {0.6f, 0}, {0.75f, 0}};
  Vector3 in = ground.spot() - home;
  in.y = 0;
  const float length = glm::length(in);
  in /= length;
  const Vector3 side(in.z, 0, -in.x);
  // Close wolves swing less: a zig-zag wider than the way there would turn them round.
  const float swing = (variant % 2 ? 1.0f : -1.0f) * Mathf::Clamp(length / 60.0f, 0.2f, 1.0f);
  Ref<Transform>* points[5] = {&wolf->attackpoint1, &wolf->attackpoint2, &wolf->attackpoint3, &wolf->attackpoint4,
                               &wolf->attackpoint5};
  for (int i = 0; i < 5; ++i) {
    Vector3 p = home + in * (length * kCharge[i].along) + side * (kCharge[i].across * swing);
    *points[i] = PlaceMarker(name + " attack" + std::to_string(i + 1), ground.Ground(p.x, p.z), hunt.markers);
  }
  wolf->deathsound = Clip("WolfDeath");
  // Wolves of a pack growl in the same moment: each its own growl, so they are heard as several.
  wolf->chargesound = Clip(("WolfGrowl" + std::to_string(1 + variant % 3)).c_str());
  wolf->chargecaption = "Wolf growls";
  return wolf;
}

GameObject* PlaceWalker(const HuntContext& hunt, const std::string& species, const std::string& name, int variant,
                        const AnimalSpot& spot, float speed) {
  const HuntingGround& ground = *hunt.ground;
  const GrazingLoop loop = Loop(spot);
  const Vector3 home = loop.Home(ground);
  const bool stag = species == "Stag";
  // Built before the species is checked, so an unknown one still returns a standing body, but
  // without walker, route or death sound. Only the stag gets a head zone.
  GameObject* go = BuildAnimalBody(name, RigName(species, variant), home, Bearing(home, loop.At(ground, 0)), stag);
  // The base pointer lets all four kinds share the speed, route and sound set-up after the
  // branches.
  RouteWalker* walker = nullptr;
  if (stag) {
    auto* s = go->AddComponent<StagController_Walking>();
    s->bodyhit = go->GetComponent<Hit_Body>();
    s->headhit = go->GetComponentInChildren<Hit_Head>();
    s->labelobject = MakeKillLabelPrefab();
    walker = s;
  } else if (species == "Wolf") {
    walker = go->AddComponent<Wolf_Controller_New>();
  } else if (species == "Rabbit") {
    walker = go->AddComponent<Rabbit_ControllerNew>();
  } else if (species == "Boar") {
    walker = go->AddComponent<BoarController_Walk>();
  } else {
    Debug::LogError("scene", "no walker for " + species);
    return go;
  }
  walker->moveSpeed = speed;
  SetRoute(*walker, hunt, spot, name);
  walker->deathsound = Clip(DeathSound(species));
  return go;
}

GameObject* PlaceIdle(const HuntContext& hunt, const std::string& species, const std::string& name, int variant,
                      const AnimalSpot& spot, float yaw) {
  // Only the spot's x and z count here; its turn and radius are ignored, and the facing comes from
  // `yaw`.
  const Vector3 home = hunt.ground->Ground(spot.x, spot.z);
  GameObject* go = BuildAnimalBody(name, RigName(species, variant), home, yaw, false);
  if (species == "Wolf") {
    auto* w = go->AddComponent<Wolf_Idle>();
    w->myTransform = go->transform();
    w->player = hunt.player;
    w->deathsound = Clip("WolfDeath");
  } else if (species == "Rabbit") {
    auto* r = go->AddComponent<Rabbit_Idle>();
    r->Myself = go->transform();
    r->deathsound = Clip("RabbitDeath");
  } else if (species == "Boar") {
    go->AddComponent<BoarController_Idle>()->deathsound = Clip("BoarDeath");
  } else {
    Debug::LogError("scene", "no idle animal for " + species);
  }
  return go;
}

GameObject* PlacePatrolRabbit(const HuntContext& hunt, const std::string& name, int variant, const AnimalSpot& spot,
                              float speed) {
  const HuntingGround& ground = *hunt.ground;
  // The patch: the rabbit's own three points under its own parent, so every
  // rabbit keeps to its corner of the meadow.
  GameObject* patch = GameObject::Create(name + " patch");
  for (int i = 1; i <= 3; ++i) {
    // The points stand 120 degrees apart. With turn 0 and radius 5, the first lies about 4.33
    // along x and -2.5 along z from the spot, and the third straight ahead at +5 z.
    const float a = (spot.turn + 120.0f * static_cast<float>(i)) * Mathf::Deg2Rad;
    Transform* t = PlaceMarker(name + " point" + std::to_string(i),
                               ground.Ground(spot.x + spot.radius * std::sin(a), spot.z + spot.radius * std::cos(a)),
                               patch->transform());
    // The tags repeat from patch to patch, while the object names carry the rabbit's own name.
    t->gameObject()->tag = "target" + std::to_string(i);
  }
  const Vector3 home = ground.Ground(spot.x, spot.z);
  GameObject* go = BuildAnimalBody(name, RigName("Rabbit", variant), home, spot.turn, false);
  // Makes the rabbit a sibling of its three points, so they can be reached through its parent.
  go->transform()->SetParent(patch->transform());
  auto* r = go->AddComponent<Rabbit_Controller>();
  r->Myself = go->transform();
  r->myplayer = hunt.player;
  r->Speed = speed;
  r->deathsound = Clip("RabbitDeath");
  return go;
}

}  // namespace game
