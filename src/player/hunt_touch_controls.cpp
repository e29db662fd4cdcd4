#include "player/hunt_touch_controls.h"

#include <limits>

#include "mission/mission_controller.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"
#include "platform/services/services.h"
#include "player/action_camera.h"
#include "player/control_layout.h"
#include "player/first_person_look.h"
#include "player/rifle_holder.h"
#include "progress/game_settings.h"
#include "progress/progress_keys.h"

namespace game {

using platform::Input;
using platform::Touch;
using platform::TouchPhase;
using platform::Vector2;

namespace {
// Right mouse button.
constexpr int kLookButton = 1;
// A trigger counts as pulled past half its travel.
constexpr float kTriggerPulled = 0.5f;
}  // namespace

void FPSInputController::Awake() {
  gunHanddle = GetComponent<GunHanddle>();
  FPSmotor = GetComponent<FPSController>();
}

void FPSInputController::Start() {
  firecount = 0;
  firestatus = false;
  platform::Application::targetFrameRate = 60;
  mission_ = GUI_Controller::InScene();
  const float W = static_cast<float>(platform::Screen::width), H = static_cast<float>(platform::Screen::height);
  leftHanded_ = settings::Read().leftHanded;
  touchMove = TouchScreenVal(rules::LookArea(leftHanded_, W, H));
  // The desktop drag has no region: the pointer's motion is what counts, wherever it is.
  const float big = std::numeric_limits<float>::max() / 4;
  mouseLook_ = TouchScreenVal({-big, -big, 2 * big, 2 * big});
}

bool FPSInputController::ControlsLive() const {
  // Behind the start panel the world runs, but a shot there would alarm the
  // herd, or win the mission, before the clock has started.
  if (const GUI_Controller* mission = mission_.get(); mission && mission->start) return false;
  return !GUI_Controller::missionfailed && !GUI_Controller::missionsuccess && !GUI_Controller::pause;
}

void FPSInputController::ShowButton(int image) {
  platform::ScreenPicture* button = btn_GUITexture.get();
  if (!button || image >= static_cast<int>(btn_Textures.size())) return;
  button->texture = btn_Textures[static_cast<std::size_t>(image)];
}

void FPSInputController::FireFromButton() {
  if (GunHanddle* gun = gunHanddle.get()) gun->Shoot();
  firestatus = true;
  platform::Prefs::SetInt(keys::Shoot, 1);
}

platform::Rect FPSInputController::FireRect() const { return rules::LayoutFor(leftHanded_).fire; }
platform::Rect FPSInputController::ZoomRect() const { return rules::LayoutFor(leftHanded_).zoom; }

void FPSInputController::ApplyLayout(bool leftHanded) {
  leftHanded_ = leftHanded;
  const float W = static_cast<float>(platform::Screen::width), H = static_cast<float>(platform::Screen::height);
  touchMove.AreaTouch = rules::LookArea(leftHanded, W, H);
  if (platform::ScreenPicture* button = btn_GUITexture.get()) button->pixelRect = FireRect();
}

void FPSInputController::Update() {
  // Settings changed on the pause screen take effect on the next frame of play.
  const GameSettings prefs = settings::Read();
  ApplyLayout(prefs.leftHanded);
  platform::ScreenPicture* button = btn_GUITexture.get();
  if (GUI_Controller::gameover) {
    if (button) button->SetEnabled(false);
    return;
  }
  if (Input::touchCount() == 0 && button) button->SetEnabled(true);
  // The slow-motion camera's shot is a picture of its own: the fire button
  // fades out of it (it still takes a finger, as it always does).
  if (button) button->color.a = AS_ActionCamera::viewTaken ? 0.0f : 1.0f;

  for (const Touch& t : Input::touches()) {
    const bool onButton = button && button->HitTest(t.position);
    if (t.phase == TouchPhase::Ended && ControlsLive()) ShowButton(0);
    if (t.phase == TouchPhase::Began && onButton && ControlsLive()) ShowButton(1);
    if (onButton && ControlsLive()) FireFromButton();
    if (t.phase == TouchPhase::Moved) {
      movingTime += 1;
      if (movingTime >= 25) platform::Prefs::SetInt(keys::Aim, 1);
    }
  }

  Vector2 look = touchMove.OnDragDirection(true);
  const Vector2 desktop = DesktopLook();
  if (look == Vector2(0, 0)) look = desktop;
  look = look * prefs.lookDragScale() + GamepadControls(prefs.lookStickScale());
  if (prefs.invertLook) look.y = -look.y;
  if (FPSController* motor = FPSmotor.get()) motor->mouseDirection = look;

  DesktopControls();
}

Vector2 FPSInputController::GamepadControls(float stickScale) {
  using platform::GamepadAxis;
  using platform::GamepadButton;
  if (!Input::gamepadConnected()) {
    padFiring_ = padScope_ = false;
    return {0, 0};
  }
  // Fire while the right trigger is pulled, as a finger resting on FIRE.
  const bool pulled = Input::GetGamepadAxis(GamepadAxis::RightTrigger) > kTriggerPulled;
  if (ControlsLive()) {
    if (pulled && !padFiring_) ShowButton(1);
    if (pulled) FireFromButton();
    if (!pulled && padFiring_) ShowButton(0);
  }
  padFiring_ = pulled;
  // The left trigger holds the scope up: up as it is pulled, down as it is let go.
  GunHanddle* gun = gunHanddle.get();
  Gun* rifle = gun ? gun->CurrentGun.get() : nullptr;
  const bool aiming = Input::GetGamepadAxis(GamepadAxis::LeftTrigger) > kTriggerPulled;
  if (aiming != padScope_ && rifle && rifle->Zooming != aiming) {
    gun->Zoom();
    if (aiming) platform::Prefs::SetInt(keys::Zoom, 1);
  }
  padScope_ = aiming;
  if (rifle && rifle->Zooming) {
    if (Input::GetGamepadButtonDown(GamepadButton::RightShoulder)) gun->ZoomAdjust(1);
    if (Input::GetGamepadButtonDown(GamepadButton::LeftShoulder)) gun->ZoomAdjust(-1);
  }
  // The stick turns at a steady rate whatever the frame rate: the look turns
  // a step by its sensitivity times the frame time, so the step is given in
  // those units.
  const FPSController* look = FPSmotor.get();
  const float sensitivity = look && look->sensitivityX > 0 ? look->sensitivityX : 15.0f;
  const Vector2 stick =
      rules::StickResponse({Input::GetGamepadAxis(GamepadAxis::RightX), Input::GetGamepadAxis(GamepadAxis::RightY)});
  return stick * (rules::kStickDegreesPerSecond / sensitivity * stickScale);
}

// Keyboard and mouse on top of the touches; they change none of them.
void FPSInputController::DesktopControls() {
  using platform::KeyCode::Space;
  using platform::KeyCode::Z;
  if (ControlsLive()) {
    if (Input::GetKeyDown(Space)) ShowButton(1);
    if (Input::GetKey(Space)) FireFromButton();
    if (Input::GetKeyUp(Space)) ShowButton(0);
  }
  if (Input::GetKeyDown(Z)) PressZoom();
  GunHanddle* gun = gunHanddle.get();
  const float wheel = Input::GetAxis("Mouse ScrollWheel");
  if (gun && wheel != 0) {
    Gun* rifle = gun->CurrentGun.get();
    if (rifle && rifle->Zooming) gun->ZoomAdjust(wheel > 0 ? 1 : -1);
  }
}

Vector2 FPSInputController::DesktopLook() {
  Touch finger;
  finger.fingerId = -1;
  const Vector2 motion{Input::GetAxis("Mouse X") * 10.0f, Input::GetAxis("Mouse Y") * 10.0f};
  if (Input::GetMouseButtonDown(kLookButton)) {
    mouseFingerDown_ = true;
    mouseFinger_ = {0, 0};
    finger.phase = TouchPhase::Began;
  } else if (mouseFingerDown_ && Input::GetMouseButton(kLookButton)) {
    mouseFinger_ += motion;
    finger.phase = motion == Vector2(0, 0) ? TouchPhase::Stationary : TouchPhase::Moved;
  } else if (mouseFingerDown_) {
    mouseFingerDown_ = false;
    mouseFinger_ += motion;
    finger.phase = TouchPhase::Ended;
  } else {
    return {0, 0};
  }
  finger.position = mouseFinger_;
  const Touch fingers[] = {finger};
  // Height 0: the finger's "up" motion maps onto a drag upward, as on the glass.
  return mouseLook_.OnDragDirection(true, fingers, 0.0f);
}

void FPSInputController::PressZoom() {
  if (GunHanddle* gun = gunHanddle.get()) {
    gun->Zoom();
    gun->ZoomAdjust(1);
  }
  platform::Prefs::SetInt(keys::Zoom, 1);
}

void FPSInputController::OnGUI() {
  using platform::GUI;
  const platform::Matrix4x4 saved = GUI::matrix;
  scale = {platform::Screen::width / originalWidth, platform::Screen::height / originalHeight, 1};
  GUI::matrix = platform::ScaleMatrix(scale);
  if (!GUI_Controller::gameover && !AS_ActionCamera::viewTaken) {
    GUI::Button(FireRect(), "", shootstyle);
    if (GUI::Button(ZoomRect(), "", zoomButton)) PressZoom();
  }
  GUI::matrix = saved;
}

}  // namespace game
