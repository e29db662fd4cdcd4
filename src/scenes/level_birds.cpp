#include "scenes/level_birds.h"

#include <cmath>
#include <string>

#include "animals/patrol_bird.h"
#include "animals/waypoint_bird.h"
#include "platform/anim/anim.h"
#include "platform/core/transform.h"
#include "content/content_cache.h"

namespace game {

using namespace platform;

namespace {

// A bird's flight, as offsets from the hunter's spot: the middle (dx, dz) of
// its circuit, its height over the ground there, the circuit's radius, where
// on it the bird starts (degrees) and its speed. Loop birds climb and dive a
// little round their loop; patrol birds keep their height.
struct Flight {
  float dx, dz, height, radius, turn, speed;
  bool patrol;
};

// Ducks: 1-4 low and slow over the near meadow, 5-6 wider over the water, 7-12 high over the lake.
const Flight kDucks[12] = {
    {-3, 16, 5, 5.0f, 180, 3.2f, false}, {5, 16, 6, 5.0f, 200, 3.2f, false}, {0, 18, 7, 5.0f, 160, 3.4f, false},
    {-9, 12, 6, 4.0f, 90, 3.4f, false},  {14, 34, 9, 9, 45, 4.5f, false},    {28, 46, 10, 10, 200, 4.5f, false},
    {18, 54, 16, 14, 0, 7, true},        {34, 66, 18, 14, 120, 7, true},     {8, 70, 15, 12, 240, 7.5f, true},
    {40, 50, 17, 13, 60, 7.5f, true},    {24, 76, 20, 15, 180, 8, true},     {-4, 60, 16, 12, 300, 8, true},
};
// Heath eagles: 1-4 circle loops, 5-10 patrol wide and high.
const Flight kHeathEagles[10] = {
    {-10, 30, 12, 10, 0, 5, false},     {12, 34, 14, 10, 120, 5, false}, {0, 44, 15, 12, 240, 5.5f, false},
    {-20, 46, 16, 12, 60, 5.5f, false}, {22, 56, 22, 18, 0, 8, true},    {-26, 64, 24, 18, 90, 8, true},
    {6, 72, 26, 20, 180, 8.5f, true},   {30, 80, 28, 20, 270, 9, true},  {-14, 88, 26, 20, 45, 9, true},
    {14, 96, 30, 22, 135, 9.5f, true},
};
// Hill eagles: 1-4, 11, 12 circle low loops near the knoll (the first levels);
// 5-10 patrol wider and higher.
const Flight kHillEagles[12] = {
    {-6, 18, 8, 6, 0, 4, false},       {7, 20, 9, 6, 120, 4, false},      {-14, 26, 10, 8, 240, 4.5f, false},
    {14, 28, 10, 8, 60, 4.5f, false},  {-20, 52, 20, 16, 0, 8, true},     {20, 58, 22, 16, 90, 8, true},
    {-8, 70, 24, 18, 180, 8.5f, true}, {26, 76, 26, 18, 270, 8.5f, true}, {-30, 84, 24, 20, 45, 9, true},
    {6, 92, 28, 20, 135, 9.5f, true},  {0, 22, 8, 6, 200, 4, false},      {-10, 16, 7, 5, 300, 4, false},
};

Vector3 Around(const HuntingGround& ground, const Flight& f, float degrees, float lift) {
  const Vector3 spot = ground.spot();
  const float a = (f.turn + degrees) * Mathf::Deg2Rad;
  const float x = spot.x + f.dx + f.radius * std::sin(a), z = spot.z + f.dz + f.radius * std::cos(a);
  // Never below the circuit's middle height over the hunter's own knoll.
  const float ground0 = std::max(ground.Height(x, z), ground.Height(spot.x + f.dx, spot.z + f.dz));
  return {x, ground0 + f.height + lift, z};
}

GameObject* BuildBird(const HuntContext& hunt, const std::string& species, const std::string& name, int variant,
                      const Flight& f) {
  const HuntingGround& ground = *hunt.ground;
  const Vector3 start = Around(ground, f, 0, 0);
  const Vector3 next = Around(ground, f, 90, 0);
  const bool duck = species == "Duck";
  const std::string rig = species + "#" + std::to_string(variant);
  if (!f.patrol) {
    GameObject* go = BuildAnimalBody(name, rig, start, Bearing(start, next), false);
    WaypointBird* bird = duck ? static_cast<WaypointBird*>(go->AddComponent<Duck_ControllerNew>())
                              : go->AddComponent<Eagle_controllerNew>();
    bird->moveSpeed = f.speed;
    bird->rotationSpeed = 1.6f;
    bird->myTransform = go->transform();
    bird->myobject = go;
    Ref<Transform>* legs[4] = {&bird->starttarget, &bird->target2, &bird->target3, &bird->target4};
    const float lifts[4] = {1.5f, -1.0f, 2.0f, -0.5f};
    for (int i = 0; i < 4; ++i)
      *legs[i] =
          PlaceMarker(name + " wp" + std::to_string(i + 1), Around(ground, f, 90.0f * (i + 1), lifts[i]), hunt.markers);
    if (auto* clips = go->GetComponent<Animation>())
      if (const AnimationClip* fall = clips->GetClip("falling"))
        bird->falltogroud = std::make_shared<AnimationClip>(*fall);
    return go;
  }
  // A patrol bird: its three points, tagged, under its own flight area.
  GameObject* area = GameObject::Create(name + " area");
  for (int i = 1; i <= 3; ++i) {
    Transform* t =
        PlaceMarker(name + " point" + std::to_string(i), Around(ground, f, 120.0f * i, 0), area->transform());
    t->gameObject()->tag = "target" + std::to_string(i);
  }
  GameObject* go = BuildAnimalBody(name, rig, start, Bearing(start, next), false);
  go->transform()->SetParent(area->transform());
  PatrolBird* bird =
      duck ? static_cast<PatrolBird*>(go->AddComponent<Duck_Controller>()) : go->AddComponent<Eagle_Controller>();
  bird->Myself = go->transform();
  bird->Speed = f.speed;
  bird->myobject = go;
  if (auto* clips = go->GetComponent<Animation>())
    if (const AnimationClip* fall = clips->GetClip("falling"))
      bird->falltogroud = std::make_shared<AnimationClip>(*fall);
  return go;
}

template <std::size_t N>
std::vector<GameObject*> BuildFlock(const HuntContext& hunt, const std::string& species, const std::string& prefix,
                                    const Flight (&flights)[N]) {
  std::vector<GameObject*> out;
  for (std::size_t i = 0; i < N; ++i)
    out.push_back(BuildBird(hunt, species, prefix + std::to_string(i + 1), static_cast<int>(i) + 1, flights[i]));
  return out;
}

}  // namespace

std::vector<GameObject*> BuildLakeDucks(const HuntContext& hunt) { return BuildFlock(hunt, "Duck", "Duck", kDucks); }

std::vector<GameObject*> BuildHeathEagles(const HuntContext& hunt) {
  return BuildFlock(hunt, "Eagle", "Eagle", kHeathEagles);
}

std::vector<GameObject*> BuildHillEagles(const HuntContext& hunt) {
  return BuildFlock(hunt, "Eagle", "eagle", kHillEagles);
}

}  // namespace game
