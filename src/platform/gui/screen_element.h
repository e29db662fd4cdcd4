#pragma once
// The common part of the screen-space elements (pictures and texts): where
// they sit on the screen and the list the GUI pass draws them from, in
// creation order, before any OnGUI.
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/gui/canvas.h"

namespace platform {

struct DrawRecord;

class ScreenElement : public Behaviour {
 public:
  ~ScreenElement() override;

  // Where the element sits: screen pixels with the origin at the top left; or,
  // with `canvas` set, units of a canvas of that size laid over the whole
  // screen (so the element scales with the screen like the GUI screens do).
  Rect pixelRect;
  std::optional<Vector2> canvas;
  // On a screen of another shape than the canvas: the edge the element keeps
  // to (centred by default), or, with `canvasCover`, the canvas scaled to
  // cover the whole screen (for backgrounds).
  CanvasAnchor canvasAnchor = kAnchorCentre;
  bool canvasCover = false;

  // The element's rect in screen pixels, top-left origin.
  Rect GetScreenRect() const;

  // Engine side: every element that is awake, in creation order.
  static std::vector<ScreenElement*> All();
  // Adds this element's item to the pass being recorded.
  virtual void Record(DrawRecord& record) const = 0;

 protected:
  void EngineAwake() override;
  void EngineDestroy() override;

 private:
  bool listed_ = false;
};

}  // namespace platform
