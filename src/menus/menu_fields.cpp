/*
 * Registers the addresses of two static flags under text names, so the registry refers to the live
 * variables themselves.
 */
#include "menus/menu_fields.h"

#include "menus/loading_image.h"
#include "menus/menu_script.h"
#include "platform/core/shared_state.h"

namespace game {

void RegisterMenuFields() {
  using platform::SharedState;
  SharedState::Register("MenuScript.gamestart", &MenuScript::gamestart);
  SharedState::Register("LoadingImage.loadingstart", &LoadingImage::loadingstart);
}

}  // namespace game
