#pragma once
// The base of every hit zone: a component on an object that owns a collider
// (a creature's body, its head, a plain surface). A bullet that strikes the
// collider finds the zone on the collider's own object, writes where it struck
// into PositionFocusOffset and calls OnHit once; the zone records the hit and
// plays a hit sound at the impact point. Creatures poll the records.
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/prefab.h"
#include "platform/physics/physics.h"

namespace game {

class AS_Bullet;

// What a creature that rests until it is shot implements (a dinosaur asleep at
// its wander point): the hit zone calls it through this interface, so the zone
// needs to know no creature above it.
class WakesOnHit {
 public:
  virtual void WakeOnHit() = 0;

 protected:
  ~WakesOnHit() = default;
};

class AS_BulletHiter : public platform::Behaviour {
 public:
  // From the zone object's position to the last impact point; written by the
  // bullet just before it calls the zone, read by the action camera to frame the hit.
  platform::Vector3 PositionFocusOffset{0, 0, 0};
  // What the bullet spawns where it strikes this zone (blood, splinters); may be empty.
  platform::Prefab ParticleHit;
  // The creature's root, handed to the action camera; this zone's own object if left empty.
  platform::Ref<platform::GameObject> RootObject;
  // One of these is picked at random per hit.
  std::vector<platform::AudioClipPtr> Sounds;

  // Called by the bullet for each zone it strikes, once per bullet.
  virtual void OnHit(const platform::RaycastHit& hit, AS_Bullet* bullet);
  // Plays one random clip of Sounds at `point`: a short-lived "SoundHit" object,
  // so the sound stays where the bullet struck and outlives the zone's creature.
  void AddAudio(platform::Vector3 point);

  // How long the "SoundHit" object lives (game time).
  static constexpr double kSoundLifetime = 3.0;

 protected:
  void Awake() override;
  // The name of the object that owns the struck collider (this zone's own object
  // when the hit carries none).
  std::string StruckName(const platform::RaycastHit& hit) const;
  // Wakes every component on `root` that rests until shot, and enables its
  // navigation agent. Animals that carry neither lose nothing: the hit still counts.
  static void WakePatrol(platform::GameObject* root);
};

}  // namespace game
