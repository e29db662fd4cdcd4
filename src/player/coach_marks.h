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
// (GUI_Controller::clockHeld, which the dinosaur mode's clock heeds as well),
// so the first mission can be learned without being lost. With a keyboard or
// a pad in use a card names that device's control from the player's bindings
// ("Arrow keys or WASD to look round"). The cards are drawn in the HUD's look
// under the style name "coach", never over FIRE, ZOOM or the crosshair, with
// a small "SKIP TIPS" button that Tab or the pad's Y press as well (the
// arrows turn the view in a hunt, so no focus ring can reach it). The store's
// "CoachDone" records that they were seen through (once the first shot is
// fired) or skipped; "Show tips again" in the settings clears it.
#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/gui/gui.h"
#include "player/coach_layout.h"

namespace game {

class FPSInputController;
class FPSController;
class GunHanddle;

class CoachMarks : public platform::Behaviour {
 public:
  using Mark = CoachMark;
  static constexpr float kFireSeconds = 8, kNoteSeconds = 4;  // real time
  static constexpr float kLookDegrees = 3;                    // a turn that counts as a look

  // Scene-authored look.
  platform::TexturePtr card, arrow;
  platform::GUIStyle textstyle, skipstyle;

  // The hunt the tips sit in, as they see it, whichever controller runs it.
  enum class Phase {
    NoHunt,   // no mission here (the range): no tips
    Waiting,  // a start panel, a pause: the cards wait unseen
    Running,
    Ended,  // a result is up: the tips are over for this hunt
  };
  struct Host {
    // Unset, the hunting levels' mission controller is asked.
    std::function<Phase()> phase;
    // The health panel's rect on its canvas (1024 x 728, kept to the top-left
    // corner, as the hunting HUD draws it); empty when the hunt has no health.
    platform::Rect health;
    // Skip tips, on the tips' canvas, clear of the hunt's own HUD.
    platform::Rect skip{1024 / 2 - 125, 24, 250, 44};
  };
  Host host;

  Mark mark() const { return mark_; }
  // The HUD as the cards see it on the screen as it is now (Screen, the UI
  // scale): FIRE and ZOOM at their corners of the controls' W x H canvas, the
  // health row where the hunting HUD draws it, carried onto the tips' canvas.
  static rules::CoachScene SceneOnScreen(const platform::Rect& fire, const platform::Rect& zoom,
                                         platform::Vector2 controlsCanvas, const Host& host);
  // The card's words for a mark on the device in use.
  enum class Device { Touch, Keyboard, Pad };
  static std::string Words(Mark mark, Device device);

  void Start() override;
  void Update() override;
  void OnGUI() override;
  void OnDestroy() override;

 private:
  Phase HuntPhase() const;
  void Show(Mark m);
  void Finish(bool skipped);
  void RecordDone();
  void NoteDevice();
  bool SkipPressed() const;
  std::string SkipText() const;
  rules::CoachScene Scene() const;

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
