#include "mission/night_level_setup.h"

#include <cstring>

#include "content/sky_presets.h"
#include "mission/mission_controller.h"
#include "platform/gui/gui.h"
#include "platform/store/prefs.h"

namespace game {

using namespace platform;

namespace {

const Color kNightAmbient{0.074f, 0.073f, 0.073f, 1};
const Color kDayAmbient{0.64f, 0.665f, 0.687f, 1};

}  // namespace

// A scene with no main light still gets its sky and ambient colour.
void NightLevelSetup::ApplyNight(const MaterialPtr& sky, bool fogOff) {
  RenderSettings::skybox = sky;
  RenderSettings::ambientLight = kNightAmbient;
  if (GameObject* light = mainlight.get()) light->SetActive(false);
  if (fogOff) RenderSettings::fog = false;
}

void NightLevelSetup::ApplyDay(const MaterialPtr& sky) {
  RenderSettings::skybox = sky;
  RenderSettings::ambientLight = kDayAmbient;
  if (GameObject* light = mainlight.get()) light->SetActive(true);
  RenderSettings::fog = true;
  if (daySky.empty()) return;
  const SkyPreset& preset = GetSkyPreset(daySky);
  RenderSettings::fogColor = preset.fogColor;
  RenderSettings::fogDensity = preset.fogDensity;
  if (GameObject* go = mainlight.get()) {
    if (auto* sun = go->GetComponent<Light>()) {
      sun->transform()->SetRotation(LookRotation(preset.lightDirection));
      sun->color = preset.lightColor;
      sun->intensity = preset.lightIntensity;
      RenderSettings::sun = Ref<Light>(sun);
    }
  }
}

void NightLevelSetup::OnGUI() {
  scale = {CanvasScale(originalWidth, originalHeight), CanvasScale(originalWidth, originalHeight), 1};
  const Matrix4x4 saved = GUI::matrix;
  GUI::matrix = CanvasMatrix(originalWidth, originalHeight);
  if (!GUI_Controller::gameover) {
    for (const auto& group : NightKeys()) {
      for (const char* key : group) {
        if (Prefs::GetInt(key) != 1) continue;
        DrawControl(key);
        break;  // the rest of the group is skipped
      }
    }
  }
  GUI::matrix = saved;
}

void NightLevelSetup::DrawControl(const char* key) {
  const float W = originalWidth;
  if (!nightmode) GUI::Label({W - 160, 300, 150, 100}, kLabel, textstyle);
  const bool tall = std::strcmp(key, "Boarlevel6") == 0;
  const Rect button = tall ? Rect{W - 150, 240, 116, 155} : Rect{W - 150, 240, 112, 112};
  if (!GUI::Button(button, "", nightstyle)) return;
  nightmode = !nightmode;
  if (Behaviour* b = nightvision.get()) b->SetEnabled(nightmode);
  if (Behaviour* b = nightvision1.get()) b->SetEnabled(nightmode);
  Brighten(nightmode);
}

void NightLevelSetup::Brighten(bool on) {
  const float g = on ? goggleGain : 1.0f;
  for (const MaterialPtr& m : brightened)
    if (m) m->SetColor(Color(g, g, g, 1));
}

}  // namespace game
