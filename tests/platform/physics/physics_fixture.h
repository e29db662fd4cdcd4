#pragma once
// A fresh engine with the physics installed, and a few builders for scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/test_game.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"

namespace physics_test {

using namespace platform;

// Counts what a behaviour hears from the physics.
class EventLog : public Behaviour {
 public:
  std::vector<std::string> lines;
  int enters = 0, exits = 0, collisions = 0;
  // Copied from the latest contact, so it can be read after the hook has returned.
  Collision last;
  void OnTriggerEnter(Collider* other) override {
    ++enters;
    lines.push_back("enter " + other->name());
  }
  void OnTriggerExit(Collider* other) override {
    ++exits;
    lines.push_back("exit " + other->name());
  }
  void OnCollisionEnter(const Collision& c) override {
    ++collisions;
    last = c;
    // A contact may come without an object, hence the question mark.
    lines.push_back("hit " + (c.gameObject ? c.gameObject->name : std::string("?")));
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Physics::gravity = {0, -9.81f, 0};
    Physics::queriesHitTriggers = true;
  }

  static GameObject* Place(const std::string& name, Vector3 position, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->layer = layer;
    return go;
  }
  static BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size, int layer = 0) {
    auto* box = Place(name, position, layer)->AddComponent<BoxCollider>();
    box->size = size;
    return box;
  }
  static SphereCollider* Sphere(const std::string& name, Vector3 position, float radius, int layer = 0) {
    auto* s = Place(name, position, layer)->AddComponent<SphereCollider>();
    s->radius = radius;
    return s;
  }
  static CapsuleCollider* Capsule(const std::string& name, Vector3 position, float radius, float height,
                                  int layer = 0) {
    auto* c = Place(name, position, layer)->AddComponent<CapsuleCollider>();
    c->radius = radius;
    c->height = height;
    return c;
  }
  // A terrain of `size` metres with a gentle, known relief: h = 2 + x/20 + z/40.
  static Terrain* SlopedTerrain(float size = 100, int resolution = 51, Vector3 corner = {0, 0, 0}) {
    // With the defaults the samples are 2 m apart: sample (10, 20) lies at x 20, z 40 and gets 2 +
    // 1 + 1 = 4. Both are measured from the corner, not from the world's origin.
    auto data = TerrainData::Create(resolution, size, size);
    for (int z = 0; z < resolution; ++z)
      for (int x = 0; x < resolution; ++x)
        data->SetHeight(x, z, 2 + x * data->cellWidth() / 20 + z * data->cellLength() / 40);
    return Terrain::CreateTerrainObject("Terrain", data, corner);
  }

  testkit::TestGame game;
};

}  // namespace physics_test
