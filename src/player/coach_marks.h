#pragma once
// Coach marks for a new player's first hunt: short cards, in turn, each with
// an arrow at what it names, each ending when the player does it.
//
//   1. "Drag here to look round" over the look area, until the view turns;
//   2. "ZOOM raises the scope — press again to step in" at ZOOM, until the
//      scope is up;
//   3. "FIRE" at FIRE, until a shot (or after kFireSeconds);
// and, once each in that hunt, "Aim ahead of a running animal" the first
// time a shot misses after the herd has been put to flight, and "Watch your
// health" the first time the hunter is hurt (each for kNoteSeconds).
//
// While the first two wait, the mission's clock waits too
// (GUI_Controller::clockHeld), so the first mission can be learned without
// being lost. With a keyboard or a pad in use a card names that device's
// control from the player's bindings ("Arrow keys or WASD to look round").
// The cards are drawn in the HUD's look under the style name "coach", never
// over FIRE, ZOOM or the crosshair, with a small "SKIP TIPS" button. The
// store's "CoachDone" records that they were seen through (at the end of
// that hunt) or skipped; "Show tips again" in the settings clears it.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/gui/gui.h"

namespace game {

class FPSInputController;
class FPSController;
class GunHanddle;

class CoachMarks : public platform::Behaviour {
 public:
  enum class Mark { None, Look, Zoom, Fire, Lead, Health };
  static constexpr float kFireSeconds = 8, kNoteSeconds = 4;  // real time
  static constexpr float kLookDegrees = 3;                    // a turn that counts as a look

  // Scene-authored look.
  platform::TexturePtr card, arrow;
  platform::GUIStyle textstyle, skipstyle;

  Mark mark() const { return mark_; }
  // The card's words for a mark on the device in use.
  enum class Device { Touch, Keyboard, Pad };
  static std::string Words(Mark mark, Device device);

  void Start() override;
  void Update() override;
  void OnGUI() override;
  void OnDestroy() override;

 private:
  void Show(Mark m);
  void Finish(bool skipped);
  void NoteDevice();
  // Where a mark's card goes and what its arrow points at (1024 x 768 canvas).
  void Place(Mark m, platform::Rect& cardRect, platform::Vector2& pointAt) const;

  platform::Ref<FPSInputController> controls_;
  platform::Ref<FPSController> look_;
  platform::Ref<GunHanddle> rifle_;
  bool active_ = false;    // this hunt coaches
  bool mainDone_ = false;  // look, zoom and fire were done
  bool leadShown_ = false, healthShown_ = false;
  Mark mark_ = Mark::None;
  double markSince_ = 0;  // real time
  platform::Vector2 lookFrom_{0, 0};
  int missesSeen_ = 0;
  Device device_ = Device::Touch;
};

}  // namespace game
