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
}  // namespace

bool FPSInputController::PointerHeldOn(const platform::Rect& canvasRect) const {
  const float h = static_cast<float>(platform::Screen::height);
  for (const Touch& t : Input::touches())
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled &&
        platform::PointOnRect({t.position.x, h - t.position.y}, canvasRect, platform::GUI::matrix))
      return true;
  return false;
}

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

// Each grows with the UI scale from the bottom corner it sits in.
static platform::Rect InItsCorner(const platform::Rect& r, float canvasWidth, float canvasHeight) {
  const float cornerX = r.x + r.width / 2 < canvasWidth / 2 ? 0 : canvasWidth;
  return platform::UiScaledRect(r, {cornerX, canvasHeight});
}

platform::Rect FPSInputController::FireRect() const {
  return InItsCorner(rules::LayoutFor(leftHanded_).fire, originalWidth, originalHeight);
}
platform::Rect FPSInputController::ZoomRect() const {
  return InItsCorner(rules::LayoutFor(leftHanded_).zoom, originalWidth, originalHeight);
}

void FPSInputController::ApplyLayout(bool leftHanded) {
  leftHanded_ = leftHanded;
  const float W = static_cast<float>(platform::Screen::width), H = static_cast<float>(platform::Screen::height);
  touchMove.AreaTouch = rules::LookArea(leftHanded, W, H);
  if (platform::ScreenPicture* button = btn_GUITexture.get()) {
    button->pixelRect = FireRect();
    button->canvasAnchor = platform::EdgeAnchorOf(FireRect(), originalWidth, originalHeight);
  }
}

void FPSInputController::Update() {
  // Settings changed on the pause screen take effect on the next frame of play.
  const GameSettings prefs = settings::Read();
  ApplyLayout(prefs.leftHanded);
  actions_.Update(bindings::Read());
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
  // The stick and the keys turn at a steady rate; Fine aim slows both.
  const float steady = prefs.lookStickScale() * (actions_.held(ControlAction::FineAim) ? rules::kFineAim : 1.0f);
  look = look * prefs.lookDragScale() + (GamepadLook() + KeyboardLook()) * steady;
  if (prefs.invertLook) look.y = -look.y;
  if (FPSController* motor = FPSmotor.get()) motor->mouseDirection = look;

  ActionControls(prefs.holdToScope);
}

// A turn of `degreesPerSecond` in the units the look multiplies by its
// sensitivity and the frame time.
static float LookUnits(const FPSController* look, float degreesPerSecond) {
  const float sensitivity = look && look->sensitivityX > 0 ? look->sensitivityX : 15.0f;
  return degreesPerSecond / sensitivity;
}

Vector2 FPSInputController::GamepadLook() const {
  using platform::GamepadAxis;
  if (!Input::gamepadConnected()) return {0, 0};
  const Vector2 stick =
      rules::StickResponse({Input::GetGamepadAxis(GamepadAxis::RightX), Input::GetGamepadAxis(GamepadAxis::RightY)});
  return stick * LookUnits(FPSmotor.get(), rules::kStickDegreesPerSecond);
}

Vector2 FPSInputController::KeyboardLook() const {
  using A = ControlAction;
  const Vector2 keys = rules::KeyLook(actions_.held(A::LookLeft), actions_.held(A::LookRight), actions_.held(A::LookUp),
                                      actions_.held(A::LookDown));
  return keys * LookUnits(FPSmotor.get(), rules::kKeyDegreesPerSecond);
}

// Fire, the scope and its steps from the keys and the pad, through the
// player's bindings, on top of the touches; they change none of them.
void FPSInputController::ActionControls(bool holdToScope) {
  using A = ControlAction;
  if (ControlsLive()) {
    if (actions_.pressed(A::Fire)) ShowButton(1);
    if (actions_.held(A::Fire)) FireFromButton();
    if (actions_.released(A::Fire)) ShowButton(0);
  }
  GunHanddle* gun = gunHanddle.get();
  Gun* rifle = gun ? gun->CurrentGun.get() : nullptr;
  // A trigger is held by nature: the scope is up while it is pulled. Other
  // controls raise and lower it with a press, or hold it with the option.
  if (actions_.pressed(A::Scope)) {
    const ControlBinding b = bindings::Read()[A::Scope];
    const bool trigger = b.pad == pad::LeftTrigger || b.pad == pad::RightTrigger;
    scopeHeld_ = holdToScope || (trigger && ControlActions::PadHeld(b) && !ControlActions::KeyHeld(b));
  }
  if (scopeHeld_) {
    const bool want = actions_.held(A::Scope);
    if ((actions_.pressed(A::Scope) || actions_.released(A::Scope)) && rifle && rifle->Zooming != want) {
      gun->Zoom();
      if (want) platform::Prefs::SetInt(keys::Zoom, 1);
    }
  } else if (actions_.pressed(A::Scope)) {
    PressZoom();
  }
  // With the option a finger held on ZOOM holds the scope the same way.
  if (holdToScope && zoomHeld_ != zoomHeldBefore_ && rifle && rifle->Zooming != zoomHeld_) {
    gun->Zoom();
    if (zoomHeld_) platform::Prefs::SetInt(keys::Zoom, 1);
  }
  zoomHeldBefore_ = zoomHeld_;
  if (rifle && rifle->Zooming) {
    if (actions_.pressed(A::ZoomIn)) gun->ZoomAdjust(1);
    if (actions_.pressed(A::ZoomOut)) gun->ZoomAdjust(-1);
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (wheel != 0) gun->ZoomAdjust(wheel > 0 ? 1 : -1);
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
  scale = {platform::CanvasScale(originalWidth, originalHeight), platform::CanvasScale(originalWidth, originalHeight),
           1};
  GUI::matrix = platform::CanvasMatrix(originalWidth, originalHeight);
  if (!GUI_Controller::gameover && !AS_ActionCamera::viewTaken) {
    // Each keeps to the corner it sits in, so a wide screen puts them under the thumbs.
    {
      platform::AnchoredCanvas edge(originalWidth, originalHeight,
                                    platform::EdgeAnchorOf(FireRect(), originalWidth, originalHeight));
      GUI::Button(FireRect(), "", shootstyle);
    }
    platform::AnchoredCanvas edge(originalWidth, originalHeight,
                                  platform::EdgeAnchorOf(ZoomRect(), originalWidth, originalHeight));
    const bool pressed = GUI::Button(ZoomRect(), "", zoomButton);
    if (settings::Read().holdToScope) {
      zoomHeld_ = ControlsLive() && PointerHeldOn(ZoomRect());
    } else if (pressed) {
      PressZoom();
    }
  }
  GUI::matrix = saved;
}

}  // namespace game
