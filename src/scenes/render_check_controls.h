#pragma once
// What the "RenderCheck" scene is made of besides its terrain and meshes: night
// vision on the main camera, the day and night environment, looking around by
// hand, and the HUD with its label and button. Each is what a render test or a
// person looking at the renderer switches.
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/math.h"
#include "platform/core/time.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"

namespace game::render_check {

inline constexpr float kCheckFogDensity = 0.006f;
inline const platform::Color kCheckDayFog{0.70f, 0.78f, 0.86f, 1};
inline const platform::Color kCheckNightFog{0.035f, 0.04f, 0.06f, 1};

// Only the RenderCheck files include this header.
using namespace platform;

// The night-vision image effect, as the scenes' effect does it: the shader's
// "lum" from the green of `luminence`, "noiseFactor", and "time" each frame.
class CheckNightVision : public Behaviour {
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
class CheckEnvironment : public Behaviour {
 public:
  MaterialPtr daySky, nightSky;
  Ref<GameObject> sun;
  bool night = false;

  void Apply() {
    RenderSettings::skybox = night ? nightSky : daySky;
    RenderSettings::ambientLight = night ? Color(0.074f, 0.073f, 0.073f, 1) : Color(0.64f, 0.665f, 0.687f, 1);
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::ExponentialSquared;
    RenderSettings::fogDensity = kCheckFogDensity;
    RenderSettings::fogColor = night ? kCheckNightFog : kCheckDayFog;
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
class CheckLook : public Behaviour {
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
      if (auto* nv = GetComponent<CheckNightVision>()) nv->SetEnabled(!nv->enabled());
  }
};

class CheckHud : public Behaviour {
 public:
  Ref<CheckEnvironment> environment;
  GUIStyle title{"rendercheck.title"}, button{"rendercheck.button"};
  AudioClipPtr click;

  void Awake() override;
  void OnGUI() override;
};

// The compass rose the HUD shows as a screen picture.
TexturePtr CompassTexture();

}  // namespace game::render_check
