#pragma once
// The touch controls of a hunting level: a finger on the fire button fires (every
// frame it rests there; the rifle's own timing decides when a shot leaves), the
// zoom button raises the scope a step further, and a drag on the left half of the
// screen turns the view. On a desktop the mouse works as a finger, and beyond that
// Space holds the fire button, Z presses the zoom button, the wheel steps the zoom
// while the scope is up, and a drag with the right button held turns the view.
// A gamepad: the right stick looks, the right trigger fires, the left trigger
// holds the scope up, the shoulder buttons step the zoom. The arrows and WASD
// turn the view while held, Shift (or the left stick pressed) finer. Keys and
// pad inputs are the player's bindings (ControlBindings), Space, Z and the
// triggers by default.
//
// The player's settings apply every frame: the look speeds and inverted look
// scale the step handed to the look, and the left-handed layout swaps FIRE
// and ZOOM and moves the look area to the right half.
//
// Its class-level counters: the fire mark that alarms the animals, the misses
// that bring up the upgrade hint, and the aiming counter.
#include <vector>

#include "mission/hunt_flags.h"
#include "platform/core/component.h"
#include "platform/gui/gui.h"
#include "player/control_actions.h"
#include "player/look_region.h"

namespace game {

class FPSController;
class GUI_Controller;
class GunHanddle;

class FPSInputController : public platform::Behaviour {
 public:
  static inline bool firestatus = false;                // the player has fired in this level
  static inline int& firecount = HuntFlags::firecount;  // bullets that missed since the last reset
  static inline float movingTime = 0;                   // aiming movement counter

  float originalWidth = 1024, originalHeight = 768;  // the buttons' canvas
  platform::Vector3 scale{1, 1, 1};
  platform::Ref<GunHanddle> gunHanddle;   // found on the own object at creation
  platform::Ref<FPSController> FPSmotor;  // found on the own object at creation
  TouchScreenVal touchMove;               // the look region, the left half of the screen (right when left-handed)
  platform::Ref<platform::ScreenPicture> btn_GUITexture;  // the fire button's hit area and picture
  std::vector<platform::TexturePtr> btn_Textures;         // fire button released [0], pressed [1]
  platform::GUIStyle zoomButton, shootstyle;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnGUI() override;

  // A press of the zoom button: the scope goes up or down and one step further.
  void PressZoom();
  // Where FIRE and ZOOM sit now, on the controller's canvas.
  platform::Rect FireRect() const;
  platform::Rect ZoomRect() const;

 private:
  // Fire and the button's picture are live only once the mission has started
  // (the start panel is gone), while no result is up and play is not paused.
  bool ControlsLive() const;
  void ShowButton(int image);
  void FireFromButton();
  // Fire, the scope and its steps from the keys and the pad, by the bindings.
  void ActionControls(bool holdToScope);
  // The right-button drag as a finger of its own, read through the same drag rule.
  platform::Vector2 DesktopLook();
  // The look step of the pad's right stick and of the look keys held.
  platform::Vector2 GamepadLook() const;
  platform::Vector2 KeyboardLook() const;
  // Whether a finger (or the mouse's left button) is down on a rect of the
  // controls' canvas, drawn through the current GUI matrix.
  bool PointerHeldOn(const platform::Rect& canvasRect) const;
  void ApplyLayout(bool leftHanded);

  platform::Ref<GUI_Controller> mission_;  // the level's mission controller; none on the range
  TouchScreenVal mouseLook_;
  platform::Vector2 mouseFinger_{0, 0};
  bool mouseFingerDown_ = false;
  bool leftHanded_ = false;
  ControlActions actions_;
  bool scopeHeld_ = false;                          // the scope's last press holds it (a trigger, or the option)
  bool zoomHeld_ = false, zoomHeldBefore_ = false;  // a finger on ZOOM, with hold-to-scope
};

}  // namespace game
