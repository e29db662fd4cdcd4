#include "scenes/rigs/bullet_prefab.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "player/bullet.h"
#include "player/tracer_streak.h"
#include "progress/progress_rules.h"
#include "content/content_rng.h"
#include "content/content_cache.h"
#include "content/mesh_kit.h"

namespace game {

using namespace platform;

namespace {

MaterialPtr PartMaterial(const std::string& kind) {
  // The content kit's "Tracer" parts glow; everything else is the lit vertex-colour look.
  static MaterialPtr lit = Material::Create("Standard", "bullet.lit");
  static MaterialPtr glow = Material::Create("Additive", "bullet.tracer");
  return kind == "Tracer" ? glow : lit;
}

}  // namespace

// The content kit's bullet as child objects in rest pose (its first part on the
// root itself). Without the model the bullet still flies and strikes, unseen.
void AddBulletModel(GameObject& root) {
  static std::shared_ptr<const Rig> shared = ContentCache::Get().GetRig("Bullet");
  static std::vector<MeshPtr> meshes;  // one upload for every bullet ever fired
  if (!shared) return;
  const Rig& rig = *shared;
  if (meshes.empty())
    for (const RigPart& p : rig.parts) meshes.push_back(Mesh::Create(p.mesh));
  std::vector<GameObject*> objects;
  for (std::size_t i = 0; i < rig.parts.size(); ++i) {
    const RigPart& part = rig.parts[i];
    GameObject* go = &root;
    if (part.parent >= 0) {
      go = GameObject::Create(part.name, objects[static_cast<std::size_t>(part.parent)]->transform());
      go->layer = root.layer;
      go->tag = root.tag;
      go->transform()->localPosition = part.pivot;
    }
    go->AddComponent<MeshRenderer>(meshes[i], PartMaterial(part.material));
    // The kit's streak is 1.6 long and 0.01 across; the streak keeps it a fine line.
    if (part.material == "Tracer") go->AddComponent<TracerStreak>();
    objects.push_back(go);
  }
}

namespace {

// ---------------------------------------------------------------- impact bursts

struct BurstLook {
  Color a, b;     // piece colours, mixed per piece
  float size;     // piece radius, metres
  float speed;    // metres per second out along the spray
  float spread;   // 0 straight along the axis .. 1 a half sphere
  float axis;     // +1 along the object's +Z, -1 back against it
  float gravity;  // how fast pieces fall, metres per second squared
  int count;
};

BurstLook LookOf(ImpactKind kind) {
  switch (kind) {
    case ImpactKind::Terrain:
      return {Color(0.48f, 0.40f, 0.30f), Color(0.62f, 0.55f, 0.44f), 0.07f, 2.2f, 0.7f, 1, 5, 9};
    case ImpactKind::Rock: return {Color(0.55f, 0.54f, 0.52f), Color(1.0f, 0.86f, 0.5f), 0.035f, 4.0f, 0.8f, -1, 8, 8};
    case ImpactKind::Flesh:
      return {Color(0.55f, 0.03f, 0.03f), Color(0.78f, 0.08f, 0.06f), 0.045f, 2.8f, 0.45f, 1, 7, 10};
    case ImpactKind::Surface: break;
  }
  return LookOf(ImpactKind::Rock);
}

const char* NameOf(ImpactKind kind) {
  switch (kind) {
    case ImpactKind::Terrain: return "ImpactTerrain";
    case ImpactKind::Rock: return "ImpactRock";
    case ImpactKind::Flesh: return "ImpactFlesh";
    case ImpactKind::Surface: return "ImpactSurface";
  }
  return "Impact";
}

// Flies the burst's pieces out, lets them fall, shrinks them away, then hides them.
class ImpactBurst : public Behaviour {
 public:
  struct Piece {
    Ref<Transform> transform;
    Vector3 velocity;  // local to the burst
    Vector3 spin;      // degrees per second
    float size;        // scale at the start
  };
  std::vector<Piece> pieces;
  float gravity = 5;
  AudioClipPtr sound;
  static constexpr float kLife = 0.6f;

 protected:
  void Start() override {
    if (!sound || !progress::EffectsOn()) return;  // the strike is heard only with sound effects on
    auto* source = gameObject()->AddComponent<AudioSource>();
    source->spatialBlend = 1.0f;
    source->minDistance = 40.0f;
    source->PlayOneShot(sound);
  }
  void Update() override {
    age_ += Time::deltaTime;
    const float dt = Time::deltaTime;
    const Vector3 down = glm::inverse(transform()->rotation()) * Vector3(0, -1, 0);
    const float shrink = std::max(0.0f, 1.0f - age_ / kLife);
    for (Piece& p : pieces) {
      Transform* t = p.transform.get();
      if (!t) continue;
      p.velocity += down * gravity * dt;
      t->localPosition += p.velocity * dt;
      t->Rotate(p.spin * dt, Space::Self);
      t->localScale = Vector3(p.size * shrink);
      if (shrink <= 0)
        if (auto* r = t->gameObject()->GetComponent<MeshRenderer>()) r->SetEnabled(false);
    }
  }

 private:
  float age_ = 0;
};

// The cloud a strike in the dirt throws up, big enough to be seen from the
// ridge: soft balls that swell, drift up and thin out to nothing.
class DustPuff : public Behaviour {
 public:
  struct Ball {
    Ref<Transform> transform;
    Ref<MeshRenderer> renderer;
    Vector3 drift;   // metres per second, world
    float from, to;  // radius at the start and at the end
  };
  std::vector<Ball> balls;
  Color colour;
  static constexpr float kLife = 1.6f;

 protected:
  void Update() override {
    age_ += Time::deltaTime;
    const float k = std::min(1.0f, age_ / kLife);
    // Out fast, then hanging: the swell eases off as the dust spreads.
    const float swell = 1.0f - (1.0f - k) * (1.0f - k);
    for (Ball& b : balls) {
      Transform* t = b.transform.get();
      MeshRenderer* r = b.renderer.get();
      if (!t || !r) continue;
      t->SetPosition(t->position() + b.drift * Time::deltaTime);
      t->localScale = Vector3(b.from + (b.to - b.from) * swell);
      Color c = colour;
      c.a = colour.a * (1.0f - k) * std::min(1.0f, age_ * 20.0f);
      r->material()->SetColor(c);
      if (k >= 1) r->SetEnabled(false);
    }
  }

 private:
  float age_ = 0;
};

MeshPtr PuffMesh() {
  static MeshPtr mesh;
  if (!mesh) mesh = Mesh::Create(Icosphere(1.0f, 1, Color::white()));
  return mesh;
}

void BuildDustPuff(GameObject& go, const BurstLook& look, float size, ContentRng& rng) {
  static MaterialPtr material = Material::Create("Transparent", "impact.dust");
  GameObject* holder = GameObject::Create("Dust", go.transform());
  holder->layer = go.layer;
  auto* puff = holder->AddComponent<DustPuff>();
  puff->colour = Mix(look.a, look.b, 0.5f);
  puff->colour.a = 0.55f;
  const Vector3 at = go.transform()->position();
  for (int i = 0; i < 5; ++i) {
    GameObject* ball = GameObject::Create("DustBall", holder->transform());
    ball->layer = go.layer;
    const Vector3 offset(rng.Range(-0.2f, 0.2f), rng.Range(0.05f, 0.3f), rng.Range(-0.2f, 0.2f));
    ball->transform()->SetPosition(at + offset);
    auto* r = ball->AddComponent<MeshRenderer>(PuffMesh(), material);
    r->material()->SetColor(Color(0, 0, 0, 0));
    const Vector3 drift(offset.x * 1.5f, rng.Range(0.5f, 1.1f), offset.z * 1.5f);
    puff->balls.push_back({ball->transform(), r, drift, size * rng.Range(0.12f, 0.2f), size * rng.Range(0.6f, 0.95f)});
  }
}

MeshPtr PieceMesh(ImpactKind kind) {
  static MeshPtr meshes[3];
  MeshPtr& m = meshes[static_cast<int>(kind)];
  if (!m) {
    const BurstLook look = LookOf(kind);
    MeshData d = kind == ImpactKind::Rock ? Icosphere(1.0f, 0, look.a) : Icosphere(1.0f, 1, look.a);
    FlatShade(d);
    m = Mesh::Create(std::move(d));
  }
  return m;
}

void BuildBurst(GameObject& go, ImpactKind kind) {
  if (kind == ImpactKind::Surface) {
    // Dust where the strike lies on the ground itself, chips off anything standing on it.
    kind = ImpactKind::Rock;
    const Vector3 at = go.transform()->position();
    if (Terrain* t = Terrain::active(); t && std::abs(t->SampleHeight(at) - at.y) < 0.15f) kind = ImpactKind::Terrain;
  }
  const BurstLook look = LookOf(kind);
  static MaterialPtr material = Material::Create("Standard", "impact");
  auto* burst = go.AddComponent<ImpactBurst>();
  burst->gravity = look.gravity;
  if (kind != ImpactKind::Flesh) burst->sound = ContentCache::Get().GetAudioClip("HitGround");
  // Each burst differs a little; the game's own random sequence is left alone.
  ContentRng rng(static_cast<std::uint64_t>(go.GetInstanceID()) * 2654435761ull + static_cast<std::uint64_t>(kind));
  for (int i = 0; i < look.count; ++i) {
    GameObject* piece = GameObject::Create("Piece", go.transform());
    piece->layer = go.layer;
    const float yaw = rng.Range(0, 2 * Mathf::PI), tilt = rng.Range(0, look.spread) * Mathf::PI * 0.5f;
    const Vector3 dir(std::sin(tilt) * std::cos(yaw), std::sin(tilt) * std::sin(yaw), std::cos(tilt) * look.axis);
    const float scale = look.size * rng.Range(0.6f, 1.4f);
    piece->transform()->localPosition = dir * look.size;
    piece->transform()->localScale = Vector3(scale);
    piece->transform()->localRotation = Euler(rng.Range(0, 360), rng.Range(0, 360), 0);
    auto* r = piece->AddComponent<MeshRenderer>(PieceMesh(kind), material);
    r->material()->SetColor(Mix(look.a, look.b, rng.Value()));
    burst->pieces.push_back({piece->transform(), dir * look.speed * rng.Range(0.6f, 1.3f),
                             Vector3(rng.Range(-400, 400), rng.Range(-400, 400), 0), scale});
  }
  // Dirt throws up a cloud; stone and boards a little grit-dust.
  if (kind == ImpactKind::Terrain) BuildDustPuff(go, look, 1.0f, rng);
  if (kind == ImpactKind::Rock) BuildDustPuff(go, look, 0.5f, rng);
}

}  // namespace

Prefab MakeBulletPrefab() {
  return Prefab{"Bullet", [](GameObject& go) {
                  go.tag = "Bullet";
                  go.layer = kBulletLayer;
                  auto* body = go.AddComponent<Rigidbody>();
                  body->useGravity = false;
                  body->mass = 0.05f;
                  body->drag = 0;
                  body->angularDrag = 0;
                  body->freezeRotation = true;  // it flies nose first; only homing turns it
                  auto* collider = go.AddComponent<SphereCollider>();
                  collider->radius = 0.02f;
                  auto* bullet = go.AddComponent<AS_Bullet>();
                  bullet->ParticleHit = MakeImpactPrefab(ImpactKind::Surface);
                  AddBulletModel(go);
                }};
}

Prefab MakeImpactPrefab(ImpactKind kind) {
  return Prefab{NameOf(kind), [kind](GameObject& go) { BuildBurst(go, kind); }};
}

}  // namespace game
