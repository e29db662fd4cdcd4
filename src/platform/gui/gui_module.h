#pragma once
// The engine module that runs the GUI pass: it turns this frame's input into
// the pointer the GUI and the screen pictures see, resets the matrix and colour
// before the OnGUI calls, records what they draw, and keeps the press state of
// the button being held from one pass to the next. Private to platform/; the
// runners and the test kit install it, the renderer reads LastDrawRecord().
#include <set>
#include <string>

#include "platform/core/engine_module.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/gui/draw_record.h"
#include "platform/gui/gui_focus.h"

namespace platform {

class ScreenPicture;

// The pointer as the GUI sees it this frame: the first touch while one is
// tracked (a held left mouse button is a touch too), else the mouse's hover.
struct GuiPointer {
  bool present = false;    // a position is known (a touch, or a mouse that moved)
  Vector2 position{0, 0};  // screen pixels, top-left origin
  bool down = false;       // went down this frame
  bool held = false;       // down and not yet released (true in the down frame)
  bool up = false;         // released this frame
  bool canceled = false;   // the touch was canceled this frame (no press)
  int fingerId = -1;       // the touch followed, -1 for none
};

class GUIModule : public EngineModule {
 public:
  // Installs the input module and then this one (the GUI reads input, so it
  // must come after it), once; later calls only return it. The runners and the
  // test kit call this at start-up. Like input, a fresh engine (frame 0) starts
  // with nothing held, hovered or recorded.
  static GUIModule& Install();
  static GUIModule* Get();

  const char* moduleName() const override { return "gui"; }
  void BeginFrame() override;
  void BeginGUI() override;
  void EndGUI() override;
  void SceneLoaded(Scene& fresh) override;

  void Clear();
  void ResetState() override;
  // True the first time `key` is seen since start-up: a missing picture is
  // logged once per kind and size.
  bool FirstReport(const std::string& key) { return reported_.insert(key).second; }
  const GuiPointer& pointer() const { return pointer_; }
  const DrawRecord& lastPass() const { return last_; }

  // --- used by the GUI calls while a pass runs ---
  bool inPass() const { return inPass_; }
  DrawRecord& current() { return current_; }
  // One button of this pass. `identity` names it across passes (its style or
  // picture); `canvasRect` is tested against the pointer through `matrix`.
  struct ControlResult {
    bool pressed = false;
    ControlState state = ControlState::Normal;
  };
  // `focusable`: keys and pads may focus and press it; `back` (with focusable):
  // Escape or B press it; `body` (fractions of the rect): the part the focus
  // rings and steps from, the pointer still takes the whole rect.
  ControlResult Control(const Rect& canvasRect, const Matrix4x4& matrix, const std::string& identity,
                        bool focusable = true, bool back = false, const Rect& body = {0, 0, 1, 1});
  // Whether a focus is shown (keys or a pad were used since the pointer).
  bool focusVisible() const { return focus_.visible(); }

 private:
  void UpdatePointer();
  void UpdatePictures();

  GuiPointer pointer_;
  bool inPass_ = false;
  DrawRecord current_, last_;
  // The button held down: its place among the pass's buttons and its identity.
  int ordinal_ = 0;
  int activeOrdinal_ = -1;
  std::string activeIdentity_;
  bool activeCanceled_ = false;
  bool activeSeen_ = false;
  int candidateOrdinal_ = -1;
  std::string candidateIdentity_;
  Ref<ScreenPicture> hovered_;
  std::set<std::string> reported_;
  GUIFocus focus_;
  std::vector<FocusTarget> targets_;  // this pass's
  std::vector<FocusTarget> offered_;  // the last pass's, those not covered
};

// True when `screenPoint` (top-left origin pixels) lies in `canvasRect` mapped by `matrix`.
bool PointInMappedRect(Vector2 screenPoint, const Rect& canvasRect, const Matrix4x4& matrix);
// The corners (TL, TR, BR, BL) and bounds of `canvasRect` mapped by `matrix`.
void MapRect(const Rect& canvasRect, const Matrix4x4& matrix, std::array<Vector2, 4>& corners, Rect& bounds);

}  // namespace platform
