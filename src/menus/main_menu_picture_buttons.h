#pragma once
// The main menu's five picture buttons: a screen picture that swaps to its
// hover picture under the pointer and clicks on a press. Play and Weapon also
// raise the loading picture and load their scene; Setting, More and Rate only
// click. The click follows "FX" like every other click of the game (nothing
// ever writes the switch these buttons were first wired to, so they would
// never have clicked).
#include "platform/audio/audio.h"
#include "platform/gui/gui.h"

namespace game {

class TextureButton : public platform::Behaviour {
 public:
  platform::TexturePtr normalTexture, hoverTexture;
  platform::AudioClipPtr btnClick;

  void Start() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerDown() override;
  void OnSubmit() override { OnPointerDown(); }  // keys and pads press it like the pointer

 protected:
  virtual void Pressed() {}
  void Show(const platform::TexturePtr& texture);
};

class PlayButton : public TextureButton {
 public:
  void Awake() override;

 protected:
  void Pressed() override;
};

class WeaponButton : public TextureButton {
 protected:
  void Pressed() override;
};

class SettingButton : public TextureButton {};
class MoreButton : public TextureButton {};
class RateButton : public TextureButton {};

}  // namespace game
