#pragma once
// Bullet catchers: berms, backstops and walls that remove a stray bullet the
// moment it touches them, so it neither flies on nor rolls about the scene.
// Both react to physical contact with an object tagged "Bullet".
#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class BulletHit : public platform::Behaviour {
 public:
  static inline bool hitbullet = false;  // a bullet touched the catcher

 protected:
  void Start() override;
  void OnCollisionEnter(const platform::Collision& collision) override;
};

// The same catcher without the class-level mark.
class Bulletdestroy : public platform::Behaviour {
 protected:
  void OnCollisionEnter(const platform::Collision& collision) override;
};

// True when the contact's other side is a bullet (and removes it).
bool CatchBullet(const platform::Collision& collision);

}  // namespace game
