#pragma once
// What the tests of the shared scenes' set-ups (StagInstantiate,
// WolfInstantiate) share: named animals and camera points to hand the set-up,
// the names of the animals left active, and a table row per level key.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

#include "kit/test_game.h"
#include "platform/core/transform.h"

namespace leveltest {

struct LevelCase {
  const char* key;
  const char* campoint;
  const char* active;  // the active animals' names, in list order
};
inline void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.key; }

// Animals named prefix + first, prefix + first+1, ... up to prefix + last.
struct NameRun {
  const char* prefix;
  int first, last;
};

class LevelSetupTest : public ::testing::Test {
 protected:
  // An object per slot, named prefix + first, prefix + first+1, ...
  void Fill(std::initializer_list<platform::Ref<platform::GameObject>*> slots, const std::string& prefix, int first) {
    int n = first;
    for (auto* slot : slots) *slot = game.Create(prefix + std::to_string(n++));
  }
  platform::Transform* Point(const char* name, platform::Vector3 p, float yaw) {
    platform::Transform* t = game.Create(name)->transform();
    t->SetPosition(p);
    t->SetRotation(platform::Euler(0, yaw, 0));
    return t;
  }
  // Names of the active animals, in run order.
  static std::string Active(std::initializer_list<NameRun> runs) {
    std::string out;
    for (const NameRun& r : runs)
      for (int i = r.first; i <= r.last; ++i)
        if (platform::GameObject* go = platform::GameObject::Find(r.prefix + std::to_string(i)))
          out += (out.empty() ? "" : " ") + go->name;
    return out;
  }
  static platform::Vector3 PointAt(const char* name) {
    return platform::GameObject::Find(name)->transform()->position();
  }
  // The player stands where the camera point stands and faces its way.
  static void ExpectPlayerAt(platform::Transform* player, const char* campoint) {
    platform::Transform* point = platform::GameObject::Find(campoint)->transform();
    EXPECT_EQ(player->position(), point->position());
    EXPECT_LT(platform::Angle(player->rotation(), point->rotation()), 0.01f);
  }

  testkit::TestGame game;
};

}  // namespace leveltest
