// "RenderCheck": a scene for looking at what the renderer draws,
// by hand (scripts/play --scene RenderCheck) and in the render tests. It holds a
// terrain under fog, lit meshes, a day and a night sky (N toggles), a GUI label
// and button, a screen picture, 3D text, a second camera that draws the rifle
// layer over the world, and night vision on the main camera (V toggles).
// Drag to look, the wheel zooms, W A S D walk.
//
// The render tests find things by name: "Main Camera", "RifleCamera", "FogNear"
// and "FogFar" (the same unlit red, 15 m and 165 m away), "Wall" with
// "OverlayMarker" behind it on the rifle layer, "Sign3D" (3D text), "Compass"
// (a screen picture), "Status" (screen text: "day" or "night") and the label "RenderCheck".
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "platform/services/services.h"
#include "scenes/build_list.h"
#include "content/content_rng.h"
#include "content/mesh_kit.h"
#include "scenes/render_check_controls.h"
#include "scenes/render_reference.h"

namespace game {
namespace {

using namespace platform;
using namespace render_check;

constexpr int kRifleLayer = 8;

std::shared_ptr<TerrainData> CheckTerrain() {
  auto data = TerrainData::Create(129, 640, 640);
  for (int z = 0; z < data->resolution; ++z)
    for (int x = 0; x < data->resolution; ++x) {
      // Local metres, centred: rolling hills, flat where the viewer stands, mountains far off.
      float wx = x * data->cellWidth() - 320, wz = z * data->cellLength() - 320;
      float hills = 4.0f * std::sin(wx * 0.021f) * std::cos(wz * 0.017f) + 2.0f * std::sin(wx * 0.051f + wz * 0.037f);
      float r = std::sqrt(wx * wx + (wz + 40) * (wz + 40));
      float calm = Mathf::Clamp01((r - 30.0f) / 60.0f);
      float ridge =
          std::pow(Mathf::Clamp01((r - 190.0f) / 110.0f), 1.6f) * 70.0f * (0.7f + 0.3f * std::sin(wx * 0.03f));
      data->SetHeight(x, z, 6.0f + hills * calm + ridge);
    }
  data->version++;
  return data;
}

GameObject* Solid(const std::string& name, MeshData mesh, const MaterialPtr& mat, Vector3 pos, int layer = 0,
                  Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->layer = layer;
  if (parent) go->transform()->localPosition = pos;
  else go->transform()->SetPosition(pos);
  go->AddComponent<MeshRenderer>(Mesh::Create(std::move(mesh)), mat);
  return go;
}

MaterialPtr Lit(Color c, const char* shader = "Standard") {
  auto m = Material::Create(shader);
  m->SetColor(c);
  return m;
}

MeshData TreeMesh(ContentRng& rng) {
  Color leaf = Mix(Color(0.16f, 0.34f, 0.14f), Color(0.25f, 0.42f, 0.16f), rng.Value());
  MeshData m =
      Merge({Cylinder(0.25f, 2.0f, 6, Color(0.36f, 0.25f, 0.16f)), Transformed(Cone(1.8f, 3.2f, 7, leaf), {0, 1.6f, 0}),
             Transformed(Cone(1.3f, 2.6f, 7, Shade(leaf, 1.1f)), {0, 3.4f, 0})});
  FlatShade(m);
  return m;
}

// Extra copies of the forest for the render benchmark (RIDGELINE_GALLERY_TRIANGLES
// asks for a triangle count in view); the gallery itself never reads it otherwise.
int BenchTriangles() {
  const char* v = std::getenv("RIDGELINE_GALLERY_TRIANGLES");
  return v ? std::atoi(v) : 0;
}

void BuildCheckScene(Scene&) {
  Terrain* terrain = Terrain::CreateTerrainObject("Terrain", CheckTerrain(), {-320, 0, -320});
  auto groundMat = Material::Create("Terrain", "rendercheck.terrain");
  terrain->gameObject()->AddComponent<TerrainRenderer>()->material = groundMat;
  auto ground = [&](float x, float z) { return terrain->SampleHeight({x, 0, z}); };

  // The viewer, and the sun behind their right shoulder.
  const Vector3 eye{0, ground(0, -40) + 1.7f, -40};
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform()->SetPosition(eye);
  camGo->transform()->SetRotation(Euler(4, 0, 0));
  auto* cam = camGo->AddComponent<Camera>();
  cam->fieldOfView = 60;
  cam->farClipPlane = 1500;
  cam->cullingMask = ~(1u << kRifleLayer);
  camGo->AddComponent<AudioListener>();
  auto* nv = camGo->AddComponent<CheckNightVision>();
  nv->SetEnabled(false);
  auto* look = camGo->AddComponent<CheckLook>();
  look->ground = terrain;

  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetRotation(Euler(42, 35, 0));
  auto* light = sun->AddComponent<Light>();
  light->color = Color(1.0f, 0.96f, 0.88f);
  light->intensity = 0.9f;

  auto* env = GameObject::Create("Environment")->AddComponent<CheckEnvironment>();
  env->daySky = Material::Create("Skybox", "rendercheck.day");
  env->nightSky = Material::Create("Skybox", "rendercheck.night");
  env->nightSky->SetColor("_SkyColor", Color(0.01f, 0.015f, 0.04f));
  env->nightSky->SetColor("_HorizonColor", Color(0.05f, 0.06f, 0.09f));
  env->nightSky->SetColor("_GroundColor", Color(0.02f, 0.02f, 0.02f));
  env->nightSky->SetColor("_MoonColor", Color(0.85f, 0.85f, 0.8f));
  env->nightSky->SetVector("_MoonDirection", {-0.3f, 0.35f, 0.9f, 0});
  env->nightSky->SetFloat("_MoonSize", 0.0005f);
  env->nightSky->SetFloat("_Stars", 1.0f);
  env->sun = sun;
  env->Apply();

  // Lit meshes in the foreground.
  ContentRng rng(16);
  Solid("RedBox", primitives::Box({2, 2, 2}), Lit(Color(0.8f, 0.2f, 0.15f)), eye + Vector3(-5.5f, -0.7f, 12))
      ->transform()
      ->SetRotation(Euler(0, 30, 0));
  Solid("BlueSphere", primitives::Sphere(1.2f, 20, 12), Lit(Color(0.2f, 0.4f, 0.85f)), eye + Vector3(1.5f, -0.5f, 16));
  Solid("Pillar", Cylinder(0.6f, 5, 10, Color(0.75f, 0.72f, 0.65f)), Lit(Color::white()), eye + Vector3(-9, -1.7f, 24));
  auto treeMat = Lit(Color::white());
  for (int i = 0; i < 40; ++i) {
    float x = rng.Range(-80, 80), z = rng.Range(0, 120);
    if (std::abs(x) < 14 && z < 40) x += x < 0 ? -14 : 14;
    Solid("Tree", TreeMesh(rng), treeMat, {x, ground(x, z) - 0.1f, z});
  }
  // Two markers of the same unlit red, near and far, for the fog.
  auto red = Lit(Color(1, 0, 0), "Unlit");
  Solid("FogNear", primitives::Box({1.2f, 1.2f, 1.2f}), red, eye + Vector3(-4, 0.6f, 14));
  Solid("FogFar", primitives::Box({7, 7, 7}), red, eye + Vector3(35, 16, 160));

  // A wall, and behind it a marker on the rifle layer that only the second camera draws.
  Solid("Wall", primitives::Box({4, 3, 0.4f}), Lit(Color(0.55f, 0.55f, 0.58f)), eye + Vector3(7, 0, 12));
  auto magenta = Lit(Color(1, 0, 1), "Unlit");
  Solid("OverlayMarker", primitives::Sphere(0.7f, 16, 10), magenta, eye + Vector3(7, 0, 20), kRifleLayer);

  // The second camera draws the rifle layer over the world: it clears only depth.
  GameObject* rifleCamGo = GameObject::Create("RifleCamera", camGo->transform());
  auto* rifleCam = rifleCamGo->AddComponent<Camera>();
  rifleCam->depth = 1;
  rifleCam->clearFlags = CameraClearFlags::Depth;
  rifleCam->cullingMask = 1u << kRifleLayer;
  rifleCam->nearClipPlane = 0.05f;
  rifleCam->fieldOfView = 60;
  // A plain stand-in rifle on that layer, low on the right as a view model sits.
  auto gunMetal = Lit(Color(0.2f, 0.2f, 0.23f)), wood = Lit(Color(0.45f, 0.28f, 0.15f));
  GameObject* rifle = GameObject::Create("Rifle", camGo->transform());
  rifle->layer = kRifleLayer;
  rifle->transform()->localPosition = {0.19f, -0.19f, 0.36f};
  rifle->transform()->localRotation = Euler(-1, -3, 0);
  Solid("Stock", primitives::Box({0.045f, 0.07f, 0.32f}), wood, {0, -0.01f, -0.06f}, kRifleLayer, rifle->transform());
  Solid("Barrel", Transformed(Cylinder(0.009f, 0.55f, 8, Color::white()), {0, 0, 0}, Euler(90, 0, 0)), gunMetal,
        {0, 0.02f, 0.08f}, kRifleLayer, rifle->transform());
  Solid("Scope", Transformed(Cylinder(0.019f, 0.22f, 12, Color::white()), {0, 0, 0}, Euler(90, 0, 0)), gunMetal,
        {0, 0.068f, -0.02f}, kRifleLayer, rifle->transform());

  // Text standing in the world.
  GameObject* sign = GameObject::Create("Sign3D");
  sign->transform()->SetPosition(eye + Vector3(-5.5f, 1.6f, 12));
  auto* text3d = sign->AddComponent<Text3D>();
  text3d->text = "RIDGELINE";
  text3d->characterSize = 0.6f;
  text3d->color = Color(1, 0.85f, 0.3f);
  text3d->bold = true;

  // The screen: a picture in the corner, and the HUD's label and button.
  GameObject* compass = GameObject::Create("Compass");
  auto* pic = compass->AddComponent<ScreenPicture>();
  pic->texture = CompassTexture();
  pic->canvas = Vector2(1024, 768);
  pic->pixelRect = {20, 768 - 116, 96, 96};
  auto* status = GameObject::Create("Status")->AddComponent<ScreenText>();
  status->canvas = Vector2(1024, 768);
  status->pixelRect = {1024 - 220, 768 - 60, 200, 40};
  status->fontSize = 28;
  status->bold = true;
  status->alignment = TextAnchor::MiddleRight;
  status->color = Color(1, 1, 1, 1);
  env->status = status;
  GameObject* hudGo = GameObject::Create("RenderCheckHud");
  hudGo->AddComponent<AudioSource>();
  hudGo->AddComponent<CheckHud>()->environment = env;

  // The benchmark's forest: rows of trees beyond the foreground until the triangles asked for are there.
  if (int want = BenchTriangles(); want > 0) {
    MeshPtr tree = Mesh::Create(TreeMesh(rng));
    const int per = static_cast<int>(tree->triangleCount());
    const int count = want / std::max(1, per);
    for (int i = 0; i < count; ++i) {
      float x = -60 + static_cast<float>(i % 40) * 3.0f, z = 30 + static_cast<float>(i / 40) * 3.0f;
      GameObject* go = GameObject::Create("BenchTree");
      go->transform()->SetPosition({x, ground(x, z) - 0.1f, z});
      go->AddComponent<MeshRenderer>(tree, treeMat);
    }
  }
}

}  // namespace

void BuildRenderCheck(Scene& scene) {
  if (WantsRenderReference()) BuildRenderReference(scene);
  else BuildCheckScene(scene);
}

void RegisterRenderCheckScene() { RegisterScene("RenderCheck", BuildRenderCheck); }

}  // namespace game
