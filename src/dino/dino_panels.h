#pragma once
// A screen of the dinosaur mode drawn while its object is active: the failure,
// completion and pause panels and the pause button. A backdrop, a title and
// labelled pictures, then its buttons; a press calls the button's handler
// (bound by the scene to the mission controller). Laid out on a 1024 x 768
// canvas; the panel's own lines of text are drawn in its pass, over its
// pictures (screen texts would lie beneath them). A button whose object is inactive is not drawn (the next button after
// the last mission).
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/gui/gui.h"

namespace game {

class PanelButtons : public platform::Behaviour {
 public:
  struct Picture {
    platform::Rect rect;
    platform::TexturePtr texture;
  };
  struct Label {
    platform::Rect rect;
    std::string text;
    platform::GUIStyle style;
  };
  struct Button {
    platform::Rect rect;
    platform::GUIStyle style;  // its picture says what it does; the caption stays empty
    std::function<void()> onPress;
    platform::Ref<platform::GameObject> shownBy;  // drawn only while this object is active (if set)
  };

  float originalWidth = 1024, originalHeight = 768;
  std::vector<Picture> pictures;  // drawn first, in order
  std::vector<Label> labels;      // then these
  std::vector<Button> buttons;

 protected:
  void OnGUI() override;
};

}  // namespace game
