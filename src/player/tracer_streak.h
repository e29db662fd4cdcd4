#pragma once
// The tracer behind a flying bullet: a thin streak laid along the way the
// bullet has come, brightest at the bullet and fading to nothing behind it.
// Each frame it is stretched to the stretch of flight just flown (never back
// past the muzzle) and kept a couple of pixels wide in the view that draws it
// (the action camera while it has the shot, the hunter's otherwise), so from
// the side it is a fine line and end-on a point. The object it sits on carries
// the streak's mesh: `restLength` long toward -Z, `restRadius` at the bullet.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace game {

class TracerStreak : public platform::Behaviour {
 public:
  float restLength = 1.6f;      // the mesh's own length, metres
  float restRadius = 0.01f;     // the mesh's own radius at the bullet, metres
  float trailSeconds = 0.012f;  // how much of the flight the streak shows
  float maxLength = 14.0f;
  float pixelsWide = 2.5f;  // on a 768-pixel-high view

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  platform::Vector3 from_{0, 0, 0};  // where the bullet set out
};

}  // namespace game
