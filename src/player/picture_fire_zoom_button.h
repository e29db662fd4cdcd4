#pragma once
// A second fire or zoom control made of a screen picture: a finger on it sends
// "Shoot" or "Zoom" by name to the rifle holder's object every frame it rests
// there. It does not look at the mission state, and a zoom press from here
// does not step the zoom further.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/gui/gui.h"
#include "platform/render/render.h"

namespace game {

class GunHanddle;

class Buttons : public platform::Behaviour {
 public:
  std::vector<platform::TexturePtr> btn_Textures;  // released [0], pressed [1]
  platform::Ref<platform::ScreenPicture> btn_GUITexture;
  std::string btn_Name;              // "Fire" or "Zoom"
  platform::Ref<GunHanddle> action;  // the holder on the own object, taken at start

  void Start() override;
  void Update() override;

 private:
  void Show(int image);
};

}  // namespace game
