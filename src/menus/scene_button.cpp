/*
 * Follows a press from pointer down to release and fires onClick if the touch ends on the picture.
 * armed_ marks a press that began here and over_ a pointer that is inside; the pointer handlers
 * keep them and pick the texture, while Update watches the touches for the release. OnSubmit skips
 * all this and clicks directly.
 */
#include "menus/scene_button.h"

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "progress/progress_rules.h"

namespace game {

using platform::TouchPhase;

void SceneButton::Awake() {
  if (auto* picture = GetComponent<platform::ScreenPicture>()) picture->focusable = true;
}

void SceneButton::Start() { Show(normalTexture); }

void SceneButton::Click() {
  if (clickSound && progress::EffectsOn())
    if (auto* source = GetComponent<platform::AudioSource>()) source->PlayOneShot(clickSound);
  if (onClick) onClick();
}

void SceneButton::OnSubmit() { Click(); }

void SceneButton::Show(const platform::TexturePtr& texture) {
  // A state without a picture of its own keeps the one already shown.
  if (!texture) return;
  if (auto* picture = GetComponent<platform::ScreenPicture>()) picture->texture = texture;
}

void SceneButton::OnPointerEnter() {
  over_ = true;
  // Leaving does not clear armed_, so a held pointer that slides off and back gets the pressed
  // look again.
  Show(armed_ && pressedTexture ? pressedTexture : hoverTexture ? hoverTexture : normalTexture);
}

void SceneButton::OnPointerExit() {
  over_ = false;
  Show(normalTexture);
}

void SceneButton::OnPointerDown() {
  armed_ = true;
  Show(pressedTexture ? pressedTexture : hoverTexture);
}

void SceneButton::OnDisable() {
  // Otherwise a button hidden while held would come back still armed.
  armed_ = over_ = false;
  Show(normalTexture);
}

void SceneButton::Update() {
  if (!armed_) return;
  auto* picture = GetComponent<platform::ScreenPicture>();
  for (const platform::Touch& t : platform::Input::touches()) {
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) continue;
    armed_ = false;
    Show(over_ && hoverTexture ? hoverTexture : normalTexture);
    // A release off the button, or a cancelled touch, is no click.
    if (t.phase != TouchPhase::Ended || !picture || !picture->HitTest(t.position)) return;
    Click();
    return;
  }
  // No touch is left to end, so the press is dropped without a click.
  if (platform::Input::touchCount() == 0) armed_ = false;
}

}  // namespace game
