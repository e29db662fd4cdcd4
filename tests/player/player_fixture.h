// A hand-made player for the look and rifle tests: the player object with the
// touch controller, the look, the rifle holder and a standing motor; the view
// camera and the rifle camera; rifles with short known clips, sounds, a zoom
// list, and bullet and case templates that count what they make.
#pragma once
#include <memory>
#include <vector>

#include "kit/test_game.h"
#include "platform/audio/audio.h"
#include "platform/gui/screen_picture.h"
#include "platform/render/camera.h"
#include "player/first_person_look.h"
#include "player/hunt_touch_controls.h"
#include "player/rifle.h"
#include "player/rifle_holder.h"

namespace playertest {

// Clip lengths of the test rifles, seconds.
inline constexpr float kBoltLength = 1.0f;
inline constexpr float kReloadLength = 2.0f;
// The fire button's centre on a 1024 x 768 screen (top-left origin).
inline constexpr float kFireX = 1024 - 141 + 60, kFireY = 768 - 171 + 70;
// The zoom button's centre.
inline constexpr float kZoomX = 30 + 60, kZoomY = 600 + 70;

struct Counts {
  int bullets = 0;
  int shells = 0;
};

struct TestPlayer {
  platform::GameObject* player = nullptr;
  game::FPSInputController* input = nullptr;
  game::FPSController* look = nullptr;
  game::GunHanddle* holder = nullptr;
  platform::Camera* view = nullptr;
  platform::Camera* gunView = nullptr;
  platform::ScreenPicture* fireButton = nullptr;
  std::vector<game::Gun*> rifles;
  std::shared_ptr<Counts> counts = std::make_shared<Counts>();
  platform::AudioClipPtr fire, boltStart, boltEnd, reloadStart, reloadEnd;
  platform::TexturePtr released, pressed;

  // The equipped rifle (null when none).
  game::Gun* gun() const { return holder->CurrentGun.get(); }
};

// Resets the shared state the controls read (no result, not paused, play running),
// builds the player in a fresh scene, and runs it for a quarter of a second so
// every Start has run and the rifle's fire rate has passed since the level began.
// `zoomSteps` is every rifle's zoom list.
TestPlayer LoadTestPlayer(testkit::TestGame& game, int rifles = 7, std::vector<float> zoomSteps = {40, 25, 12, 6, 3});

// Frames until `done` holds, at most `limit`; false if it never did.
template <class F>
bool FramesUntil(testkit::TestGame& game, F done, int limit = 600) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    game.Frames(1);
  }
  return done();
}

// Whether `source` has a one-shot of `clip` sounding.
bool Sounding(const platform::AudioSource* source, const platform::AudioClipPtr& clip);

}  // namespace playertest
