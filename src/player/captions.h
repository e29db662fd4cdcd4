#pragma once
// Captions for the sounds a hunter must not miss: a wolf's growl as it starts
// its charge, a bear's or a lion's, the heartbeat of low health. Where a sound
// has a place in the world the caption says where it came from, seen from
// the view at that moment ("Wolf growls — left"). Shown with the Captions
// setting on, a few seconds each, newest at the bottom, in the middle of the
// lower screen between ZOOM and FIRE, under the GUI style name "caption".
// The game says them where it starts the sounds; the audio knows nothing of it.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/gui/gui.h"

namespace game {

// One caption up, and until when (real time).
struct CaptionLine {
  std::string text;
  double until = 0;
};

class Captions : public platform::Behaviour {
 public:
  static constexpr float kShowSeconds = 3.5f;  // real time
  static constexpr int kMostShown = 3;

  // What is up now (oldest first), for the HUD and tests.
  static inline std::vector<CaptionLine> shown;

  // A sound without a place ("Heartbeat"). Saying the same again keeps it up.
  static void Say(const std::string& what);
  // A sound from a place in the world: its side is added.
  static void Say(const std::string& what, const platform::Vector3& from);
  // The side of `from` seen from a view at `eye` looking along `forward`
  // (the ground plane alone): "ahead", "right", "behind" or "left".
  static const char* SideOf(const platform::Vector3& eye, const platform::Vector3& forward,
                            const platform::Vector3& from);

  platform::GUIStyle style;  // scene-authored look; its name is forced to "caption"
  platform::TexturePtr backing;

  void Awake() override;
  void OnDestroy() override;
  void OnGUI() override;
};

}  // namespace game
