#pragma once
// A paged level chooser that opens levels by their place in the build list
// (levels 1 to 8 are build indices 1 to 8), four to a page. Levels up to the
// last one reached ("LastLevel") are open.
#include <vector>

#include "platform/gui/gui.h"

namespace game {

class levelselect : public platform::Behaviour {
 public:
  float originalWidth = 1024, originalHeight = 768;
  platform::Vector3 scale{1, 1, 1};
  int levels = 1;
  platform::TexturePtr bg;
  std::vector<platform::TexturePtr> level;  // pictures of levels 1..8
  platform::TexturePtr locked;
  platform::GUIStyle SelectLevelStyle, homestyle, NextButton;
  int no = 1;

  void Start() override;
  void Update() override;
  void OnGUI() override;
};

}  // namespace game
