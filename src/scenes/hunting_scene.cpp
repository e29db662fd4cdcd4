#include "scenes/hunting_scene.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/anim/anim.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/gui/text_3d.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/render.h"
#include "player/bonus_text_look_at.h"
#include "player/hit_body.h"
#include "player/hit_head.h"
#include "scenes/content/content_cache.h"
#include "scenes/content/mesh_kit.h"
#include "scenes/content/rig.h"
#include "scenes/content/sky_presets.h"
#include "scenes/content/vegetation.h"
#include "scenes/rigs/bullet_prefab.h"
#include "scenes/rigs/rig_sounds.h"

namespace game {

using namespace platform;

namespace {

// Trunks and stones farther than this from the shooting spot get no collider:
// no bullet reaches them over the hills.
constexpr float kSolidPlantReach = 260.0f;

MaterialPtr VertexColourMaterial(const std::string& kind) {
  static MaterialPtr lit = Material::Create("Standard", "creature.lit");
  static MaterialPtr glow = Material::Create("Additive", "creature.glow");
  return kind == "Tracer" ? glow : lit;
}

void ApplySky(const SkyPreset& sky) {
  auto dome = Material::Create("Skybox", "sky." + sky.name);
  dome->SetColor("_SkyColor", sky.zenith);
  dome->SetColor("_HorizonColor", sky.horizon);
  dome->SetColor("_GroundColor", sky.ground);
  dome->SetColor("_SunColor", sky.sun ? sky.sunColor : Color(0, 0, 0, 1));
  if (sky.stars) dome->SetFloat("_Stars", 1);
  if (sky.moon) {
    dome->SetColor("_MoonColor", sky.sunColor);
    Vector3 toMoon = -glm::normalize(sky.lightDirection);
    dome->SetVector("_MoonDirection", {toMoon.x, toMoon.y, toMoon.z, 0});
  }
  RenderSettings::skybox = dome;
  RenderSettings::ambientLight = sky.ambient;
  RenderSettings::fog = sky.fog;
  RenderSettings::fogMode = FogMode::ExponentialSquared;
  RenderSettings::fogColor = sky.fogColor;
  RenderSettings::fogDensity = sky.fogDensity;

  GameObject* sun = GameObject::Create("mainlight");
  sun->transform()->SetRotation(LookRotation(sky.lightDirection, std::abs(sky.lightDirection.y) > 0.99f
                                                                     ? vec3::forward
                                                                     : vec3::up));
  auto* light = sun->AddComponent<Light>();
  light->color = sky.lightColor;
  light->intensity = sky.lightIntensity;
  sun->SetActive(sky.mainLightOn);
  RenderSettings::sun = light;
  if (sky.fillIntensity > 0) {
    GameObject* fill = GameObject::Create("filllight");
    fill->transform()->SetRotation(Euler(50, 200, 0));
    auto* f = fill->AddComponent<Light>();
    f->color = sky.fillColor;
    f->intensity = sky.fillIntensity;
  }
}

void AddSolidPlants(const Landscape& land) {
  GameObject* group = GameObject::Create("PlantColliders");
  for (const PlantPlacement& p : land.plants) {
    const float r = PlantTrunkRadius(p.kind) * p.scale;
    if (r <= 0 || Distance(p.position, land.shootingSpot) > kSolidPlantReach) continue;
    GameObject* go = GameObject::Create(PlantName(p.kind), group->transform());
    if (p.kind == PlantKind::Rock) {
      go->transform()->SetPosition(p.position);
      go->AddComponent<SphereCollider>()->radius = r;
    } else {
      // A trunk as high as a man can see past; the crowns let bullets through.
      const float height = 5.0f * p.scale;
      go->transform()->SetPosition(p.position + Vector3(0, height * 0.5f, 0));
      auto* trunk = go->AddComponent<CapsuleCollider>();
      trunk->radius = r;
      trunk->height = height;
    }
  }
}

Transform* FindPart(Transform* t, std::string_view name) {
  for (Transform* c : t->children()) {
    if (c->gameObject()->name == name) return c;
    if (Transform* found = FindPart(c, name)) return found;
  }
  return nullptr;
}

// One upload of each rig's part meshes, shared by every animal of that look.
const std::vector<MeshPtr>& PartMeshes(const std::shared_ptr<const Rig>& rig) {
  static std::map<std::shared_ptr<const Rig>, std::vector<MeshPtr>> meshes;
  auto& list = meshes[rig];
  if (list.empty())
    for (const RigPart& p : rig->parts) list.push_back(Mesh::Create(p.mesh));
  return list;
}

// Poses the creature's part objects from its Animation after each Update, so
// the frame drawn shows what the controllers played in it.
class CreaturePoser : public Behaviour {
 public:
  std::shared_ptr<const Rig> rig;
  std::vector<Ref<Transform>> parts;  // one per rig part, in rig order

 protected:
  void LateUpdate() override {
    auto* clips = GetComponent<Animation>();
    if (!rig || !clips) return;
    blend_.clear();
    for (const auto& s : clips->states()) {
      if (!s->enabled || s->weight <= 0) continue;
      const int index = rig->FindClip(s->name());
      if (index >= 0) blend_.push_back({index, s->localTime(), s->weight});
    }
    EvaluateBlend(*rig, blend_, pose_, static_cast<float>(Time::time));
    for (std::size_t i = 0; i < parts.size() && i < pose_.size(); ++i) {
      Transform* t = parts[i].get();
      if (!t) continue;
      t->localPosition = rig->parts[i].pivot + pose_[i].offset;
      t->localRotation = pose_[i].rotation;
    }
  }

 private:
  std::vector<WeightedClip> blend_;
  Pose pose_;
};

// Keeps the kill label turned to whichever view is drawing (the slow-motion
// camera while it has the shot, the hunter's view otherwise) and about the same
// size on screen at any range.
class KillLabelView : public Behaviour {
 public:
  void Aim() {
    GameObject* view = nullptr;
    if (GameObject* action = GameObject::Find("ActionCamera"))
      if (auto* c = action->GetComponent<Camera>(); c && c->isActiveAndEnabled()) view = action;
    if (!view) view = GameObject::FindWithTag("MainCamera");
    if (!view) return;
    if (auto* look = GetComponent<BonusTextLookAt>()) look->cam = view;
    if (auto* text = gameObject()->GetComponentInChildren<Text3D>()) {
      const float range = Distance(view->transform()->position(), transform()->position());
      text->characterSize = Mathf::Clamp(range * 0.018f, 0.08f, 2.5f);
    }
  }

 protected:
  void LateUpdate() override { Aim(); }
};

}  // namespace

float HuntingGround::Height(float x, float z) const { return terrain ? terrain->SampleHeight({x, 0, z}) : 0; }

Vector3 HuntingGround::Ground(float x, float z) const { return {x, Height(x, z), z}; }

HuntingGround BuildHuntingGround(std::string_view landscape, std::string_view sky) {
  HuntingGround ground;
  ground.land = ContentCache::Get().GetLandscape(landscape);
  if (!ground.land) {
    Debug::LogError("scene", "no landscape called " + std::string(landscape));
    return ground;
  }
  const Landscape& land = *ground.land;
  const Heightmap& map = land.heightmap;
  // The physics terrain samples the same heights the drawn mesh was made from.
  auto data = TerrainData::Create(map.resolution, map.size, map.size);
  data->heights = map.heights;
  data->version++;
  ground.terrain = Terrain::CreateTerrainObject("Terrain", data, {-map.size * 0.5f, 0, -map.size * 0.5f});
  GameObject* drawn = GameObject::Create("TerrainMesh", ground.terrain->transform());
  drawn->transform()->SetPosition({0, 0, 0});
  drawn->AddComponent<MeshRenderer>(Mesh::Create(land.terrain), VertexColourMaterial(""));

  GameObject* plants = GameObject::Create("Vegetation");
  for (const MeshData& chunk : land.vegetation) {
    GameObject* go = GameObject::Create("VegetationChunk", plants->transform());
    go->AddComponent<MeshRenderer>(Mesh::Create(chunk), VertexColourMaterial(""));
  }
  AddSolidPlants(land);
  if (land.hasWater) {
    GameObject* water = GameObject::Create("Water");
    water->transform()->SetPosition(land.waterCenter);
    water->AddComponent<MeshRenderer>(Mesh::Create(land.water), Material::Create("Transparent", "water"));
  }
  ApplySky(GetSkyPreset(sky.empty() ? std::string_view(land.sky) : sky));
  return ground;
}

Animation* AddCreatureModel(GameObject& root, std::string_view rigName) {
  auto rig = ContentCache::Get().GetRig(rigName);
  auto* clips = root.AddComponent<Animation>();
  clips->playAutomatically = false;
  if (!rig) return clips;
  for (const ClipInfo& c : rig->clips)
    clips->AddClip(c.name, c.length, c.loop ? WrapMode::Loop : WrapMode::ClampForever);
  auto* poser = root.AddComponent<CreaturePoser>();
  poser->rig = rig;
  // Every part hangs under the root, which the controller moves and turns; the
  // body's own pose (lying down in death) is a part like the others.
  std::vector<Transform*> objects;
  for (const RigPart& part : rig->parts) {
    Transform* parent = part.parent >= 0 ? objects[static_cast<std::size_t>(part.parent)] : root.transform();
    GameObject* go = GameObject::Create(part.name, parent);
    go->layer = root.layer;
    go->transform()->localPosition = part.pivot;
    go->AddComponent<MeshRenderer>(PartMeshes(rig)[objects.size()], VertexColourMaterial(part.material));
    objects.push_back(go->transform());
    poser->parts.push_back(go->transform());
  }
  if (!rig->defaultClip.empty()) clips->Play(rig->defaultClip);
  return clips;
}

GameObject* BuildAnimalBody(const std::string& name, std::string_view rigName, Vector3 position, float yaw,
                            bool headZone) {
  GameObject* root = GameObject::Create(name);
  root->transform()->SetPosition(position);
  root->transform()->SetRotation(Euler(0, yaw, 0));
  // Cries carry across the meadow: they fade only past 40 units.
  auto* voice = root->AddComponent<AudioSource>();
  voice->spatialBlend = 1;
  voice->minDistance = 40;
  AddCreatureModel(*root, rigName);
  auto rig = ContentCache::Get().GetRig(rigName);
  const std::vector<AudioClipPtr> hitSounds = {GetSound("HitFlesh")};
  static const Prefab flesh = MakeImpactPrefab(ImpactKind::Flesh);

  // The torso: a capsule along the body, from the body part's own size.
  auto* torso = root->AddComponent<CapsuleCollider>();
  torso->direction = 2;
  if (rig) {
    const int bodyPart = rig->FindPart("Body");
    if (bodyPart >= 0) {
      Bounds b = ComputeBounds(rig->parts[static_cast<std::size_t>(bodyPart)].mesh);
      torso->center = rig->parts[static_cast<std::size_t>(bodyPart)].pivot + b.center();
      torso->radius = std::max(0.15f, 0.5f * std::min(b.size().x, b.size().y));
      torso->height = std::max(torso->radius * 2, b.size().z);
    }
  }
  auto* body = root->AddComponent<Hit_Body>();
  body->Sounds = hitSounds;
  body->ParticleHit = flesh;
  body->rootParent = root;

  if (headZone) {
    Transform* headPart = FindPart(root->transform(), "Head");
    GameObject* head = GameObject::Create(name, headPart ? headPart : root->transform());
    auto* ball = head->AddComponent<SphereCollider>();
    ball->radius = 0.22f;
    if (rig && headPart) {
      Bounds b = ComputeBounds(rig->parts[static_cast<std::size_t>(rig->FindPart("Head"))].mesh);
      ball->center = b.center();
      ball->radius = std::max(0.12f, 0.5f * std::max({b.size().x, b.size().y, b.size().z * 0.7f}));
    }
    auto* zone = head->AddComponent<Hit_Head>();
    zone->Sounds = hitSounds;
    zone->ParticleHit = flesh;
    zone->RootObject = root;
    zone->rootParent = root;
  }
  return root;
}

Transform* PlaceMarker(const std::string& name, Vector3 position, Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetPosition(position);
  return go->transform();
}

Transform* PlaceCameraPoint(const std::string& name, Vector3 eye, float yaw, Vector3 eyeOffset) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(eye - eyeOffset);
  go->transform()->SetRotation(Euler(0, yaw, 0));
  return go->transform();
}

float Bearing(Vector3 from, Vector3 to) { return std::atan2(to.x - from.x, to.z - from.z) * Mathf::Rad2Deg; }

Prefab MakeKillLabelPrefab() {
  return Prefab{"KillLabel", [](GameObject& go) {
                  go.AddComponent<BonusTextLookAt>();
                  // The look-at turns the label's front (+Z) to the camera, and 3D text
                  // reads from behind: the text hangs turned round on a child.
                  GameObject* face = GameObject::Create("KillLabelText", go.transform());
                  face->transform()->localRotation = Euler(0, 180, 0);
                  auto* text = face->AddComponent<Text3D>();
                  text->fontSize = 64;
                  text->bold = true;
                  text->color = Color(1.0f, 0.86f, 0.25f, 1);
                  go.AddComponent<KillLabelView>()->Aim();
                }};
}

}  // namespace game
