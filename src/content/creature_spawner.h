#pragma once
// Turns rigs into scene objects: one object for the creature (the one its
// behaviour moves, turns and plays clips on), its parts as child objects with
// mesh renderers, a clip player holding the rig's clips (or, for the dinosaurs,
// an animator with their state graph) and a RigPoser. Meshes and materials are
// made once per rig and shared by every copy.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/anim.h"
#include "platform/core/game_object.h"
#include "platform/render/render.h"
#include "content/dino_animator.h"
#include "content/rig.h"

namespace game {

struct SpawnOptions {
  int layer = 0;          // every part object's layer
  bool animate = true;    // add the clip player (or animator) and the poser
  bool withHands = true;  // rifles: leave the hands and sleeves out when false (shop stands)
  std::string tag;        // every part object's tag ("" keeps "Untagged")
  bool shadow = true;     // a contact shadow on the ground under it (not for held or tabled things)
};

// The parts of `rig` under a new object `name`. Null when the rig is null.
platform::GameObject* SpawnRig(const std::shared_ptr<const Rig>& rig, std::string name, platform::Vector3 position,
                               platform::Quaternion rotation, platform::Transform* parent = nullptr,
                               const SpawnOptions& options = {});
// The same by the content cache's rig name ("Stag", "Wolf#2", "Jeep", "Rifle3");
// null, with a log line, for an unknown one.
platform::GameObject* SpawnCreature(std::string_view rigName, std::string name, platform::Vector3 position,
                                    platform::Quaternion rotation = platform::Quaternion(1, 0, 0, 0),
                                    platform::Transform* parent = nullptr, const SpawnOptions& options = {});

// The clips of a rig on a clip player: loops loop, the rest (deaths, landings,
// the rifle's one-shot clips) hold their last pose once they end.
void AddRigClips(platform::Animation& animation, const Rig& rig);
// The animator controller for a rig with a state graph ("WalkingDino", "FlyingDino");
// null for any other rig. Any-state transitions never leave a final state.
std::shared_ptr<const platform::AnimatorController> RigAnimatorController(std::string_view rigName);
platform::AnimatorController MakeAnimatorController(const AnimatorGraph& graph, const Rig& rig);

// Shared materials for the content's looks: "" (lit vertex colour), "Tracer"
// (faint additive glow), "Water" (see-through), "Terrain" (lit vertex colour
// with a fine grain), "Unlit".
platform::MaterialPtr ContentMaterial(std::string_view look);
// The rig's part meshes, uploaded once and shared.
const std::vector<platform::MeshPtr>& RigMeshes(const std::shared_ptr<const Rig>& rig);

}  // namespace game
