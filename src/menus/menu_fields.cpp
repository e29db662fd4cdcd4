#include "menus/menu_fields.h"

#include <string>

#include "menus/loading_image.h"
#include "menus/main_menu_screen.h"
#include "menus/showcase_orbit_camera.h"
#include "platform/core/shared_state.h"

namespace game {

void RegisterMenuFields() {
  using platform::SharedState;
  SharedState::Register("MenuScript.gamestart", &MenuScript::gamestart);
  SharedState::Register("LoadingImage.loadingstart", &LoadingImage::loadingstart);
  SharedState::RegisterReadOnly("Cameramove_New.target", [] {
    auto* t = Cameramove_New::target.get();
    return t ? t->name : std::string();
  });
}

}  // namespace game
