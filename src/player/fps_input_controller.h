#pragma once
// The touch controls of a hunting level: a finger on the fire button fires (every
// frame it rests there; the rifle's own timing decides when a shot leaves), the
// zoom button raises the scope a step further, and a drag on the left half of the
// screen turns the view. On a desktop the mouse works as a finger, and beyond that
// Space holds the fire button, Z presses the zoom button, the wheel steps the zoom
// while the scope is up, and a drag with the right button held turns the view.
//
// Its class-level counters: the fire mark that alarms the animals, the misses
// that bring up the upgrade hint, and the aiming counter.
#include <vector>

#include "platform/core/component.h"
#include "platform/gui/gui.h"
#include "player/touch_screen_val.h"

namespace game {

class FPSController;
class GUI_Controller;
class GunHanddle;

class FPSInputController : public platform::Behaviour {
 public:
  static inline bool firestatus = false;  // the player has fired in this level
  static inline int firecount = 0;        // bullets that missed since the last reset
  static inline float movingTime = 0;     // aiming movement counter

  float originalWidth = 1024, originalHeight = 768;  // the buttons' canvas
  platform::Vector3 scale{1, 1, 1};
  platform::Ref<GunHanddle> gunHanddle;  // found on the own object at creation
  platform::Ref<FPSController> FPSmotor;  // found on the own object at creation
  TouchScreenVal touchMove;               // the look region, the left half of the screen
  platform::Ref<platform::ScreenPicture> btn_GUITexture;  // the fire button's hit area and picture
  std::vector<platform::TexturePtr> btn_Textures;         // fire button released [0], pressed [1]
  platform::GUIStyle zoomButton, shootstyle;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnGUI() override;

  // A press of the zoom button: the scope goes up or down and one step further.
  void PressZoom();

 private:
  // Fire and the button's picture are live only once the mission has started
  // (the start panel is gone), while no result is up and play is not paused.
  bool ControlsLive() const;
  void ShowButton(int image);
  void FireFromButton();
  void DesktopControls();
  // The right-button drag as a finger of its own, read through the same drag rule.
  platform::Vector2 DesktopLook();

  platform::Ref<GUI_Controller> mission_;  // the level's mission controller; none on the range
  TouchScreenVal mouseLook_;
  platform::Vector2 mouseFinger_{0, 0};
  bool mouseFingerDown_ = false;
};

}  // namespace game
