#include "content/creature_spawner.h"

#include <map>

#include "content/contact_shadow.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "content/content_cache.h"
#include "content/content_textures.h"
#include "content/rig_poser.h"

namespace game {

using namespace platform;

MaterialPtr ContentMaterial(std::string_view look) {
  // Made once: every creature, plant and rifle shares these, so the renderer
  // can batch them. Vertex colours carry the looks; _Color stays white.
  static std::map<std::string, MaterialPtr, std::less<>> materials;
  auto it = materials.find(look);
  if (it != materials.end()) return it->second;
  MaterialPtr m;
  if (look == "Tracer") {
    m = Material::Create("Additive", "content.tracer");
  } else if (look == "Water") {
    // Lit, so that a lake goes as dark as the ground round it at night.
    m = Material::Create("Standard Transparent", "content.water");
    // Its colours were picked as seen; by day the sun and sky light them about
    // this much over that.
    m->SetColor(Color(0.74f, 0.74f, 0.74f, 1));
  } else if (look == "Terrain") {
    // Lit vertex colours with the fine detail grain tiled over them.
    m = Material::Create("Standard", "content.terrain");
    m->SetMainTexture(ContentCache::Get().GetTexture("TerrainDetail"));
  } else if (look == "TerrainPlain") {
    // The same ground without the grain, for where it would not show.
    m = Material::Create("Standard", "content.terrain.plain");
    m->SetColor(Color(kTerrainDetailMean, kTerrainDetailMean, kTerrainDetailMean, 1));
  } else if (look == "Creature") {
    // The animals' own, lit like the rest, so that night goggles can pick them out.
    m = Material::Create("Standard", "content.creature");
  } else if (look == "Unlit") {
    m = Material::Create("Unlit", "content.unlit");
  } else {
    m = Material::Create("Standard", "content.lit");
  }
  materials.emplace(std::string(look), m);
  return m;
}

const std::vector<MeshPtr>& RigMeshes(const std::shared_ptr<const Rig>& rig) {
  // Keyed by the rig itself, which the map keeps alive so the key stays valid.
  static std::map<const Rig*, std::pair<std::shared_ptr<const Rig>, std::vector<MeshPtr>>> cache;
  auto it = cache.find(rig.get());
  if (it == cache.end()) {
    std::vector<MeshPtr> meshes;
    for (const RigPart& p : rig->parts) {
      MeshData data = p.mesh;
      data.name = rig->name + "/" + p.name;
      meshes.push_back(Mesh::Create(std::move(data)));
    }
    it = cache.emplace(rig.get(), std::make_pair(rig, std::move(meshes))).first;
  }
  return it->second.second;
}

void AddRigClips(Animation& animation, const Rig& rig) {
  for (const ClipInfo& c : rig.clips)
    animation.AddClip(c.name, c.length, c.loop ? WrapMode::Loop : WrapMode::ClampForever);
  if (rig.HasClip(rig.defaultClip)) animation.SetClip(rig.defaultClip);
}

AnimatorController MakeAnimatorController(const AnimatorGraph& graph, const Rig& rig) {
  AnimatorController c;
  for (const std::string& p : graph.parameters) c.AddParameter(p, AnimatorParameterType::Bool, 0);
  for (const AnimatorGraphState& s : graph.states) {
    const int clip = rig.FindClip(s.clip);
    const float length = clip >= 0 ? rig.clips[clip].length : 1.0f;
    const bool loop = clip >= 0 ? rig.clips[clip].loop : true;
    c.AddState(s.clip, length, loop);
  }
  // The platform's any-state transitions would also leave a final state (death):
  // list the states they may start from instead.
  for (const AnimatorGraphTransition& t : graph.transitions) {
    AnimatorCondition cond;
    cond.mode = t.value ? AnimatorCondition::Mode::If : AnimatorCondition::Mode::IfNot;
    cond.parameter = t.parameter;
    for (std::size_t from = 0; from < graph.states.size(); ++from) {
      if (t.from >= 0 && static_cast<int>(from) != t.from) continue;
      if (static_cast<int>(from) == t.to || graph.states[from].final) continue;
      AnimatorTransition at;
      at.from = graph.states[from].clip;
      at.to = graph.states[static_cast<std::size_t>(t.to)].clip;
      at.conditions = {cond};
      at.duration = t.fade;
      c.AddTransition(at);
    }
  }
  c.defaultState = graph.states[static_cast<std::size_t>(graph.entry)].clip;
  return c;
}

std::shared_ptr<const AnimatorController> RigAnimatorController(std::string_view rigName) {
  // Dinosaur rigs of every variant ("WalkingDino#3") share one controller per kind.
  std::string kind(rigName.substr(0, rigName.find('#')));
  static std::map<std::string, std::shared_ptr<const AnimatorController>> controllers;
  auto it = controllers.find(kind);
  if (it != controllers.end()) return it->second;
  const AnimatorGraph* graph = kind == "WalkingDino"  ? &WalkingDinoGraph()
                               : kind == "FlyingDino" ? &FlyingDinoGraph()
                                                      : nullptr;
  std::shared_ptr<const AnimatorController> made;
  if (graph) {
    if (auto rig = ContentCache::Get().GetRig(kind))
      made = std::make_shared<const AnimatorController>(MakeAnimatorController(*graph, *rig));
  }
  controllers.emplace(kind, made);
  return made;
}

GameObject* SpawnRig(const std::shared_ptr<const Rig>& rig, std::string name, Vector3 position, Quaternion rotation,
                     Transform* parent, const SpawnOptions& options) {
  if (!rig) return nullptr;
  GameObject* root = GameObject::Create(std::move(name), parent);
  root->layer = options.layer;
  if (!options.tag.empty()) root->tag = options.tag;
  if (parent) {
    root->transform()->localPosition = position;
    root->transform()->localRotation = rotation;
  } else {
    root->transform()->SetPosition(position);
    root->transform()->SetRotation(rotation);
  }
  const std::vector<MeshPtr>& meshes = RigMeshes(rig);
  std::vector<Ref<Transform>> parts(rig->parts.size());
  for (std::size_t i = 0; i < rig->parts.size(); ++i) {
    const RigPart& part = rig->parts[i];
    if (!options.withHands && (part.name == "HandL" || part.name == "HandR")) continue;
    Transform* up = part.parent >= 0 ? parts[static_cast<std::size_t>(part.parent)].get() : root->transform();
    if (!up) continue;  // its parent was left out
    GameObject* go = GameObject::Create(part.name, up);
    go->layer = options.layer;
    if (!options.tag.empty()) go->tag = options.tag;
    go->transform()->localPosition = part.pivot;
    go->AddComponent<MeshRenderer>(meshes[i], ContentMaterial(part.material));
    parts[i] = go->transform();
  }
  if (options.animate && !rig->clips.empty()) {
    if (auto controller = RigAnimatorController(rig->name)) {
      root->AddComponent<Animator>()->runtimeAnimatorController = controller;
    } else {
      AddRigClips(*root->AddComponent<Animation>(), *rig);
    }
    auto* poser = root->AddComponent<RigPoser>();
    poser->rig = rig;
    poser->parts = std::move(parts);
    poser->ApplyNow(0);  // in its default pose from the first frame
  }
  if (options.shadow) ContactShadow::AddTo(*root, options.animate);
  return root;
}

GameObject* SpawnCreature(std::string_view rigName, std::string name, Vector3 position, Quaternion rotation,
                          Transform* parent, const SpawnOptions& options) {
  std::shared_ptr<const Rig> rig = ContentCache::Get().GetRig(rigName);
  if (!rig) return nullptr;  // the cache has said so in the log
  return SpawnRig(rig, std::move(name), position, rotation, parent, options);
}

}  // namespace game
