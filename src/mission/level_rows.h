#pragma once
// The level table of a shared scene's set-up (StagInstantiate, WolfInstantiate,
// LevelController, Level_2_Controller, DuckLevelController): each row is a
// level key, the camera point the player goes to (none for the scenes that
// keep the player where it stands) and the objects that level has active. The set-up names its animals as fields; the
// table lists them once, in order, so a row can name a run of them (Range) and applying a row switches every listed
// animal on or off.
#include <utility>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace game {

template <class Setup>
class LevelRows {
 public:
  using ObjectField = platform::Ref<platform::GameObject> Setup::*;
  using PointField = platform::Ref<platform::Transform> Setup::*;

  struct Row {
    const char* key;
    PointField campoint;  // null: the player stays put
    std::vector<ObjectField> active;
  };

  explicit LevelRows(std::vector<ObjectField> list) : list_(std::move(list)) {}

  // The listed animals from `first` to `last`, both included.
  std::vector<ObjectField> Range(ObjectField first, ObjectField last) const {
    std::vector<ObjectField> out;
    bool in = false;
    for (ObjectField f : list_) {
      in = in || f == first;
      if (in) out.push_back(f);
      if (f == last) break;
    }
    return out;
  }

  static std::vector<ObjectField> Join(std::vector<ObjectField> a, const std::vector<ObjectField>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }

  // Puts the set-up's player at the row's camera point (when both are there)
  // and makes exactly the row's animals active; animals the scene left out
  // are passed over.
  void Apply(Setup& setup, const Row& row) const {
    if constexpr (requires { setup.player; }) {
      platform::Transform* target = setup.player.get();
      platform::Transform* point = row.campoint ? (setup.*row.campoint).get() : nullptr;
      if (target && point) {
        target->SetPosition(point->position());
        target->SetRotation(point->rotation());
      }
    }
    for (ObjectField f : list_) {
      platform::GameObject* go = (setup.*f).get();
      if (!go) continue;
      bool on = false;
      for (ObjectField a : row.active) on = on || a == f;
      go->SetActive(on);
    }
  }

 private:
  std::vector<ObjectField> list_;
};

}  // namespace game
