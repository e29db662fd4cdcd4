#pragma once
// Placing the walkers, chargers, idle animals and birds in a scene: each on a
// body from BuildAnimalBody (the content kit's creature with its zones, named
// uniquely), with its controller wired the way the level scenes need it.
//
//   auto* boar = PlaceWalker<BoarController_Walk>("boar1", "Boar#1", ground, loop, {0, 90, 180, 270}, markers);
//   Transform* area = PlacePatrolArea("BearPen", ground, {10, 40}, {{-8, 0}, {8, 4}, {0, -8}});
//   auto* bear = PlacePatroller<BearEnemy1>("bear1", "Bear", ground, {10, 40}, 0, area);
//   auto* duck = PlaceBird<Duck_ControllerNew>("Duck1", "Duck", ground.Ground(0, 30) + Vector3(0, 8, 0), 0);
#include <string>
#include <string_view>
#include <type_traits>

#include "animals/bird_fall.h"
#include "animals/route_walker.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "scenes/hunting_scene.h"

namespace game {

// A stag walker's own zones: the body zone on its object, the head zone on the
// child bearing its name, and the kill label.
void WireStagZones(StagZones& stag, platform::GameObject& body);
// A bird falls with its own object, once its clip player is on "falling".
void ReadyBirdFall(BirdFall& bird, platform::GameObject& body);

// Gives a walker its body (itself) and its route: four markers under
// `markers`, named `legName` 1..4, at `turns` degrees round its loop.
template <class Walker>
void SetWalkerRoute(Walker& w, const HuntingGround& ground, const GrazingLoop& loop, const std::string& legName,
                    const float (&turns)[4], platform::Transform* markers) {
  w.myTransform = w.transform();
  platform::Ref<platform::Transform>* legs[4] = {&w.starttarget, &w.target2, &w.target3, &w.target4};
  for (int i = 0; i < 4; ++i)
    *legs[i] = PlaceMarker(legName + std::to_string(i + 1), loop.At(ground, turns[i]), markers);
}

// A walker (RouteWalker) at the middle of its loop, facing its first waypoint,
// with its route. Stag walkers get a head zone and their own zones wired.
template <class Walker>
Walker* PlaceWalker(const std::string& name, std::string_view rigName, const HuntingGround& ground,
                    const GrazingLoop& loop, const float (&turns)[4], platform::Transform* markers,
                    bool shareName = false) {
  constexpr bool stag = std::is_base_of_v<StagZones, Walker>;
  const platform::Vector3 home = loop.Home(ground);
  platform::GameObject* go =
      BuildAnimalBody(name, rigName, home, Bearing(home, loop.At(ground, turns[0])), stag, shareName);
  go->scene()->BeginConstruction();
  auto* w = go->AddComponent<Walker>();
  SetWalkerRoute(*w, ground, loop, go->name + " walk", turns, markers);
  if constexpr (stag) WireStagZones(*w, *go);
  go->scene()->EndConstruction();
  return w;
}

// An object at (x, z) on the ground holding the patrol targets "target1" to
// "target3" at `offsets` from it (`lift` above the ground): the animals placed
// in it patrol these before any other targets of the scene.
platform::Transform* PlacePatrolArea(const std::string& name, const HuntingGround& ground, platform::Vector2 at,
                                     const platform::Vector2 (&offsets)[3], float lift = 0);

// An animal on the tagged patrol (BearEnemy, BearEnemy1, Rabbit_Controller,
// and the patrol birds) placed in `area` (its patrol area; none: the scene's
// targets), its body Myself, going for `player` when it charges.
template <class Patroller>
Patroller* PlacePatroller(const std::string& name, std::string_view rigName, platform::Vector3 position, float yaw,
                          platform::Transform* area, platform::Transform* player = nullptr, bool shareName = false) {
  platform::GameObject* go = BuildAnimalBody(name, rigName, position, yaw, false, shareName);
  go->scene()->BeginConstruction();
  if (area) go->transform()->SetParent(area);
  auto* p = go->AddComponent<Patroller>();
  p->Myself = go->transform();
  if constexpr (requires { p->myplayer; }) p->myplayer = player;
  if constexpr (std::is_base_of_v<BirdFall, Patroller>) ReadyBirdFall(*p, *go);
  go->scene()->EndConstruction();
  return p;
}

// An idle animal (Wolf_Idle, Rabbit_Idle, BoarController_Idle) standing at `position`.
template <class Idle>
Idle* PlaceIdle(const std::string& name, std::string_view rigName, platform::Vector3 position, float yaw,
                bool shareName = false) {
  platform::GameObject* go = BuildAnimalBody(name, rigName, position, yaw, false, shareName);
  go->scene()->BeginConstruction();
  auto* a = go->AddComponent<Idle>();
  if constexpr (requires { a->myTransform; }) a->myTransform = go->transform();
  if constexpr (requires { a->Myself; }) a->Myself = go->transform();
  go->scene()->EndConstruction();
  return a;
}

// A waypoint bird (Duck_ControllerNew, Eagle_controllerNew) at `position`,
// its loop `route` (starttarget, target2, target3, target4) set by the caller.
template <class Bird>
Bird* PlaceBird(const std::string& name, std::string_view rigName, platform::Vector3 position, float yaw,
                bool shareName = false) {
  platform::GameObject* go = BuildAnimalBody(name, rigName, position, yaw, false, shareName);
  go->scene()->BeginConstruction();
  auto* b = go->AddComponent<Bird>();
  b->myTransform = go->transform();
  ReadyBirdFall(*b, *go);
  go->scene()->EndConstruction();
  return b;
}

}  // namespace game
