#include "player/camera_preset_key.h"

#include "platform/input/input.h"
#include "player/action_camera.h"
#include "player/ballistics.h"

namespace game {

using namespace platform;

void HowTo::OnGUI() {
  AS_ActionCamera* camera = AS_ActionCamera::Find();
  if (!camera || !Input::GetKeyDown(KeyCode::F)) return;
  camera->PresetIndex =
      ballistics::NextPresetIndex(camera->PresetIndex, static_cast<int>(camera->ActionPresets.size()));
}

}  // namespace game
