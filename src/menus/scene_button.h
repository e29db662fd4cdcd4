#pragma once
// A button made of a scene object: a screen picture that fires `onClick` when
// the pointer goes down on it and comes up still over it, like the GUI's
// buttons. It shows `hoverTexture` while the pointer is over it and
// `pressedTexture` while held, and clicks with `clickSound` when effects are on.
// The menus built from scene objects bind their handlers here; the object's
// name is the button's name (scenario scripts press it by that name). Keys and
// pads may focus it and press it (Enter or A) like a click.
#include <functional>

#include "platform/audio/audio.h"
#include "platform/gui/gui.h"

namespace game {

class SceneButton : public platform::Behaviour {
 public:
  std::function<void()> onClick;
  platform::TexturePtr normalTexture, hoverTexture, pressedTexture;
  platform::AudioClipPtr clickSound;  // played through the object's audio source

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnSubmit() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerDown() override;
  void OnDisable() override;

 private:
  void Show(const platform::TexturePtr& texture);
  void Click();
  bool armed_ = false;
  bool over_ = false;
};

}  // namespace game
