#include "scenes/hunting_scene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "animals/grazing_animal.h"
#include "effects/footfalls.h"
#include "platform/anim/anim.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/gui/gui.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "player/kill_bonus_text.h"
#include "player/hit_body.h"
#include "player/hit_head.h"
#include "progress/game_settings.h"
#include "content/content_cache.h"
#include "content/creature_spawner.h"
#include "content/landscape_setup.h"
#include "content/mesh_kit.h"
#include "content/rig.h"
#include "content/rig_poser.h"
#include "content/sound_kit.h"
#include "content/sky_presets.h"
#include "scenes/rigs/bullet_prefab.h"
#include "scenes/rigs/player_rig.h"

namespace game {

using namespace platform;

namespace {

// Keeps the kill label turned to whichever view is drawing (the slow-motion
// camera while it has the shot, the hunter's view otherwise) and about the same
// size on screen at any range, and fades it out a second and a half after the
// kill (real time, so a slow-motion shot does not hold it).
class KillLabelView : public Behaviour {
 public:
  static constexpr float kFadeFrom = 1.1f, kFadeTo = 1.6f;  // seconds after the kill
  static constexpr float kAidOutline = 0.14f;               // of an em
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
      text->color.a = Mathf::Clamp((kFadeTo - age_) / (kFadeTo - kFadeFrom), 0.0f, 1.0f);
      // With the colour aid the gold words stand in a dark edge: against the
      // grass, the sky or a sandy slope they read by their outline, not their
      // colour alone. Read each frame, so the pause screen's switch shows at once.
      text->outline = settings::Read().colourAid ? kAidOutline : 0.0f;
    }
  }

 protected:
  void LateUpdate() override {
    age_ += Time::unscaledDeltaTime;
    Aim();
  }

 private:
  float age_ = 0;
};

// Keeps the torso collider on the body as the pose moves it: a stag that falls
// must not leave a standing capsule a metre up, stopping shots aimed past it.
class TorsoFollowsBody : public Behaviour {
 public:
  Ref<Transform> body;         // the rig's body part
  Ref<CapsuleCollider> torso;  // on the animal's own object
  Vector3 centreOnBody{0};     // the capsule's centre in the body part's space

 protected:
  void LateUpdate() override {
    Transform* part = body.get();
    CapsuleCollider* capsule = torso.get();
    if (!part || !capsule) return;
    capsule->center = transform()->InverseTransformPoint(part->TransformPoint(centreOnBody));
  }
};

// The part's zone box, or its whole mesh when it has none.
Bounds ZoneBounds(const RigPart& part) {
  if (part.zoneMax.x > part.zoneMin.x) return Bounds{part.zoneMin, part.zoneMax};
  return ComputeBounds(part.mesh);
}

// `wanted`, or the first of "wanted 2", "wanted 3" ... that no other animal body of the scene bears.
// 0.94 to 1.06, fixed by the animal's name so a replay sounds the same.
float VoicePitch(const std::string& name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return 0.94f + 0.12f * static_cast<float>(h % 1001u) / 1000.0f;
}

std::string UniqueAnimalName(const GameObject& self, const std::string& wanted) {
  auto taken = [&](const std::string& n) {
    return self.scene()->FindObject([&](const GameObject& o) {
      return &o != &self && o.name == n && o.GetComponent<Hit_Body>();
    }) != nullptr;
  };
  if (!taken(wanted)) return wanted;
  for (int n = 2;; ++n) {
    std::string candidate = wanted + " " + std::to_string(n);
    if (taken(candidate)) continue;
    Debug::Log("scene",
               "a second animal named " + wanted + " is called " + candidate + ", so that one shot does not kill both");
    return candidate;
  }
}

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
  ground.terrain = BuildLandscapeObjects(ground.land).terrain;
  ground.lights = CreateSkyLights(GetSkyPreset(sky.empty() ? std::string_view(ground.land->sky) : sky));
  return ground;
}

GameObject* BuildAnimalBody(const std::string& requested, std::string_view rigName, Vector3 position, float yaw,
                            bool headZone, bool shareName) {
  const Quaternion facing = Euler(0, yaw, 0);
  auto rig = ContentCache::Get().GetRig(rigName);
  GameObject* root = SpawnRig(rig, requested, position, facing);
  if (!root) {
    // The cache has logged the unknown rig: the animal still lives, unseen.
    root = GameObject::Create(requested);
    root->transform()->SetPosition(position);
    root->transform()->SetRotation(facing);
  }
  if (!shareName) root->name = UniqueAnimalName(*root, requested);
  const std::string& name = root->name;
  if (auto* clips = root->GetComponent<Animation>()) {
    // The rig's resting clip plays from the start; the controllers take over from it.
    clips->playAutomatically = false;
    clips->Play();
  }
  // Heard from where the animal is: full up to 10 units, then fading gently, so
  // a cry across the meadow is still heard but plainly from far off (about a
  // third as loud at 50, a tenth at 200). Each animal's voice sits a little
  // higher or lower, as no two throats are alike.
  auto* voice = root->AddComponent<AudioSource>();
  voice->spatialBlend = 1;
  voice->minDistance = 10;
  voice->rolloff = 0.45f;
  voice->pitch = VoicePitch(name);
  // Its steps through the same voice, so they come from where it walks; birds fly.
  if (!rig || rig->FindPart("WingL") < 0) {
    auto* feet = root->AddComponent<Footfalls>();
    for (const std::string& step : FootfallSoundNames())
      if (AudioClipPtr clip = ContentCache::Get().GetAudioClip(step)) feet->steps.push_back(clip);
  }
  const std::vector<AudioClipPtr> hitSounds = {ContentCache::Get().GetAudioClip("HitFlesh")};
  static const Prefab flesh = MakeImpactPrefab(ImpactKind::Flesh);

  // The torso: a capsule along the body, from the body part's own size.
  auto* torso = root->AddComponent<CapsuleCollider>();
  torso->direction = 2;
  auto* poser = root->GetComponent<RigPoser>();
  if (rig) {
    const int bodyPart = rig->FindPart("Body");
    if (bodyPart >= 0) {
      Bounds b = ComputeBounds(rig->parts[static_cast<std::size_t>(bodyPart)].mesh);
      torso->center = rig->parts[static_cast<std::size_t>(bodyPart)].pivot + b.center();
      torso->radius = std::max(0.15f, 0.5f * std::min(b.size().x, b.size().y));
      torso->height = std::max(torso->radius * 2, b.size().z);
      if (poser && bodyPart < static_cast<int>(poser->parts.size())) {
        auto* follow = root->AddComponent<TorsoFollowsBody>();
        follow->body = poser->parts[static_cast<std::size_t>(bodyPart)];
        follow->torso = torso;
        follow->centreOnBody = b.center();
      }
    }
  }
  // A bird is mostly wing: a flat box across the spread wings is body too, so
  // a shot through a wing brings the bird down as it would in the field.
  if (rig) {
    const int wing = rig->FindPart("WingL");
    if (wing >= 0) {
      const RigPart& inner = rig->parts[static_cast<std::size_t>(wing)];
      const int tip = rig->FindPart("WingLOuter");
      float half = std::abs(inner.pivot.x) + ComputeBounds(inner.mesh).size().x;
      if (tip >= 0) half += ComputeBounds(rig->parts[static_cast<std::size_t>(tip)].mesh).size().x;
      auto* wings = root->AddComponent<BoxCollider>();
      wings->size = {2 * half, 0.12f, std::max(0.15f, ComputeBounds(inner.mesh).size().z)};
      wings->center = {0, inner.pivot.y, inner.pivot.z};
    }
  }
  auto* body = root->AddComponent<Hit_Body>();
  body->Sounds = hitSounds;
  body->ParticleHit = flesh;
  body->rootParent = root;

  if (headZone) {
    const int headIndex = rig ? rig->FindPart("Head") : -1;
    Transform* headPart = nullptr;
    if (poser && headIndex >= 0) headPart = poser->parts[static_cast<std::size_t>(headIndex)].get();
    GameObject* head = GameObject::Create(name, headPart ? headPart : root->transform());
    auto* ball = head->AddComponent<SphereCollider>();
    ball->radius = 0.22f;
    if (headPart) {
      Bounds b = ZoneBounds(rig->parts[static_cast<std::size_t>(headIndex)]);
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

Vector3 GrazingLoop::At(const HuntingGround& ground, float degrees) const {
  const float a = (turn + degrees) * Mathf::Deg2Rad;
  return ground.Ground(x + radius * std::sin(a), z + radius * std::cos(a));
}

void SetGrazingRoute(GrazingAnimal& animal, const HuntingGround& ground, const GrazingLoop& loop,
                     const std::string& legName, const float (&turns)[4], Transform* player, Transform* markers) {
  animal.myTransform = animal.transform();
  animal.player = player;
  Ref<Transform>* legs[4] = {&animal.starttarget, &animal.target2, &animal.target3, &animal.target4};
  for (int i = 0; i < 4; ++i)
    *legs[i] = PlaceMarker(legName + std::to_string(i + 1), loop.At(ground, turns[i]), markers);
}

Transform* HunterStand::CameraPoint(const HuntingGround& ground, const std::string& name, float dx, float dz,
                                    float yaw) const {
  const Vector3 spot = ground.spot();
  return PlaceCameraPoint(name, ground.Ground(spot.x + dx, spot.z + dz) + Vector3(0, 1.7f, 0), yaw, eyeOffset);
}

HunterStand PlaceHunter(const HuntingGround& ground, float pitch) {
  HunterStand stand;
  stand.eye = ground.spot() + Vector3(0, 1.7f, 0);
  PlayerRig rig = BuildPlayerRig(stand.eye, 0, pitch);
  stand.player = rig.player->transform();
  stand.eyeOffset = stand.eye - stand.player->position();
  return stand;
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
