#pragma once
// Keyboard and gamepad focus over whatever a screen offers to press: the
// GUI's buttons and the screen pictures marked `focusable`. Private to the
// GUI module, which feeds it each frame; screens need nothing of it.
//
//   - Arrows, the d-pad or the left stick move the focus to the nearest
//     target that way; Enter or A presses the focused one; Escape or B
//     presses the screen's back target (the last one drawn whose style or
//     picture says `backAction`), focused or not.
//   - The focus shows once one of those is used, on the first target in draw
//     order (or the one marked `first`) if none is focused yet, and goes the moment the pointer or a
//     finger goes down or the mouse moves, so touch and mouse play exactly as
//     they do without it. When the focused target goes, a shown focus moves
//     on by itself: to the first target that has just come (a new screen, a
//     panel that opened, the screen a closed panel covered), else to the one
//     nearest to where it was. Among those that came, one marked `first` (a
//     question's safe answer) takes it.
//   - A target is offered only when nothing drawn after it (a picture or a
//     texture) covers its centre: a question panel's shade keeps the focus
//     in the panel.
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/gui/draw_record.h"
#include "platform/gui/screen_picture.h"

namespace platform {

struct FocusTarget {
  Rect rect;                   // screen pixels, top-left origin
  int drawIndex = 0;           // the item's place in the pass's record
  std::string identity;        // a button's style or picture identity; empty for a picture
  Ref<ScreenPicture> picture;  // a picture target
  bool back = false;           // Escape or B presses it
  bool first = false;          // the focus starts here when its panel comes up
};

// What this frame's keys and pad ask of the focus.
struct FocusInput {
  int dx = 0, dy = 0;        // a step: -1, 0 or 1 (right and down positive)
  bool submit = false;       // Enter, keypad Enter or A went down
  bool back = false;         // Escape or B went down
  bool pointerUsed = false;  // the pointer went down or moved, or a finger touched
};

class GUIFocus {
 public:
  // Turns the keys, the pad and the pointer of this frame into a FocusInput.
  // The left stick steps once as it leaves the centre and again every
  // kStickRepeat seconds of real time while it is held out.
  FocusInput ReadInput(float realDeltaTime);

  // Called at the start of a frame with the input and the targets of the last
  // pass; works out the focus and what gets pressed this frame.
  void Begin(const FocusInput& input, const std::vector<FocusTarget>& lastTargets);

  // A button of this pass (its identity and screen bounds): whether the
  // focus or a back press presses it now, and whether it is focused.
  bool PressesButton(const std::string& identity, const Rect& bounds) const;
  bool IsFocusedButton(const std::string& identity, const Rect& bounds) const;
  // The picture to press this frame, if any (the module tells its behaviours).
  ScreenPicture* pictureToPress() const { return pressPicture_.get(); }

  // Offered targets of a finished pass: those not covered by a later item.
  static std::vector<FocusTarget> Uncovered(const std::vector<FocusTarget>& targets, const DrawRecord& record);
  // Adds the focus ring around the focused target to the finished pass.
  void DrawRing(DrawRecord& record, const std::vector<FocusTarget>& targets) const;

  bool visible() const { return visible_; }
  void Clear() { *this = GUIFocus{}; }

  static constexpr float kStickThreshold = 0.5f;
  static constexpr float kStickRepeat = 0.3f;

  // The index among `targets` of the best one to go to from `from` in the
  // direction (dx, dy), or -1 when nothing lies that way. Exposed for tests.
  // A target lies ahead when it is further that way than half its distance to
  // the side; with none ahead, the nearest one further that way at all.
  static int NextTarget(const Rect& from, int dx, int dy, const std::vector<FocusTarget>& targets);
  // The index of the target nearest to `from` (targets must not be empty).
  static int Nearest(const Rect& from, const std::vector<FocusTarget>& targets);

 private:
  int Resolve(const std::vector<FocusTarget>& targets) const;
  static bool SameTarget(const FocusTarget& a, const FocusTarget& b);

  bool visible_ = false;
  bool hasFocus_ = false;
  std::vector<FocusTarget> seen_;  // the targets offered last frame
  FocusTarget focused_;
  // The button to press in this pass.
  bool pressButton_ = false;
  std::string pressIdentity_;
  Rect pressRect_;
  Ref<ScreenPicture> pressPicture_;
  // Left stick stepping.
  int stickX_ = 0, stickY_ = 0;
  float stickHeld_ = 0;
  // The pointer's place last frame (lower-left origin).
  bool hadMouse_ = false;
  Vector2 lastMouse_{0, 0};
};

}  // namespace platform
