// Scenario commands for the player and the rifle:
//   aim NAME            turn the view so the main camera looks at the centre of
//                       NAME's colliders
//   aim NAME head|body  ... at the colliders of NAME's head or body zone alone
//                       (the zone among its children, or beside it under the
//                       same root)
//   NAME may end in *   (aim Stag* head): the nearest active, living object
//                       whose name starts so
//   fire                hold a finger on the fire button until a shot leaves the
//                       rifle, at most 2 seconds; no shot fails the run
//   zoom                a tap on the zoom button
//   expect camera NAME on|off [within S]
//                       the camera on NAME is drawing (on) or not; with `within`
//                       the frames run until it holds, at most S seconds
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/script_command.h"
#include "platform/core/transform.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "player/first_person_look.h"
#include "player/hunt_touch_controls.h"
#include "player/rifle_holder.h"
#include "player/hit_body.h"
#include "player/hit_head.h"
#include "scenes/collider_box.h"
#include "scenes/game_setup.h"

namespace game {
namespace {

using namespace platform;

constexpr int kFireFrames = 120;  // 2 seconds of held finger at most

// The centre of a box round the colliders given.
bool CollidersCentre(const std::vector<Collider*>& colliders, Vector3& centre) {
  ColliderBox box;
  if (!BoxRoundColliders(colliders, box)) return false;
  centre = box.centre;
  return true;
}

// The zone of kind Z among `go`'s children, or else under the same root.
template <class Z>
GameObject* FindZone(GameObject& go) {
  if (Z* z = go.GetComponentInChildren<Z>()) return z->gameObject();
  if (Z* z = go.transform()->root()->gameObject()->GetComponentInChildren<Z>()) return z->gameObject();
  return nullptr;
}

// A name, or a name that ends in * for the nearest active, living object whose
// name starts with what comes before it and that `usable` accepts (it has the
// zone asked for). An object under another match of the same pattern (a stag's
// head zone bears the stag's name) is part of that one.
template <class Usable>
GameObject* FindTarget(const std::string& pattern, Usable&& usable) {
  if (pattern.empty() || pattern.back() != '*') return GameObject::Find(pattern);
  const std::string_view prefix(pattern.data(), pattern.size() - 1);
  auto matches = [&](const GameObject& go) { return go.name.starts_with(prefix); };
  GameObject* eye = GameObject::FindWithTag("MainCamera");
  const Vector3 from = eye ? eye->transform()->position() : Vector3(0);
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (GameObject* go : Engine::Instance().scene().objects()) {
    if (!go->activeInHierarchy() || go->CompareTag("deadbody") || !matches(*go) || !usable(*go)) continue;
    bool inner = false;
    for (Transform* up = go->transform()->parent(); up && !inner; up = up->parent()) inner = matches(*up->gameObject());
    if (inner) continue;
    const float d = Distance(from, go->transform()->position());
    if (d < bestDistance) {
      best = go;
      bestDistance = d;
    }
  }
  return best;
}

FPSInputController* Player(ScriptContext& c) {
  GameObject* player = GameObject::FindWithTag("Player");
  FPSInputController* input = player ? player->GetComponent<FPSInputController>() : nullptr;
  if (!input) c.Error("no player with touch controls in this scene");
  return input;
}

// Turns the look so that its camera faces `point`; the recoil and the scope's
// sway are settled so the view is exactly on it.
void AimAt(FPSController& look, Vector3 point) {
  Camera* cam = look.FPSCamera.get();
  Transform* t = look.transform();
  // A player riding something (the jeep) turns from its mount's heading.
  Quaternion base = look.originalRotation;
  if (Transform* mount = t->parent()) base = mount->rotation() * base;
  const float baseYaw = EulerAngles(base).y;
  look.stunY = 0;
  look.noisedeltaX = look.noisedeltaY = 0;
  // The camera hangs a little below the look's pivot, so its place moves as the
  // look turns: a few rounds settle it.
  for (int round = 0; round < 4; ++round) {
    const Vector3 from = cam ? cam->transform()->position() : t->position();
    const Vector3 d = point - from;
    const float yaw = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
    const float pitch = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * Mathf::Rad2Deg;
    look.rotationX = look.rotationXtemp = Mathf::DeltaAngle(baseYaw, yaw);
    look.rotationY = look.rotationYtemp = Mathf::Clamp(pitch, look.minimumY, look.maximumY);
    t->localRotation =
        look.originalRotation * AngleAxis(look.rotationX, vec3::up) * AngleAxis(look.rotationY, vec3::left);
  }
}

ScriptAction ParseAim(const ScriptArgs& a, std::string& e) {
  std::string name, part;
  if (!a.Word(0, "NAME", name, e)) return {};
  if (a.size() > 1) {
    if (!a.Word(1, "head or body", part, e) || !a.AtMost(2, e)) return {};
    if (part != "head" && part != "body") return e = "the part must be head or body, not " + part, ScriptAction{};
  }
  return [name, part](ScriptContext& c, int) {
    FPSInputController* input = Player(c);
    if (!input) return StepResult::Done;
    FPSController* look = input->FPSmotor.get();
    if (!look) return c.Error("the player has no look controller"), StepResult::Done;
    GameObject* go = FindTarget(name, [&part](GameObject& candidate) {
      if (part == "head") return FindZone<Hit_Head>(candidate) != nullptr;
      if (part == "body") return FindZone<Hit_Body>(candidate) != nullptr;
      return candidate.GetComponentInChildren<Collider>() != nullptr;
    });
    if (!go)
      return c.Error(name.ends_with('*') ? "no active, living object matches " + name
                                         : "no active object named " + name),
             StepResult::Done;
    // A zone is aimed at through its own colliders only: the body's box must
    // not take in the head (or the antlers) that hang below the same object.
    std::vector<Collider*> colliders;
    if (part.empty()) {
      colliders = go->GetComponentsInChildren<Collider>();
    } else {
      GameObject* zone = part == "head" ? FindZone<Hit_Head>(*go) : FindZone<Hit_Body>(*go);
      if (!zone) return c.Error(go->name + " has no " + part + " zone"), StepResult::Done;
      colliders = zone->GetComponents<Collider>();
      go = zone;
    }
    Vector3 centre;
    if (!CollidersCentre(colliders, centre)) return c.Error(go->name + " has no colliders to aim at"), StepResult::Done;
    AimAt(*look, centre);
    return StepResult::Done;
  };
}

ScriptAction ParseFire(const ScriptArgs& a, std::string& e) {
  if (!a.AtMost(0, e)) return {};
  struct Hold {
    long long finger = 0;
    Vector2 at{0, 0};
    double shotBefore = 0;
    bool released = false;
  };
  auto hold = std::make_shared<Hold>();
  return [hold](ScriptContext& c, int call) {
    InputModule* in = InputModule::Get();
    if (!in) return c.Error("no input module is installed"), StepResult::Done;
    if (hold->released) return StepResult::Done;
    FPSInputController* input = Player(c);
    GunHanddle* holder = input ? input->gunHanddle.get() : nullptr;
    Gun* gun = holder ? holder->CurrentGun.get() : nullptr;
    if (call == 0) {
      if (!input) return StepResult::Done;
      ScreenPicture* button = input->btn_GUITexture.get();
      if (!button) return c.Error("the player has no fire button"), StepResult::Done;
      if (!gun) return c.Error("no rifle is equipped (the saved \"Gun\" names none)"), StepResult::Done;
      const Rect r = button->GetScreenRect();
      hold->at = {r.x + r.width / 2, r.y + r.height / 2};
      hold->finger = c.NextFingerId();
      hold->shotBefore = gun->timefire;
      in->TouchDown(hold->finger, hold->at.x, hold->at.y);
      return StepResult::NextFrame;
    }
    const bool shot = gun && gun->timefire != hold->shotBefore;
    if (shot || call >= kFireFrames) {
      // A shot that never left is a step that did not happen: the run fails on it
      // as on an expectation that did not hold.
      if (!shot) c.Expect(false, "no shot left the rifle in 2 seconds");
      in->TouchUp(hold->finger, hold->at.x, hold->at.y);
      hold->released = true;
    }
    return StepResult::NextFrame;
  };
}

ScriptAction ParseZoom(const ScriptArgs& a, std::string& e) {
  if (!a.AtMost(0, e)) return {};
  auto finger = std::make_shared<long long>(0);
  return [finger](ScriptContext& c, int call) {
    InputModule* in = InputModule::Get();
    if (!in) return c.Error("no input module is installed"), StepResult::Done;
    FPSInputController* input = Player(c);
    if (!input) return StepResult::Done;
    // The middle of the zoom button, through the controller's canvas kept to the button's corner.
    const Rect zoom = input->ZoomRect();
    const Matrix4x4 m = CanvasMatrix(input->originalWidth, input->originalHeight,
                                     EdgeAnchorOf(zoom, input->originalWidth, input->originalHeight));
    const Vector4 centre = m * Vector4(zoom.x + zoom.width / 2, zoom.y + zoom.height / 2, 0, 1);
    const Vector2 at{centre.x, centre.y};
    if (call == 0) {
      *finger = c.NextFingerId();
      in->TouchDown(*finger, at.x, at.y);
      return StepResult::NextFrame;
    }
    if (call == 1) {
      in->TouchUp(*finger, at.x, at.y);  // the press lands in this release's pass
      return StepResult::NextFrame;
    }
    return StepResult::Done;
  };
}

ScriptAction ParseExpectCamera(const ScriptArgs& a, std::string& e) {
  std::string name, state, within;
  double seconds = 0;
  if (!a.Word(0, "NAME", name, e) || !a.Word(1, "on or off", state, e)) return {};
  if (state != "on" && state != "off") return e = "the state must be on or off, not " + state, ScriptAction{};
  if (a.size() > 2) {
    if (!a.Word(2, "within", within, e) || within != "within")
      return e = "after the state only \"within S\" may follow", ScriptAction{};
    if (!a.Seconds(3, "S", seconds, e) || !a.AtMost(4, e)) return {};
  }
  const bool want = state == "on";
  const int frames = ScriptFramesFor(seconds);
  return [name, want, frames](ScriptContext& c, int call) {
    GameObject* go = GameObject::Find(name);
    Camera* cam = go ? go->GetComponent<Camera>() : nullptr;
    const bool on = cam && cam->isActiveAndEnabled();
    if (on == want || call >= frames) {
      c.Expect(on == want, !go ? "no active object named " + name : !cam ? name + " has no camera" : on ? "on" : "off");
      return StepResult::Done;
    }
    return StepResult::NextFrame;
  };
}

}  // namespace

void RegisterPlayerScriptCommands() {
  RegisterScriptCommand("aim", "aim NAME|PATTERN* [head|body]", ParseAim);
  RegisterScriptCommand("fire", "fire", ParseFire);
  RegisterScriptCommand("zoom", "zoom", ParseZoom);
  RegisterScriptCommand("expect camera", "expect camera NAME on|off [within S]", ParseExpectCamera);
}

}  // namespace game
