#include "content/landscape_setup.h"

#include <map>

#include "content/contact_shadow.h"
#include "platform/core/transform.h"
#include "platform/render/render.h"
#include "content/creature_spawner.h"
#include "content/ground_detail.h"

namespace game {

using namespace platform;

namespace {

// The drawn ground in 8 x 8 tiles: finer costs draw calls, coarser leaves most
// of the ground behind the player still sent to the renderer.
constexpr int kTerrainTiles = 8;

struct LandscapeMeshes {
  std::shared_ptr<const Landscape> land;  // kept alive: it is the key
  std::vector<MeshPtr> terrain;
  MeshPtr water;
  std::vector<MeshPtr> vegetation, shadows;
};

const LandscapeMeshes& MeshesOf(const std::shared_ptr<const Landscape>& land) {
  static std::map<const Landscape*, LandscapeMeshes> cache;
  auto it = cache.find(land.get());
  if (it != cache.end()) return it->second;
  LandscapeMeshes m;
  m.land = land;
  for (MeshData& tile : SplitTerrainMesh(land->terrain, kTerrainTiles))
    m.terrain.push_back(Mesh::Create(std::move(tile)));
  if (land->hasWater) m.water = Mesh::Create(land->water);
  for (const MeshData& v : land->vegetation) m.vegetation.push_back(Mesh::Create(v));
  for (const MeshData& v : land->shadows) m.shadows.push_back(Mesh::Create(v));
  return cache.emplace(land.get(), std::move(m)).first->second;
}

// A terrain with no shader: the renderer skips it, and our coloured mesh is drawn instead.
const MaterialPtr& HiddenTerrainMaterial() {
  static MaterialPtr m = [] {
    auto mat = std::make_shared<Material>();
    mat->name = "content.terrain.hidden";
    return mat;
  }();
  return m;
}

}  // namespace

LandscapeObjects BuildLandscapeObjects(const std::shared_ptr<const Landscape>& land, Transform* parent) {
  LandscapeObjects out;
  if (!land) return out;
  const LandscapeMeshes& meshes = MeshesOf(land);
  out.root = GameObject::Create("Landscape", parent);

  const Heightmap& map = land->heightmap;
  auto data = TerrainData::Create(map.resolution, map.size, map.size);
  data->heights = map.heights;
  data->version++;
  const float half = map.size * 0.5f;
  out.terrain = Terrain::CreateTerrainObject("Terrain", data, {-half, 0, -half});
  out.terrain->gameObject()->transform()->SetParent(out.root->transform());
  out.terrain->gameObject()->AddComponent<TerrainRenderer>()->material = HiddenTerrainMaterial();
  // Blobs under the creatures lie on the drawn mesh, not on the coarser-or-finer heights.
  ContactShadow::groundTerrain = data;
  ContactShadow::groundHeight = [land](float x, float z) { return TerrainMeshHeight(land->terrain, x, z); };

  GameObject* ground = GameObject::Create("TerrainMesh", out.root->transform());
  auto* detail = ground->AddComponent<GroundDetail>();
  detail->grained = ContentMaterial("Terrain");
  detail->plain = ContentMaterial("TerrainPlain");
  for (const MeshPtr& tile : meshes.terrain) {
    GameObject* piece = GameObject::Create("TerrainTile", ground->transform());
    detail->tiles.emplace_back(piece->AddComponent<MeshRenderer>(tile, detail->grained));
  }
  for (const MeshPtr& v : meshes.vegetation) {
    GameObject* chunk = GameObject::Create("Vegetation", out.root->transform());
    chunk->AddComponent<MeshRenderer>(v, ContentMaterial(""));
  }
  for (const MeshPtr& v : meshes.shadows) {
    GameObject* chunk = GameObject::Create("PlantShadows", out.root->transform());
    chunk->AddComponent<MeshRenderer>(v, ContactShadow::BlobMaterial());
  }
  if (meshes.water) {
    GameObject* water = GameObject::Create("Water", out.root->transform());
    water->AddComponent<MeshRenderer>(meshes.water, ContentMaterial("Water"));
  }
  // Trunks and boulders round the hunting ground stop bullets; the far ones never meet one.
  GameObject* solids = GameObject::Create("PlantColliders", out.root->transform());
  for (const PlantPlacement& p : land->plants) {
    float r = PlantTrunkRadius(p.kind) * p.scale;
    if (r <= 0 || glm::length(p.position - land->playCenter) > land->playRadius * 2.2f) continue;
    GameObject* go = GameObject::Create(PlantName(p.kind), solids->transform());
    go->transform()->SetPosition(p.position);
    if (p.kind == PlantKind::Rock) {
      auto* s = go->AddComponent<SphereCollider>();
      s->radius = r;
    } else {
      auto* c = go->AddComponent<CapsuleCollider>();
      c->radius = r;
      c->height = 7.0f * p.scale;
      c->center = {0, c->height * 0.5f, 0};
    }
  }
  out.shootingSpot = GameObject::Create("ShootingSpot", out.root->transform());
  out.shootingSpot->transform()->SetPosition(land->shootingSpot);
  out.shootingSpot->transform()->SetRotation(LookRotation(land->playCenter - land->shootingSpot));
  out.playCenter = GameObject::Create("PlayCenter", out.root->transform());
  out.playCenter->transform()->SetPosition(land->playCenter);
  return out;
}

MaterialPtr SkyMaterial(const SkyPreset& p) {
  static std::map<std::string, MaterialPtr> made;
  auto it = made.find(p.name);
  if (it != made.end()) return it->second;
  MaterialPtr m = Material::Create("Skybox", "content.sky." + p.name);
  m->SetColor("_SkyColor", p.zenith);
  m->SetColor("_HorizonColor", p.horizon);
  m->SetColor("_GroundColor", p.ground);
  m->SetColor("_SunColor", p.sun ? p.sunColor : Color(0, 0, 0));
  m->SetFloat("_SunSize", p.sun ? 0.0015f : 0.0f);
  m->SetColor("_MoonColor", p.moon ? p.sunColor : Color(0, 0, 0));
  const Vector3 moon = MoonDirection();
  m->SetVector("_MoonDirection", {moon.x, moon.y, moon.z, 0});
  m->SetFloat("_MoonSize", p.moon ? 0.0004f : 0.0f);
  m->SetFloat("_Stars", p.stars ? 1.0f : 0.0f);
  made.emplace(p.name, m);
  return m;
}

SkyLights CreateSkyLights(const SkyPreset& preset) {
  SkyLights l;
  l.main = GameObject::Create("Main Light")->AddComponent<Light>();
  l.fill = GameObject::Create("Fill Light")->AddComponent<Light>();
  ApplySky(preset, l);
  return l;
}

void ApplySky(const SkyPreset& p, const SkyLights& lights) {
  RenderSettings::skybox = SkyMaterial(p);
  RenderSettings::ambientLight = p.ambient;
  RenderSettings::fog = p.fog;
  RenderSettings::fogMode = FogMode::ExponentialSquared;
  RenderSettings::fogColor = p.fogColor;
  RenderSettings::fogDensity = p.fogDensity;
  if (Light* m = lights.main) {
    m->transform()->SetRotation(LookRotation(p.lightDirection));
    m->color = p.lightColor;
    m->intensity = p.lightIntensity;
    m->gameObject()->SetActive(p.mainLightOn);
    RenderSettings::sun = p.mainLightOn ? Ref<Light>(m) : Ref<Light>();
  }
  if (Light* f = lights.fill) {
    // From the moon's side of the sky at night; by day a faint sky light from above.
    f->transform()->SetRotation(LookRotation(-MoonDirection() - Vector3(0, 0.4f, 0)));
    f->color = p.fillColor;
    f->intensity = p.fillIntensity;
    f->gameObject()->SetActive(p.fillIntensity > 0);
  }
}

}  // namespace game
