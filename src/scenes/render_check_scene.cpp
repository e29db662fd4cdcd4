// "RenderCheck" (build index 18): a scene for looking at what the renderer draws,
// by hand (scripts/play --scene RenderCheck) and in the render tests. It holds a
// terrain under fog, lit meshes, a day and a night sky (N toggles), a GUI label
// and button, a screen picture, 3D text, a second camera that draws the rifle
// layer over the world, and night vision on the main camera (V toggles).
// Drag to look, the wheel zooms, W A S D walk. The content issue adds its models here.
//
// The render tests find things by name: "Main Camera", "RifleCamera", "FogNear"
// and "FogFar" (the same unlit red, 15 m and 165 m away), "Wall" with
// "OverlayMarker" behind it on the rifle layer, "Sign3D" (3D text), "Compass"
// (a screen picture), "Status" (screen text: "day" or "night") and the label "Gallery".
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
#include "scenes/content/content_rng.h"
#include "scenes/content/mesh_kit.h"
#include "scenes/render_reference.h"

namespace game {
namespace {

using namespace platform;

constexpr int kRifleLayer = 8;
constexpr float kFogDensity = 0.006f;
const Color kDayFog{0.70f, 0.78f, 0.86f, 1};
const Color kNightFog{0.035f, 0.04f, 0.06f, 1};

// The night-vision image effect, as the scenes' effect does it: the shader's
// "lum" from the green of `luminence`, "noiseFactor", and "time" each frame.
class GalleryNightVision : public Behaviour {
 public:
  Color luminence{0.2f, 0.7f, 0.2f, 1};
  float noiseFactor = 0.005f;
  MaterialPtr mat;

  void Start() override {
    mat = Material::Create("Image Effects/Night Vision");
    float g = luminence.g;
    mat->SetVector("lum", {g, g, g, g});
    mat->SetFloat("noiseFactor", noiseFactor);
  }
  bool HasRenderImage() const override { return true; }
  void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
    if (!mat) Start();
    mat->SetFloat("time", std::sin(static_cast<float>(Time::time) * Time::deltaTime));
    Graphics::Blit(source, destination, mat);
  }
};

// The environment of day and night, switched as the level scenes switch theirs.
class GalleryEnvironment : public Behaviour {
 public:
  MaterialPtr daySky, nightSky;
  Ref<GameObject> sun;
  bool night = false;

  void Apply() {
    RenderSettings::skybox = night ? nightSky : daySky;
    RenderSettings::ambientLight = night ? Color(0.074f, 0.073f, 0.073f, 1) : Color(0.64f, 0.665f, 0.687f, 1);
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::ExponentialSquared;
    RenderSettings::fogDensity = kFogDensity;
    RenderSettings::fogColor = night ? kNightFog : kDayFog;
    if (GameObject* s = sun.get()) s->SetActive(!night);
  }
  void Toggle() {
    night = !night;
    Apply();
  }
  Ref<ScreenText> status;
  void LateUpdate() override {
    if (ScreenText* t = status.get()) t->text = night ? "night" : "day";
  }
  void Update() override {
    if (Input::GetKeyDown(KeyCode::A + ('n' - 'a'))) Toggle();
  }
};

// Looking around by hand: drag to turn, the wheel zooms like the scope, W A S D walk.
class GalleryLook : public Behaviour {
 public:
  float yaw = 0, pitch = 4;
  Ref<Terrain> ground;
  Ref<GameObject> nightVision;

  void Update() override {
    Camera* cam = GetComponent<Camera>();
    // The press itself may come with the jump to where it is: only drags turn the view.
    if (Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0)) {
      yaw += Input::GetAxis("Mouse X") * 2.0f;
      pitch = Mathf::Clamp(pitch - Input::GetAxis("Mouse Y") * 2.0f, -60, 60);
    }
    if (cam) cam->fieldOfView = Mathf::Clamp(cam->fieldOfView - Input::GetAxis("Mouse ScrollWheel") * 40.0f, 8, 70);
    Vector3 move{0, 0, 0};
    if (Input::GetKey(KeyCode::A + ('w' - 'a'))) move.z += 1;
    if (Input::GetKey(KeyCode::A + ('s' - 'a'))) move.z -= 1;
    if (Input::GetKey(KeyCode::A + ('d' - 'a'))) move.x += 1;
    if (Input::GetKey(KeyCode::A)) move.x -= 1;
    Vector3 p = transform()->position() + Euler(0, yaw, 0) * move * (Time::unscaledDeltaTime * 8.0f);
    if (Terrain* t = ground.get()) p.y = t->SampleHeight(p) + 1.7f;
    transform()->SetPosition(p);
    transform()->SetRotation(Euler(pitch, yaw, 0));
    if (Input::GetKeyDown(KeyCode::A + ('v' - 'a')))
      if (auto* nv = GetComponent<GalleryNightVision>()) nv->SetEnabled(!nv->enabled());
  }
};

TexturePtr SolidTexture(std::string name, int w, int h, Color fill, Color border) {
  auto t = std::make_shared<Texture>(std::move(name), w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool edge = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
      t->SetPixel(x, y, edge ? border : fill);
    }
  t->MarkChanged();
  return t;
}

// A compass rose: a disc with a north needle, made in code.
TexturePtr CompassTexture() {
  const int n = 96;
  auto t = std::make_shared<Texture>("gallery.compass", n, n);
  const float c = (n - 1) * 0.5f;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float dx = x - c, dy = y - c, r = std::sqrt(dx * dx + dy * dy);
      Color col = Color::clear();
      if (r < c) col = Color(0.08f, 0.10f, 0.12f, 0.75f);
      if (r < c && r > c - 4) col = Color(0.9f, 0.9f, 0.85f, 1);
      // The needle: red to the north (up), white to the south.
      float w = 9.0f * (1.0f - std::abs(dy) / c);
      if (std::abs(dx) < w && r < c - 6) col = dy < 0 ? Color(0.9f, 0.15f, 0.1f, 1) : Color(0.92f, 0.92f, 0.9f, 1);
      t->SetPixel(x, y, col);
    }
  t->MarkChanged();
  return t;
}

AudioClipPtr ClickClip() {
  std::vector<float> s(2205);
  for (std::size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / 44100.0f;
    s[i] = std::sin(t * 2 * Mathf::PI * 1800.0f) * std::exp(-t * 120.0f) * 0.6f;
  }
  return AudioClip::Create("gallery.click", std::move(s), 44100);
}

class GalleryHud : public Behaviour {
 public:
  Ref<GalleryEnvironment> environment;
  GUIStyle title{"gallery.title"}, button{"gallery.button"};
  AudioClipPtr click;

  void Awake() override {
    title.fontSize = 26;
    title.bold = true;
    title.normal.textColor = Color::white();
    title.alignment = TextAnchor::MiddleLeft;
    button.normal.background = SolidTexture("gallery.button", 64, 32, Color(0.16f, 0.2f, 0.24f, 0.85f), Color(0.9f, 0.8f, 0.4f, 1));
    button.active.background = SolidTexture("gallery.button.down", 64, 32, Color(0.3f, 0.35f, 0.4f, 0.9f), Color(1, 0.9f, 0.5f, 1));
    button.normal.textColor = Color(1, 0.95f, 0.8f, 1);
    button.fontSize = 20;
    button.alignment = TextAnchor::MiddleCenter;
    click = ClickClip();
  }
  void OnGUI() override {
    const Matrix4x4 saved = GUI::matrix;
    GUI::matrix = CanvasMatrix(1024, 768);
    GUI::Label({24, 14, 300, 44}, "Gallery", title);
    GUIStyle hint = title;
    hint.fontSize = 16;
    hint.bold = false;
    GUI::Label({24, 52, 700, 28}, "N day / night   V night vision   drag look   wheel zoom   W A S D walk", hint);
    if (GUI::Button({1024 - 236, 18, 212, 56}, "Day / Night", button)) {
      if (auto* e = environment.get()) e->Toggle();
      if (auto* a = GetComponent<AudioSource>()) a->PlayOneShot(click);
    }
    GUI::matrix = saved;
  }
};

std::shared_ptr<TerrainData> GalleryTerrain() {
  auto data = TerrainData::Create(129, 640, 640);
  for (int z = 0; z < data->resolution; ++z)
    for (int x = 0; x < data->resolution; ++x) {
      // Local metres, centred: rolling hills, flat where the viewer stands, mountains far off.
      float wx = x * data->cellWidth() - 320, wz = z * data->cellLength() - 320;
      float hills = 4.0f * std::sin(wx * 0.021f) * std::cos(wz * 0.017f) + 2.0f * std::sin(wx * 0.051f + wz * 0.037f);
      float r = std::sqrt(wx * wx + (wz + 40) * (wz + 40));
      float calm = Mathf::Clamp01((r - 30.0f) / 60.0f);
      float ridge = std::pow(Mathf::Clamp01((r - 190.0f) / 110.0f), 1.6f) * 70.0f * (0.7f + 0.3f * std::sin(wx * 0.03f));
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
  MeshData m = Merge({Cylinder(0.25f, 2.0f, 6, Color(0.36f, 0.25f, 0.16f)),
                      Transformed(Cone(1.8f, 3.2f, 7, leaf), {0, 1.6f, 0}),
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

void BuildGallery(Scene&) {
  Terrain* terrain = Terrain::CreateTerrainObject("Terrain", GalleryTerrain(), {-320, 0, -320});
  auto groundMat = Material::Create("Terrain", "gallery.terrain");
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
  auto* nv = camGo->AddComponent<GalleryNightVision>();
  nv->SetEnabled(false);
  auto* look = camGo->AddComponent<GalleryLook>();
  look->ground = terrain;

  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetRotation(Euler(42, 35, 0));
  auto* light = sun->AddComponent<Light>();
  light->color = Color(1.0f, 0.96f, 0.88f);
  light->intensity = 0.9f;

  auto* env = GameObject::Create("Environment")->AddComponent<GalleryEnvironment>();
  env->daySky = Material::Create("Skybox", "gallery.day");
  env->nightSky = Material::Create("Skybox", "gallery.night");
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
      ->transform()->SetRotation(Euler(0, 30, 0));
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
  GameObject* hudGo = GameObject::Create("GalleryHud");
  hudGo->AddComponent<AudioSource>();
  hudGo->AddComponent<GalleryHud>()->environment = env;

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

void BuildGalleryScene(Scene& scene) {
  if (WantsRenderReference()) BuildRenderReference(scene);
  else BuildGallery(scene);
}

void RegisterRenderCheckScene() { RegisterScene("RenderCheck", BuildGalleryScene); }

}  // namespace game
