#pragma once
// A picture on the screen (a fire button, a loading image, a menu button made
// of a picture). It reports the pointer to the behaviours on its object:
// OnPointerEnter when the pointer comes over it, OnPointerExit when it leaves,
// OnPointerDown when the pointer goes down on it. Where pictures overlap, the
// one made last is on top and alone gets the pointer.
#include "platform/core/texture.h"
#include "platform/gui/screen_element.h"

namespace platform {

class ScreenPicture : public ScreenElement {
 public:
  ScreenPicture() = default;
  ScreenPicture(TexturePtr tex, Rect rect) : texture(std::move(tex)) { pixelRect = rect; }

  TexturePtr texture;            // nothing is drawn without one; the hit area stays
  Color color = Color::white();  // tint
  // A picture that is a button: keys and pads may focus it, and Enter or A then
  // calls OnSubmit on the behaviours of its object...
  bool focusable = false;
  // ...and Escape or B do the same for the last such picture marked so.
  bool backAction = false;
  // The focus starts here when its panel or screen comes up (a question's
  // safe answer), rather than on the first button drawn.
  bool firstFocus = false;

  // Whether a point lies on the picture. The point is in screen pixels with the
  // origin at the LOWER left, as Touch::position and Input::mousePosition are.
  // A disabled picture, or one on an inactive object, is never hit.
  bool HitTest(Vector2 screenPoint) const;
  bool HitTest(Vector3 screenPoint) const { return HitTest(Vector2(screenPoint.x, screenPoint.y)); }

  void Record(DrawRecord& record) const override;
};

}  // namespace platform
