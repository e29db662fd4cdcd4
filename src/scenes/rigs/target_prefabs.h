#pragma once
// What the practice range is made of: knock-down targets, steel plates, bullet
// catchers and posts with a body and a head zone. Each is a template to
// Instantiate at a place and rotation; the front of each faces its own +Z, so
// turn it toward the shooter (the action camera frames a struck target from in
// front of it, 5 units along its +Z).
#include <string>

#include "platform/core/math.h"
#include "platform/core/prefab.h"

namespace game {

// "DummyTarget": a low stand with a round-faced board standing on it. The board
// ("Plate", a rigid body of 8 kg) is the DummyTarget's Target and a Hit_Normal
// zone (hit sound "HitGround"), so a hit is no miss, brings the action camera
// and knocks the board over; about 5 s later it stands up again. Its origin is
// on the ground under the stand; the board's face is 1 m across, centred 0.7 m up.
platform::Prefab MakeDummyTargetPrefab();

// "SteelPlate": a fixed square plate 0.6 m across on a post, centred 1.2 m up,
// with a Hit_Normal zone on the plate (hit sound "HitGround"). The post is no zone.
platform::Prefab MakeSteelPlatePrefab();

// "BulletCatcher": an earth berm of `size` metres (its origin on the ground
// under its centre) with a box collider. With `markHits` it carries BulletHit
// (which also raises BulletHit::hitbullet), else Bulletdestroy. A bullet's ray
// strikes it like any surface without a hit zone (a miss, with a dust or chip
// burst); the catcher itself removes bullets that touch it.
platform::Prefab MakeBulletCatcherPrefab(platform::Vector3 size = {12, 3, 2}, bool markHits = true);

// "<bodyName>Post": a post carrying a mannequin with two zones: a body zone
// (Hit_Body on the child object named `bodyName`, a 0.5 x 0.7 x 0.35 m box
// centred 1.1 m up; its name is what Hit_Body::name reads after a body hit) and
// a head zone (Hit_Head on the child "<bodyName>Head", a ball of 0.16 m radius
// 1.62 m up). Both have the post as rootParent and RootObject, the flesh impact
// as ParticleHit and the sound "HitFlesh". The post carries no patrol and no
// agent, as no hunting animal does: hits are recorded all the same. The pole
// under the mannequin is solid but no zone.
platform::Prefab MakeZonePostPrefab(std::string bodyName);

}  // namespace game
