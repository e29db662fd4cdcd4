#include "content/contact_shadow.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/physics/physics.h"

namespace game {

using namespace platform;

namespace {

// The ground under a world point: its height and upward normal. Without a
// terrain the owner's own feet are the ground.
struct Ground {
  float height;
  Vector3 normal;
};

Ground GroundAt(Vector3 p) {
  if (Terrain* t = Terrain::active()) {
    const Vector3 local = p - t->GetPosition();
    Vector3 n = t->terrainData ? t->terrainData->GetInterpolatedNormal(local.x, local.z) : vec3::up;
    if (glm::length(n) < 1e-4f) n = vec3::up;
    const bool drawn =
        ContactShadow::groundHeight && t->terrainData && ContactShadow::groundTerrain.lock() == t->terrainData;
    return {drawn ? ContactShadow::groundHeight(p.x, p.z) : t->SampleHeight(p), glm::normalize(n)};
  }
  return {p.y, vec3::up};
}

}  // namespace

MeshData ContactShadow::BlobData(int segments, float strength) {
  // A centre, a ring at 55% of the radius still fairly dark and a clear rim: the
  // falloff of a soft shadow without a texture lookup per pixel.
  MeshData m;
  m.name = "ContactShadow";
  const Color dark(0, 0, 0, strength), mid(0, 0, 0, strength * 0.7f), clear(0, 0, 0, 0);
  m.positions.push_back({0, 0, 0});
  m.colors.push_back(dark);
  for (int ring = 0; ring < 2; ++ring) {
    const float r = ring == 0 ? 0.55f : 1.0f;
    for (int i = 0; i < segments; ++i) {
      const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
      m.positions.push_back({r * std::sin(a), 0, r * std::cos(a)});
      m.colors.push_back(ring == 0 ? mid : clear);
    }
  }
  m.normals.assign(m.positions.size(), vec3::up);
  const auto n = static_cast<std::uint32_t>(segments);
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t a = 1 + i, b = 1 + (i + 1) % n;
    m.indices.insert(m.indices.end(), {0, a, b});
    const std::uint32_t c = 1 + n + i, d = 1 + n + (i + 1) % n;
    m.indices.insert(m.indices.end(), {a, c, d, a, d, b});
  }
  return m;
}

const MeshPtr& ContactShadow::BlobMesh() {
  static auto* mesh = new MeshPtr(Mesh::Create(BlobData(14, 0.6f)));
  return *mesh;
}

const MaterialPtr& ContactShadow::BlobMaterial() {
  static auto* material = [] {
    auto* m = new MaterialPtr(Material::Create("Transparent", "content.shadow"));
    // Straight after the opaque ground, before water and glows, so those draw over it.
    (*m)->renderQueue = RenderQueue::Transparent - 400;
    return m;
  }();
  return *material;
}

ContactShadow* ContactShadow::AddTo(GameObject& owner, bool follow) {
  if (auto* s = owner.GetComponent<ContactShadow>()) return s;
  auto* s = owner.AddComponent<ContactShadow>();
  s->follow = follow;
  return s;
}

void ContactShadow::Start() {
  for (MeshRenderer* r : gameObject()->GetComponentsInChildren<MeshRenderer>(true)) parts_.emplace_back(r->transform());
  GameObject* go = GameObject::Create("ContactShadow", transform());
  go->layer = gameObject()->layer;
  go->AddComponent<MeshRenderer>(BlobMesh(), BlobMaterial());
  blob_ = Ref<Transform>(go->transform());
  Place();
}

void ContactShadow::LateUpdate() {
  if (follow || !placed_) Place();
}

void ContactShadow::Place() {
  Transform* blob = blob_.get();
  if (!blob) return;
  Transform* self = transform();
  // The parts' boxes in the owner's own space: x across, z along, y up.
  const Matrix4x4 toOwner = self->worldToLocalMatrix();
  Vector3 lo(1e9f), hi(-1e9f);
  for (const Ref<Transform>& ref : parts_) {
    Transform* part = ref.get();
    if (!part) continue;
    auto* r = part->gameObject()->GetComponent<MeshRenderer>();
    if (!r || !r->mesh || !r->gameObject()->activeInHierarchy()) continue;
    const BoundingBox b = MeshRenderer::TransformBounds(r->mesh->bounds(), toOwner * part->localToWorldMatrix());
    lo = glm::min(lo, b.min());
    hi = glm::max(hi, b.max());
  }
  if (lo.x > hi.x) {
    blob->gameObject()->SetActive(false);
    return;
  }
  const Vector3 centre = self->TransformPoint({(lo.x + hi.x) * 0.5f, lo.y, (lo.z + hi.z) * 0.5f});
  const Ground g = GroundAt(centre);
  // Fade with the owner's height above the ground: a walker's origin is at its
  // feet, a flyer's at its middle.
  const float above = self->position().y - g.height;
  const float k = 1.0f - std::clamp((above - fadeFrom) / std::max(fadeTo - fadeFrom, 1e-3f), 0.0f, 1.0f);
  if (k <= 0.01f) {
    blob->gameObject()->SetActive(false);
    return;
  }
  blob->gameObject()->SetActive(true);
  // On the ground as drawn, lifted a hair so the depth test keeps it above it.
  blob->SetPosition({centre.x, g.height + 0.02f, centre.z});
  Vector3 along = self->forward();
  along -= g.normal * glm::dot(along, g.normal);
  if (glm::length(along) < 1e-4f) along = glm::cross(self->right(), g.normal);
  blob->SetRotation(LookRotation(glm::normalize(along), g.normal));
  const Vector3 scale = self->lossyScale();
  const float across = ((hi.x - lo.x) * 0.5f + margin) * k, length = ((hi.z - lo.z) * 0.5f + margin) * k;
  blob->localScale = {across / std::max(std::abs(scale.x), 1e-4f), 1.0f, length / std::max(std::abs(scale.z), 1e-4f)};
  placed_ = true;
}

}  // namespace game
