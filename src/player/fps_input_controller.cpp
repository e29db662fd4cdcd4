#include "player/fps_input_controller.h"

#include <limits>

#include "mission/gui_controller.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"
#include "platform/services/services.h"
#include "player/fps_controller.h"
#include "player/gun_handdle.h"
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
  touchMove = TouchScreenVal({0, 0, W / 2, H});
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

void FPSInputController::Update() {
  platform::ScreenPicture* button = btn_GUITexture.get();
  if (GUI_Controller::gameover) {
    if (button) button->SetEnabled(false);
    return;
  }
  if (Input::touchCount() == 0 && button) button->SetEnabled(true);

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
  if (FPSController* motor = FPSmotor.get()) motor->mouseDirection = look;

  DesktopControls();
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
  if (!GUI_Controller::gameover) {
    GUI::Button({originalWidth - 141, originalHeight - 171, 120, 140}, "", shootstyle);
    if (GUI::Button({30, 600, 120, 140}, "", zoomButton)) PressZoom();
  }
  GUI::matrix = saved;
}

}  // namespace game
