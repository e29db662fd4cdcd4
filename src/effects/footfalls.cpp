#include "effects/footfalls.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "progress/progress_rules.h"

namespace game {

using namespace platform;

void Footfalls::Start() { last_ = transform()->position(); }

void Footfalls::Update() {
  const Vector3 now = transform()->position();
  Vector3 moved = now - last_;
  last_ = now;
  moved.y = 0;
  const float dt = Time::deltaTime;
  if (dt <= 0) return;
  const float step = glm::length(moved), speed = step / dt;
  // A jump (placed somewhere new by a script or a respawn) is not a stride.
  if (speed < slowest || step > stride * 2) {
    travelled_ = 0;
    return;
  }
  travelled_ += step;
  if (travelled_ < stride) return;
  travelled_ = std::fmod(travelled_, stride);
  if (steps.empty() || !progress::EffectsOn()) return;
  auto* voice = GetComponent<AudioSource>();
  if (!voice) return;
  const float pace = std::clamp((speed - slowest) / std::max(0.01f, runSpeed - slowest), 0.0f, 1.0f);
  voice->PlayOneShot(steps[next_++ % steps.size()], walkVolume + (runVolume - walkVolume) * pace);
}

}  // namespace game
