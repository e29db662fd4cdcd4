/*
 * Awake clears the shared flag and hides the picture; Update then polls the flag and enables the
 * picture once something has set it.
 */
#include "menus/loading_image.h"

#include "platform/core/game_object.h"
#include "platform/gui/gui.h"

namespace game {

void LoadingImage::Awake() {
  loadingstart = false;
  if (auto* picture = GetComponent<platform::ScreenPicture>()) picture->SetEnabled(false);
}

void LoadingImage::Update() {
  if (!loadingstart) return;
  if (auto* picture = GetComponent<platform::ScreenPicture>()) picture->SetEnabled(true);
}

}  // namespace game
