#include "scenes/night_goggles.h"

#include "effects/night_vision.h"
#include "mission/night_level_setup.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "content/creature_spawner.h"
#include "content/ui/ui_art.h"

namespace game {

using namespace platform;

namespace {

NightVision* Fit(const char* cameraName) {
  GameObject* cam = GameObject::Find(cameraName);
  if (!cam) {
    Debug::LogError("scene", std::string("no ") + cameraName + " for the night-vision goggles");
    return nullptr;
  }
  auto* nv = cam->AddComponent<NightVision>();
  // Bright enough to pick a grey wolf off a dark forest floor.
  nv->luminence = Color(0.2f, 0.7f, 0.2f, 1);
  nv->SetEnabled(false);
  return nv;
}

}  // namespace

void FitNightGoggles(NightLevelSetup& setup) {
  setup.nightvision = Fit("Main Camera");
  // The action camera's object stays active; only its camera waits for a shot.
  setup.nightvision1 = Fit("ActionCamera");
  setup.brightened = {ContentMaterial("Creature")};
  setup.nightstyle = MakeButtonStyle("level.nightvision", 112, 112, "NV", ButtonTone::Secondary);
  // The label's rect reaches under the button: its words sit at the bottom, below it.
  setup.textstyle =
      MakeTextStyle("level.nightlabel", 18, Color(0.75f, 1.0f, 0.7f, 1), TextAnchor::LowerCenter, true, true);
}

}  // namespace game
