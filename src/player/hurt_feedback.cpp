#include "player/hurt_feedback.h"

#include <algorithm>

#include "mission/mission_controller.h"
#include "mission/player_health.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "player/captions.h"
#include "progress/progress_rules.h"

namespace game {

using namespace platform;

void HurtFeedback::Start() {
  lastHealth_ = PlayerHealth::playerhealth;
  auto* source = gameObject()->AddComponent<AudioSource>();
  source->spatialBlend = 0;
  source->loop = true;
  source->clip = heartbeat;
  beat_ = source;
}

bool HurtFeedback::heartbeatPlaying() const {
  const AudioSource* s = beat_.get();
  return s && s->isPlaying();
}

// Its own sequence: drawing from the game's would change a seeded run.
float HurtFeedback::NextJitter() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 7;
  rng_ ^= rng_ << 17;
  return static_cast<float>(rng_ >> 40) * (2.0f / 16777216.0f) - 1.0f;
}

void HurtFeedback::TakeJoltOut() {
  if (!jolted_) return;
  jolted_ = false;
  if (Camera* cam = view.get()) cam->transform()->localRotation = unjolted_;
}

// The GUI pass comes after the cameras have drawn.
void HurtFeedback::OnGUI() { TakeJoltOut(); }

void HurtFeedback::Update() {
  TakeJoltOut();  // in case no GUI pass ran since the last jolt
  const float health = PlayerHealth::playerhealth;
  if (health < lastHealth_) {
    // A bite takes a point a frame: the flash holds while it lasts, and a
    // single big blow flashes as hard.
    flash_ = std::min(1.0f, std::max(flash_, 0.55f) + 0.04f * (lastHealth_ - health));
    // The pad shakes with the bite, again each time the last shake has nearly
    // run out while the bite goes on.
    if (shake_ < kShakeTime * 0.2f) Input::RumbleGamepad(0.9f, kShakeTime + 0.05f);
    shake_ = kShakeTime;
  }
  lastHealth_ = health;
  flash_ = std::max(0.0f, flash_ - kFlashFade * Time::unscaledDeltaTime);
  shake_ = std::max(0.0f, shake_ - Time::deltaTime);

  if (AudioSource* s = beat_.get()) {
    const bool beat = heartbeat && progress::EffectsOn() && health > 0 && health < kHeartbeatBelow &&
                      !GUI_Controller::missionfailed && !GUI_Controller::missionsuccess;
    if (beat && !s->isPlaying()) s->Play();
    if (!beat && s->isPlaying()) s->Stop();
  }
  // Kept up for as long as the heart beats loud (with sound effects off too:
  // the danger is the same).
  if (heartbeat && health > 0 && health < kHeartbeatBelow && !GUI_Controller::missionfailed &&
      !GUI_Controller::missionsuccess) {
    Captions::Say("Heartbeat");
  }
}

// The flash for this frame's GUI pass; and, after the look has set the view
// for the frame, a jolt on top for the cameras to draw.
void HurtFeedback::LateUpdate() {
  if (ScreenPicture* picture = edgeFlash.get()) {
    picture->SetEnabled(flash_ > 0.01f);
    picture->color = Color(1, 1, 1, flash_);
  }
  if (shake_ <= 0) return;
  Camera* cam = view.get();
  if (!cam) return;
  const float k = kShakeDegrees * shake_ / kShakeTime;
  Transform* t = cam->transform();
  unjolted_ = t->localRotation;
  jolted_ = true;
  t->localRotation = t->localRotation * Euler(k * NextJitter(), k * NextJitter(), 1.5f * k * NextJitter());
}

}  // namespace game
