#include "player/picture_fire_zoom_button.h"

#include "platform/input/input.h"
#include "player/rifle_holder.h"

namespace game {

using platform::TouchPhase;

void Buttons::Start() { action = GetComponent<GunHanddle>(); }

void Buttons::Show(int image) {
  platform::ScreenPicture* picture = btn_GUITexture.get();
  if (!picture || image >= static_cast<int>(btn_Textures.size())) return;
  picture->texture = btn_Textures[static_cast<std::size_t>(image)];
}

void Buttons::Update() {
  platform::ScreenPicture* picture = btn_GUITexture.get();
  for (const platform::Touch& t : platform::Input::touches()) {
    const bool on = picture && picture->HitTest(t.position);
    if (t.phase == TouchPhase::Ended) Show(0);
    if (t.phase == TouchPhase::Began && on) Show(1);
    if (!on) continue;
    GunHanddle* holder = action.get();
    if (!holder) continue;
    if (btn_Name == "Fire") platform::SendMessage(holder->gameObject(), "Shoot");
    if (btn_Name == "Zoom") platform::SendMessage(holder->gameObject(), "Zoom");
  }
}

}  // namespace game
