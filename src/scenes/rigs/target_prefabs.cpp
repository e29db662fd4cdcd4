#include "scenes/rigs/target_prefabs.h"

#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "player/bullet_catcher.h"
#include "player/dummy_target.h"
#include "player/hit_body.h"
#include "player/hit_head.h"
#include "player/hit_normal.h"
#include "content/content_rng.h"
#include "content/mesh_kit.h"
#include "scenes/rigs/bullet_prefab.h"
#include "content/content_cache.h"

namespace game {

using namespace platform;

namespace {

// One material is shared by every prop here; colours come from the meshes, so changing it changes
// them all.
MaterialPtr LitMaterial() {
  static MaterialPtr m = Material::Create("Standard", "range.lit");
  return m;
}

// A child object with a mesh, placed in its parent's space.
GameObject* Part(const std::string& name, Transform* parent, Vector3 localPosition, MeshData mesh) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->localPosition = localPosition;
  FlatShade(mesh);
  go->AddComponent<MeshRenderer>(Mesh::Create(std::move(mesh)), LitMaterial());
  return go;
}

BoxCollider* AddBox(GameObject& go, Vector3 size, Vector3 center = Vector3(0)) {
  auto* box = go.AddComponent<BoxCollider>();
  box->size = size;
  box->center = center;
  return box;
}

// A thin disc facing along Z, centred on (0, 0, z).
MeshData Disc(float radius, float z, Color color) {
  MeshData d = Transformed(Cylinder(radius, 0.004f, 20, color), Vector3(0), Euler(90, 0, 0));
  // Turning the cylinder can leave its middle off zero, so the measured centre is subtracted to
  // land exactly on z.
  TransformMesh(d, TRS(Vector3(0, 0, z - ComputeBounds(d).center().z)));
  return d;
}

// A board with a ringed target painted on both faces.
MeshData TargetBoard(Vector3 size, float faceRadius) {
  const Color rings[] = {Color(0.95f, 0.93f, 0.86f), Color(0.15f, 0.15f, 0.16f), Color(0.95f, 0.93f, 0.86f),
                         Color(0.78f, 0.12f, 0.10f)};
  MeshData board = Box(size, Color(0.55f, 0.40f, 0.25f));
  for (int i = 0; i < 4; ++i) {
    // With faceRadius 0.5 the discs shrink from 0.475 through 0.36 and 0.245 to 0.13, each leaving
    // a ring of the one before visible.
    const float r = faceRadius * (0.95f - 0.23f * static_cast<float>(i));
    // Discs are 4 mm thick and step out by 4 mm, so none share a plane. On a 0.06 board the first
    // is centred at 0.032 and spans 0.030 to 0.034, starting flush with the wood.
    const float out = size.z / 2 + 0.002f + 0.004f * static_cast<float>(i);
    Append(board, Disc(r, out, rings[i]));
    Append(board, Disc(r, -out, rings[i]));
  }
  return board;
}

}  // namespace

Prefab MakeDummyTargetPrefab() {
  return Prefab{"DummyTarget", [](GameObject& go) {
                  auto* dummy = go.AddComponent<DummyTarget>();
                  GameObject* stand = Part("Stand", go.transform(), Vector3(0, 0.05f, 0),
                                           RoundedBox(Vector3(1.2f, 0.1f, 0.5f), 0.02f, Color(0.42f, 0.33f, 0.22f)));
                  AddBox(*stand, Vector3(1.2f, 0.1f, 0.5f));
                  // The board stands on the stand's top (0.1 m up), its face 1 m across.
                  const Vector3 boardSize(1.0f, 1.2f, 0.06f);
                  GameObject* plate = Part("Plate", go.transform(), Vector3(0, 0.1f + boardSize.y / 2, 0),
                                           TargetBoard(boardSize, 0.5f));
                  AddBox(*plate, boardSize);
                  // Only the plate gets a rigid body; the stand stays a plain collider.
                  auto* body = plate->AddComponent<Rigidbody>();
                  body->mass = 8;
                  auto* zone = plate->AddComponent<Hit_Normal>();
                  zone->RootObject = &go;
                  zone->ParticleHit = MakeImpactPrefab(ImpactKind::Rock);
                  // Without a clip, Sounds is left as it was rather than given a null entry.
                  if (auto clip = ContentCache::Get().GetAudioClip("HitGround")) zone->Sounds = {clip};
                  dummy->Target = plate;
                }};
}

Prefab MakeSteelPlatePrefab() {
  return Prefab{"SteelPlate", [](GameObject& go) {
                  GameObject* post =
                      Part("Post", go.transform(), Vector3(0), Cylinder(0.05f, 0.9f, 6, Color(0.35f, 0.28f, 0.2f)));
                  AddBox(*post, Vector3(0.1f, 0.9f, 0.1f), Vector3(0, 0.45f, 0));
                  // Half the plate is 0.3, so its lower edge at 0.9 meets the top of the post.
                  GameObject* plate = Part("Plate", go.transform(), Vector3(0, 1.2f, 0),
                                           RoundedBox(Vector3(0.6f, 0.6f, 0.03f), 0.01f, Color(0.62f, 0.64f, 0.66f)));
                  AddBox(*plate, Vector3(0.6f, 0.6f, 0.03f));
                  auto* zone = plate->AddComponent<Hit_Normal>();
                  zone->RootObject = &go;
                  zone->ParticleHit = MakeImpactPrefab(ImpactKind::Rock);
                  if (auto clip = ContentCache::Get().GetAudioClip("HitGround")) zone->Sounds = {clip};
                }};
}

Prefab MakeBulletCatcherPrefab(Vector3 size, bool markHits) {
  // Captured by value, because the lambda can run after this call has returned.
  return Prefab{"BulletCatcher", [size, markHits](GameObject& go) {
                  // Rounding is a fifth of the height, capped at 0.4: a 1 m berm gets 0.2, a 3 m
                  // one 0.4.
                  MeshData berm = RoundedBox(size, std::min(0.4f, size.y * 0.2f), Color(0.45f, 0.36f, 0.24f));
                  // The fixed seed gives every berm of the same size the same colouring.
                  ContentRng rng(7);
                  FlatShade(berm);
                  JitterFaceColors(berm, rng, 0.06f);
                  go.AddComponent<MeshRenderer>(Mesh::Create(Transformed(std::move(berm), Vector3(0, size.y / 2, 0))),
                                                LitMaterial());
                  // Raised by half the height, like the mesh above, so the root's origin stays at
                  // ground level.
                  AddBox(go, size, Vector3(0, size.y / 2, 0));
                  if (markHits) go.AddComponent<BulletHit>();
                  else go.AddComponent<Bulletdestroy>();
                }};
}

Prefab MakeZonePostPrefab(std::string bodyName) {
  return Prefab{
      bodyName + "Post", [bodyName](GameObject& go) {
        const Color cloth(0.72f, 0.62f, 0.42f), pole(0.35f, 0.28f, 0.2f);
        GameObject* post = Part("Pole", go.transform(), Vector3(0), Cylinder(0.05f, 0.75f, 6, pole));
        AddBox(*post, Vector3(0.1f, 0.75f, 0.1f), Vector3(0, 0.375f, 0));

        const Vector3 bodySize(0.5f, 0.7f, 0.35f);
        // The body spans 0.75 to 1.45, resting on the pole's top; the head's ball starts just
        // above it, at 1.46.
        GameObject* body = Part(bodyName, go.transform(), Vector3(0, 1.1f, 0), RoundedBox(bodySize, 0.06f, cloth));
        AddBox(*body, bodySize);
        auto* bodyZone = body->AddComponent<Hit_Body>();
        bodyZone->rootParent = &go;

        GameObject* head =
            Part(bodyName + "Head", go.transform(), Vector3(0, 1.62f, 0), Icosphere(0.16f, 1, Shade(cloth, 1.1f)));
        head->AddComponent<SphereCollider>()->radius = 0.16f;
        auto* headZone = head->AddComponent<Hit_Head>();
        headZone->rootParent = &go;

        const AudioClipPtr flesh = ContentCache::Get().GetAudioClip("HitFlesh");
        // The casts give the list a single element type, so both zones can share this setup.
        for (AS_BulletHiter* zone : {static_cast<AS_BulletHiter*>(bodyZone), static_cast<AS_BulletHiter*>(headZone)}) {
          zone->RootObject = &go;
          zone->ParticleHit = MakeImpactPrefab(ImpactKind::Flesh);
          if (flesh) zone->Sounds = {flesh};
        }
      }};
}

}  // namespace game
