#include "player/coach_marks.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "mission/mission_controller.h"
#include "mission/player_health.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"
#include "player/action_camera.h"
#include "player/control_layout.h"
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

constexpr float kCanvasW = rules::kCoachCanvasW, kCanvasH = rules::kCoachCanvasH;
// The hunting HUD's canvas, kept to the screen's top-left corner.
constexpr float kHudW = 1024, kHudH = 728;
// Skip tips' own keys: Tab, the pad's Y, each unless the player bound it to an action.
constexpr int kSkipKey = platform::KeyCode::Tab;
constexpr platform::GamepadButton kSkipPad = platform::GamepadButton::Y;

double Now() { return platform::Time::unscaledTime; }

// A rect drawn through `from`, in the canvas units of `to` (neither turns).
Rect Carry(const Rect& r, const platform::Matrix4x4& from, const platform::Matrix4x4& to) {
  if (r.width <= 0 || r.height <= 0) return {};
  const platform::Matrix4x4 m = glm::inverse(to) * from;
  const platform::Vector4 a = m * platform::Vector4(r.x, r.y, 0, 1);
  const platform::Vector4 b = m * platform::Vector4(r.x + r.width, r.y + r.height, 0, 1);
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

bool KeyFree(const ControlBindings& b, int key) {
  for (const ControlBinding& of : b.of)
    if (of.key == key || of.altKey == key) return false;
  return true;
}
bool PadFree(const ControlBindings& b, platform::GamepadButton button) {
  for (const ControlBinding& of : b.of)
    if (of.pad == static_cast<int>(button)) return false;
  return true;
}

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

CoachMarks::Phase CoachMarks::HuntPhase() const {
  if (host.phase) return host.phase();
  const GUI_Controller* mission = GUI_Controller::InScene();
  if (!mission) return Phase::NoHunt;
  if (GUI_Controller::missionfailed || GUI_Controller::missionsuccess) return Phase::Ended;
  if (mission->start || GUI_Controller::pause) return Phase::Waiting;
  return Phase::Running;
}

void CoachMarks::Start() {
  controls_ = GetComponent<FPSInputController>();
  look_ = GetComponent<FPSController>();
  rifle_ = GetComponent<GunHanddle>();
  GUI_Controller::clockHeld = false;
  // A hunt coaches only with a mission there, once per store.
  active_ = HuntPhase() != Phase::NoHunt && !settings::Read().coachDone;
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
  if (skipped || mainDone_) RecordDone();
}

void CoachMarks::RecordDone() {
  GameSettings s = settings::Read();
  if (s.coachDone) return;
  s.coachDone = true;
  settings::Write(s);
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

bool CoachMarks::SkipPressed() const {
  const ControlBindings b = bindings::Read();
  return (KeyFree(b, kSkipKey) && Input::GetKeyDown(kSkipKey)) ||
         (PadFree(b, kSkipPad) && Input::GetGamepadButtonDown(kSkipPad));
}

std::string CoachMarks::SkipText() const {
  const ControlBindings b = bindings::Read();
  // The pad's button to a pad player, the key to everyone else (a mouse is a desktop's).
  if (device_ == Device::Pad && PadFree(b, kSkipPad))
    return "SKIP TIPS (" + bindings::PadLabel(static_cast<int>(kSkipPad)) + ")";
  if (KeyFree(b, kSkipKey)) {
    std::string key = KeyName(kSkipKey);  // in capitals, as every button's words are
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "SKIP TIPS (" + key + ")";
  }
  return "SKIP TIPS";
}

void CoachMarks::Update() {
  if (!active_) return;
  NoteDevice();
  const Phase phase = HuntPhase();
  if (phase == Phase::Ended) {
    Finish(false);
    return;
  }
  // The start panel or the pause screen: the cards wait.
  if (phase != Phase::Running) return;
  if (SkipPressed()) {
    Finish(true);
    return;
  }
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
        // Seen through: a player who leaves this hunt now is not taught again.
        mainDone_ = true;
        mark_ = Mark::None;
        RecordDone();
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
    } else if (!healthShown_ && host.health.width > 0 && PlayerHealth::playerhealth < 100) {
      healthShown_ = true;
      Show(Mark::Health);
    }
  }
  missesSeen_ = FPSInputController::firecount;
}

rules::CoachScene CoachMarks::SceneOnScreen(const Rect& fire, const Rect& zoom, Vector2 controls, const Host& host) {
  using platform::CanvasMatrix;
  const platform::Matrix4x4 tips = CanvasMatrix(kCanvasW, kCanvasH);
  rules::CoachScene s;
  s.view = platform::ScreenRectOnCanvas(tips);
  s.crosshair = rules::CoachCrosshair(s.view);
  const float w = controls.x, h = controls.y;
  s.fire = Carry(fire, CanvasMatrix(w, h, platform::EdgeAnchorOf(fire, w, h)), tips);
  s.zoom = Carry(zoom, CanvasMatrix(w, h, platform::EdgeAnchorOf(zoom, w, h)), tips);
  s.lookOnRight = zoom.x + zoom.width / 2 > w / 2;
  // The health panel grows with the UI scale from the top-left corner, as the HUD draws it.
  s.health =
      Carry(host.health, platform::UiScaledAbout(CanvasMatrix(kHudW, kHudH, platform::kAnchorTopLeft), {0, 0}), tips);
  s.skip = host.skip;
  return s;
}

rules::CoachScene CoachMarks::Scene() const {
  if (const FPSInputController* c = controls_.get())
    return SceneOnScreen(c->FireRect(), c->ZoomRect(), {c->originalWidth, c->originalHeight}, host);
  const rules::TouchLayout layout = rules::LayoutFor(false);
  return SceneOnScreen(layout.fire, layout.zoom, {kCanvasW, kCanvasH}, host);
}

void CoachMarks::OnGUI() {
  if (!active_ || mark_ == Mark::None || HuntPhase() != Phase::Running || AS_ActionCamera::viewTaken) return;
  const platform::Matrix4x4 saved = GUI::matrix;
  GUI::matrix = platform::CanvasMatrix(kCanvasW, kCanvasH);
  const rules::CoachCardPlace place = rules::PlaceCoachCard(mark_, Scene());
  const Rect& at = place.card;
  if (card) GUI::DrawTexture(at, card);
  platform::GUIStyle words = textstyle;
  words.name = "coach";
  GUI::Label({at.x + 16, at.y, at.width - 32, at.height}, Words(mark_, device_), words);
  if (arrow) {
    // The arrow leaves the card's edge nearest what it names, pointing at it
    // (its picture points down, from its top middle).
    const Vector2 from = place.from;
    const float degrees = std::atan2(place.to.y - from.y, place.to.x - from.x) * 57.29578f - 90.0f;
    const platform::Matrix4x4 before = GUI::matrix;
    const platform::Vector4 px = GUI::matrix * platform::Vector4(from.x, from.y, 0, 1);
    platform::GUIUtility::RotateAroundPivot(degrees, {px.x, px.y});
    GUI::DrawTexture({from.x - 12, from.y, 24, rules::kCoachArrow}, arrow);
    GUI::matrix = before;
  }
  const bool skip = GUI::Button(host.skip, SkipText(), skipstyle);
  GUI::matrix = saved;
  if (skip) Finish(true);
}

}  // namespace game
