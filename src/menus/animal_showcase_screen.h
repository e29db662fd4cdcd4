#pragma once
// The animal selection screen: a frame over the 3D showcase, arrows to page
// through the six animals, Hunt to choose one and Back to the main menu. The
// showcase camera orbits the marker tagged with the index of the animal on show.
#include <string>

#include "platform/audio/audio.h"
#include "platform/gui/gui.h"

namespace game {

class AnimalSecletion : public platform::Behaviour {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;

  float originalWidth = 1024, originalHeight = 768;
  platform::Vector3 scale{1, 1, 1};
  ObjectRef stag, rabbit, wolf, boar, eagle, duck;
  int counter = 0;
  std::string counerstring = "0";
  platform::TexturePtr bg;
  platform::GUIStyle huntbtn, RightArrowStyle, LeftArrowStyle, backbutton;
  platform::AudioClipPtr btnClick;

  static constexpr double kHuntWait = 0.5;

  void Awake() override;
  void OnGUI() override;

 private:
  void Click();
  void ShowAnimal();
  platform::Routine waitforsound();
  bool hunting_ = false;
};

}  // namespace game
