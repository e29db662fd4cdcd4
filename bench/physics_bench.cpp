// Speed of the simulation services on a hunting-level sized scene: a 500 m
// terrain with 300 colliders for ray casts, 200 walking animals with their
// clips for one frame, and the navigation mesh build of such a scene.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

#include "kit/test_game.h"
#include "platform/anim/anim.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/nav/nav.h"
#include "platform/physics/physics.h"

namespace {

using namespace platform;

constexpr float kSize = 500;
constexpr int kIgnoreWalkThru = -738197525;

// Rolling hills up to about 30 m, sampled every metre or so.
Terrain* Landscape() {
  auto data = TerrainData::Create(513, kSize, kSize);
  for (int z = 0; z < 513; ++z)
    for (int x = 0; x < 513; ++x) {
      const float fx = static_cast<float>(x), fz = static_cast<float>(z);
      data->SetHeight(x, z,
                      12 + 8 * std::sin(fx * 0.021f) * std::cos(fz * 0.017f) + 4 * std::sin(fx * 0.07f + fz * 0.05f) +
                          1.5f * std::cos(fx * 0.23f) * std::sin(fz * 0.19f));
    }
  return Terrain::CreateTerrainObject("Terrain", data);
}

// 300 colliders the way a level holds them: animals (a root with a body and a
// head zone), rocks, trees and triggers, some on layers the bullets ignore.
void Scatter(Terrain* terrain, std::mt19937& rng) {
  std::uniform_real_distribution<float> across(10, kSize - 10);
  int made = 0;
  for (int i = 0; made < 300; ++i) {
    const Vector3 at{across(rng), 0, across(rng)};
    const float ground = terrain->SampleHeight(at);
    switch (i % 4) {
      case 0: {  // an animal: two hit zones under one root
        GameObject* root = GameObject::Create("Stag" + std::to_string(i));
        root->transform()->SetPosition({at.x, ground, at.z});
        GameObject* body = GameObject::Create("StagBody" + std::to_string(i), root->transform());
        body->transform()->localPosition = {0, 1.2f, 0};
        body->AddComponent<BoxCollider>()->size = {0.8f, 1, 2};
        GameObject* head = GameObject::Create("StagHead" + std::to_string(i), root->transform());
        head->transform()->localPosition = {0, 2, 1.1f};
        head->AddComponent<SphereCollider>()->radius = 0.3f;
        made += 2;
        break;
      }
      case 1: {  // a rock
        GameObject* rock = GameObject::Create("Rock");
        rock->transform()->SetPosition({at.x, ground + 0.5f, at.z});
        rock->transform()->SetRotation(Euler(0, static_cast<float>(i * 37 % 360), 0));
        rock->AddComponent<BoxCollider>()->size = {2, 1.5f, 3};
        ++made;
        break;
      }
      case 2: {  // a tree
        GameObject* tree = GameObject::Create("Tree");
        tree->transform()->SetPosition({at.x, ground + 4, at.z});
        auto* trunk = tree->AddComponent<CapsuleCollider>();
        trunk->radius = 0.4f;
        trunk->height = 8;
        ++made;
        break;
      }
      case 3: {  // a zone on the ignore-raycast layer, or a bush on the water layer
        GameObject* zone = GameObject::Create("Zone");
        zone->transform()->SetPosition({at.x, ground + 1, at.z});
        zone->layer = (i % 8 == 3) ? 2 : 4;
        auto* box = zone->AddComponent<BoxCollider>();
        box->size = {6, 2, 6};
        box->isTrigger = zone->layer == 2;
        ++made;
        break;
      }
    }
  }
}

struct Shot {
  Vector3 origin, direction;
};

// Shots from a hunter's height toward the landscape, and some looking up and down.
std::vector<Shot> Shots(Terrain* terrain, std::mt19937& rng) {
  std::uniform_real_distribution<float> across(20, kSize - 20), yaw(0, 360), pitch(-12, 6);
  std::vector<Shot> rays;
  for (int i = 0; i < 1000; ++i) {
    Vector3 o{across(rng), 0, across(rng)};
    o.y = terrain->SampleHeight(o) + 1.7f;
    rays.push_back({o, Euler(pitch(rng), yaw(rng), 0) * vec3::forward});
  }
  return rays;
}

void BM_Raycast1000Nearest(benchmark::State& state) {
  testkit::TestGame game;
  PhysicsModule::Install();
  std::mt19937 rng(7);
  Terrain* terrain = Landscape();
  Scatter(terrain, rng);
  const auto rays = Shots(terrain, rng);
  game.Frames(2);
  int hits = 0;
  for (auto _ : state) {
    hits = 0;
    RaycastHit hit;
    for (const Shot& r : rays) hits += Physics::Raycast(r.origin, r.direction, hit, 1000, kIgnoreWalkThru);
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hits"] = hits;
  state.counters["colliders"] = 301;
}
BENCHMARK(BM_Raycast1000Nearest)->Unit(benchmark::kMillisecond);

void BM_Raycast1000All(benchmark::State& state) {
  testkit::TestGame game;
  PhysicsModule::Install();
  std::mt19937 rng(7);
  Terrain* terrain = Landscape();
  Scatter(terrain, rng);
  const auto rays = Shots(terrain, rng);
  game.Frames(2);
  std::size_t hits = 0;
  for (auto _ : state) {
    hits = 0;
    for (const Shot& r : rays) hits += Physics::RaycastAll(r.origin, r.direction, 1000, kIgnoreWalkThru).size();
  }
  state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_Raycast1000All)->Unit(benchmark::kMillisecond);

// What each walking animal's controller does: play its walk every frame and
// pick a new far-off point when it gets where it was going.
class Wanderer : public Behaviour {
 public:
  NavMeshAgent* agent = nullptr;
  Animation* anim = nullptr;
  std::uint32_t seed = 1;
  void Update() override {
    anim->Play("walk");
    if (!agent->pathPending() && agent->remainingDistance() < 1) {
      seed = seed * 1664525u + 1013904223u;
      const float x = 20 + static_cast<float>(seed % 460);
      seed = seed * 1664525u + 1013904223u;
      const float z = 20 + static_cast<float>(seed % 460);
      agent->SetDestination({x, 0, z});
    }
  }
};

void Herd(Terrain* terrain, int count, bool withColliders) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> across(20, kSize - 20);
  for (int i = 0; i < count; ++i) {
    GameObject* go = GameObject::Create("Boar" + std::to_string(i));
    Vector3 p{across(rng), 0, across(rng)};
    p.y = terrain->SampleHeight(p);
    go->transform()->SetPosition(p);
    auto* agent = go->AddComponent<NavMeshAgent>();
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip("walk", 1.0f, WrapMode::Loop);
    anim->AddClip("idle", 2.0f, WrapMode::Loop);
    anim->AddClip("death", 1.5f, WrapMode::ClampForever);
    if (withColliders) {
      GameObject* body = GameObject::Create("BoarBody" + std::to_string(i), go->transform());
      body->transform()->localPosition = {0, 0.6f, 0};
      body->AddComponent<BoxCollider>()->size = {0.6f, 0.8f, 1.4f};
    }
    auto* w = go->AddComponent<Wanderer>();
    w->agent = agent;
    w->anim = anim;
    w->seed = 977u * static_cast<std::uint32_t>(i + 1);
  }
}

void AgentFrames(benchmark::State& state, bool withColliders) {
  testkit::TestGame game;
  PhysicsModule::Install();
  NavModule::Install();
  AnimationModule::Install();
  Terrain* terrain = Landscape();
  Herd(terrain, 200, withColliders);
  NavMesh::Build();
  game.Seconds(2);  // everyone under way
  for (auto _ : state) game.Frames(1);
  state.counters["agents"] = 200;
}

void BM_Agents200OneFrame(benchmark::State& state) { AgentFrames(state, false); }
BENCHMARK(BM_Agents200OneFrame)->Unit(benchmark::kMicrosecond);

// The same herd carrying a body collider each, synced into the physics every step.
void BM_Agents200WithCollidersOneFrame(benchmark::State& state) { AgentFrames(state, true); }
BENCHMARK(BM_Agents200WithCollidersOneFrame)->Unit(benchmark::kMicrosecond);

void BM_NavMeshBuild500m(benchmark::State& state) {
  testkit::TestGame game;
  NavModule::Install();
  std::mt19937 rng(5);
  Terrain* terrain = Landscape();
  // Rocks and huts that ask to be part of the mesh.
  std::uniform_real_distribution<float> across(20, kSize - 20);
  for (int i = 0; i < 40; ++i) {
    GameObject* go = GameObject::Create("Hut");
    Vector3 p{across(rng), 0, across(rng)};
    p.y = terrain->SampleHeight(p) + 1.5f;
    go->transform()->SetPosition(p);
    go->AddComponent<BoxCollider>()->size = {4, 3, 5};
    go->AddComponent<NavMeshStatic>();
  }
  for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Build());
  state.counters["tiles"] = NavMesh::lastBuild().tiles;
  state.counters["polygons"] = NavMesh::lastBuild().polygons;
}
BENCHMARK(BM_NavMeshBuild500m)->Unit(benchmark::kMillisecond);

}  // namespace
