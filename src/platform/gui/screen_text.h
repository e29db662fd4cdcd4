#pragma once
// A line (or block) of text on the screen, outside any GUI screen: a counter, a
// hint, a bonus. It sits in its element rect, aligned as asked.
#include <string>

#include "platform/gui/gui_style.h"
#include "platform/gui/screen_element.h"

namespace platform {

class ScreenText : public ScreenElement {
 public:
  std::string text;
  int fontSize = 0;  // pixels (canvas units with `canvas` set); 0 = the default size
  Color color = Color::white();
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;

  void Record(DrawRecord& record) const override;
};

}  // namespace platform
