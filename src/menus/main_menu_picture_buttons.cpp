#include "menus/main_menu_picture_buttons.h"

#include "menus/loading_image.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/services/services.h"
#include "platform/store/prefs.h"
#include "progress/progress_keys.h"
#include "progress/progress_rules.h"

namespace game {

void TextureButton::Show(const platform::TexturePtr& texture) {
  if (auto* picture = GetComponent<platform::ScreenPicture>()) picture->texture = texture;
}

void TextureButton::Start() {
  Show(normalTexture);
  if (auto* picture = GetComponent<platform::ScreenPicture>()) picture->focusable = true;
}
void TextureButton::OnPointerEnter() { Show(hoverTexture); }
void TextureButton::OnPointerExit() { Show(normalTexture); }

void TextureButton::OnPointerDown() {
  if (btnClick && progress::EffectsOn())
    if (auto* source = GetComponent<platform::AudioSource>()) source->PlayOneShot(btnClick);
  Pressed();
}

void PlayButton::Awake() {
  platform::Prefs::SetInt(keys::FX, 1);
  platform::Time::timeScale = 1;
}

void PlayButton::Pressed() {
  LoadingImage::loadingstart = true;
  platform::SceneManager::LoadScene("AnimalSelection");
}

void WeaponButton::Pressed() {
  LoadingImage::loadingstart = true;
  platform::SceneManager::LoadScene("GunSelection");
}

}  // namespace game
