#include "player/coach_marks.h"

#include <algorithm>
#include <cmath>

#include "mission/mission_controller.h"
#include "mission/player_health.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"
#include "player/first_person_look.h"
#include "player/hunt_touch_controls.h"
#include "player/rifle.h"
#include "player/rifle_holder.h"
#include "progress/control_bindings.h"
#include "progress/game_settings.h"

namespace game {

using platform::GUI;
using platform::Input;
using platform::Rect;
using platform::Vector2;

namespace {

constexpr float kCanvasW = 1024, kCanvasH = 768;
constexpr float kCardW = 420, kCardH = 76;
// The crosshair's square, which no card covers.
const Rect kCrosshair{kCanvasW / 2 - 40, kCanvasH / 2 - 40, 80, 80};

double Now() { return platform::Time::unscaledTime; }

std::string KeyName(int code) { return bindings::KeyLabel(code); }

// "WASD", "Arrow keys", or the four keys' names.
std::string LookKeys(const ControlBindings& b, bool alt) {
  auto of = [&](ControlAction a) { return alt ? b[a].altKey : b[a].key; };
  const int up = of(ControlAction::LookUp), left = of(ControlAction::LookLeft), down = of(ControlAction::LookDown),
            right = of(ControlAction::LookRight);
  if (up == platform::KeyCode::UpArrow && left == platform::KeyCode::LeftArrow &&
      down == platform::KeyCode::DownArrow && right == platform::KeyCode::RightArrow)
    return "Arrow keys";
  const std::string names[] = {KeyName(up), KeyName(left), KeyName(down), KeyName(right)};
  bool letters = true;
  for (const std::string& n : names) letters &= n.size() == 1;
  if (letters) return names[0] + names[1] + names[2] + names[3];
  return names[0] + "/" + names[1] + "/" + names[2] + "/" + names[3];
}

bool Bound(int key) { return key > 0; }

}  // namespace

std::string CoachMarks::Words(Mark m, Device d) {
  const ControlBindings b = bindings::Read();
  using A = ControlAction;
  switch (m) {
    case Mark::Look:
      if (d == Device::Keyboard) {
        std::string keys = LookKeys(b, false);
        if (Bound(b[A::LookUp].altKey)) keys += " or " + LookKeys(b, true);
        return keys + " to look round";
      }
      if (d == Device::Pad) return "Right stick to look round";
      return "Drag here to look round";
    case Mark::Zoom:
      if (d == Device::Keyboard)
        return KeyName(b[A::Scope].key) + " raises the scope \u2014 " + KeyName(b[A::ZoomIn].key) + " steps in";
      if (d == Device::Pad)
        return bindings::PadLabel(b[A::Scope].pad) + " raises the scope \u2014 " +
               bindings::PadLabel(b[A::ZoomIn].pad) + " steps in";
      return "ZOOM raises the scope \u2014 press again to step in";
    case Mark::Fire:
      if (d == Device::Keyboard) return KeyName(b[A::Fire].key) + " to FIRE";
      if (d == Device::Pad) return bindings::PadLabel(b[A::Fire].pad) + " to FIRE";
      return "FIRE";
    case Mark::Lead: return "Aim ahead of a running animal";
    case Mark::Health: return "Watch your health";
    case Mark::None: break;
  }
  return "";
}

void CoachMarks::Start() {
  controls_ = GetComponent<FPSInputController>();
  look_ = GetComponent<FPSController>();
  rifle_ = GetComponent<GunHanddle>();
  GUI_Controller::clockHeld = false;
  // A hunt coaches only with its mission controller there, once per store.
  active_ = GUI_Controller::InScene() != nullptr && !settings::Read().coachDone;
}

void CoachMarks::OnDestroy() {
  if (active_) GUI_Controller::clockHeld = false;
}

void CoachMarks::Show(Mark m) {
  mark_ = m;
  markSince_ = Now();
  if (const FPSController* look = look_.get()) lookFrom_ = {look->rotationX, look->rotationY};
}

void CoachMarks::Finish(bool skipped) {
  mark_ = Mark::None;
  active_ = false;
  GUI_Controller::clockHeld = false;
  if (skipped || mainDone_) {
    GameSettings s = settings::Read();
    s.coachDone = true;
    settings::Write(s);
  }
}

void CoachMarks::NoteDevice() {
  if (Input::touchCount() > 0 || Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1)) {
    device_ = Device::Touch;
    return;
  }
  using platform::GamepadAxis;
  bool pad = false;
  for (int i = 0; i < platform::kGamepadButtonCount; ++i)
    pad |= Input::GetGamepadButtonDown(static_cast<platform::GamepadButton>(i));
  for (GamepadAxis a : {GamepadAxis::RightX, GamepadAxis::RightY, GamepadAxis::LeftTrigger, GamepadAxis::RightTrigger})
    pad |= std::abs(Input::GetGamepadAxis(a)) > 0.5f;
  if (pad) {
    device_ = Device::Pad;
  } else if (Input::anyKeyDown() && !Input::GetMouseButtonDown(2)) {
    device_ = Device::Keyboard;
  }
}

void CoachMarks::Update() {
  if (!active_) return;
  NoteDevice();
  const GUI_Controller* mission = GUI_Controller::InScene();
  // The start panel, a result or the pause screen: the cards wait.
  if (!mission) return;
  if (GUI_Controller::missionfailed || GUI_Controller::missionsuccess) {
    Finish(false);
    return;
  }
  if (mission->start || GUI_Controller::pause) return;
  const FPSController* look = look_.get();
  const GunHanddle* holder = rifle_.get();
  const Gun* gun = holder ? holder->CurrentGun.get() : nullptr;
  const double shown = Now() - markSince_;
  switch (mark_) {
    case Mark::None:
      if (!mainDone_) Show(Mark::Look);
      break;
    case Mark::Look:
      if (look && (std::abs(look->rotationX - lookFrom_.x) > kLookDegrees ||
                   std::abs(look->rotationY - lookFrom_.y) > kLookDegrees))
        Show(Mark::Zoom);
      break;
    case Mark::Zoom:
      if (gun && gun->Zooming) Show(Mark::Fire);
      break;
    case Mark::Fire:
      if (FPSInputController::firestatus || shown > kFireSeconds) {
        mainDone_ = true;
        mark_ = Mark::None;
      }
      break;
    case Mark::Lead:
    case Mark::Health:
      if (shown > kNoteSeconds) mark_ = Mark::None;
      break;
  }
  // The clock waits for the first look and the first zoom.
  GUI_Controller::clockHeld = mark_ == Mark::Look || mark_ == Mark::Zoom;
  if (mark_ == Mark::None && mainDone_) {
    // A miss once the herd runs: the first shot put it to flight.
    if (!leadShown_ && FPSInputController::firecount > missesSeen_ && FPSInputController::firestatus) {
      leadShown_ = true;
      Show(Mark::Lead);
    } else if (!healthShown_ && PlayerHealth::playerhealth < 100) {
      healthShown_ = true;
      Show(Mark::Health);
    }
  }
  missesSeen_ = FPSInputController::firecount;
}

void CoachMarks::Place(Mark m, Rect& at, Vector2& point) const {
  const FPSInputController* c = controls_.get();
  const Rect fire = c ? c->FireRect() : Rect{883, 597, 120, 140};
  const Rect zoom = c ? c->ZoomRect() : Rect{30, 600, 120, 140};
  auto above = [&](const Rect& button) {
    // Over the button's column, kept on the canvas, ending above its top.
    const float x = std::clamp(button.x + button.width / 2 - kCardW / 2, 10.0f, kCanvasW - 10 - kCardW);
    at = {x, button.y - 30 - kCardH, kCardW, kCardH};
    point = {button.x + button.width / 2, button.y - 4};
  };
  switch (m) {
    case Mark::Zoom: above(zoom); break;
    case Mark::Fire: above(fire); break;
    case Mark::Look: {
      // In the middle of the look area, beside the crosshair.
      const bool lookOnRight = c && zoom.x > kCanvasW / 2;
      const float x = lookOnRight ? kCanvasW * 0.75f - kCardW / 2 + 40 : kCanvasW * 0.25f - kCardW / 2 - 40;
      at = {std::clamp(x, 10.0f, kCanvasW - 10 - kCardW), 440, kCardW, kCardH};
      point = {at.x + kCardW / 2, at.y + kCardH + 40};
      break;
    }
    case Mark::Health:
      // Beside the clock and health panel at the top left, pointing at HP.
      at = {262, 182, kCardW, kCardH};
      point = {250, 220};
      break;
    case Mark::Lead:
    case Mark::None:
      at = {kCanvasW / 2 - kCardW / 2, 250, kCardW, kCardH};
      point = {kCanvasW / 2, kCrosshair.y - 6};
      break;
  }
}

void CoachMarks::OnGUI() {
  if (!active_ || mark_ == Mark::None || GUI_Controller::gameover || GUI_Controller::pause) return;
  const platform::Matrix4x4 saved = GUI::matrix;
  GUI::matrix = platform::CanvasMatrix(kCanvasW, kCanvasH);
  Rect at;
  Vector2 point;
  Place(mark_, at, point);
  if (card) GUI::DrawTexture(at, card);
  platform::GUIStyle words = textstyle;
  words.name = "coach";
  GUI::Label({at.x + 16, at.y, at.width - 32, at.height}, Words(mark_, device_), words);
  if (arrow) {
    // A small arrow from the card's nearest edge toward what it names.
    const Vector2 from{std::clamp(point.x, at.x + 20, at.x + at.width - 20),
                       point.y > at.y + at.height ? at.y + at.height : at.y};
    const float degrees = std::atan2(point.y - from.y, point.x - from.x) * 57.29578f - 90.0f;
    const platform::Matrix4x4 before = GUI::matrix;
    const platform::Vector4 px = GUI::matrix * platform::Vector4(from.x, from.y, 0, 1);
    platform::GUIUtility::RotateAroundPivot(degrees, {px.x, px.y});
    GUI::DrawTexture({from.x - 12, from.y, 24, 26}, arrow);
    GUI::matrix = before;
  }
  // Skipping is always at hand, at the top in the middle, clear of the HUD.
  const bool skip = GUI::Button({kCanvasW / 2 - 80, 24, 160, 44}, "", skipstyle);
  GUI::matrix = saved;
  if (skip) Finish(true);
}

}  // namespace game
