#pragma once
// The bullet every rifle fires and the small bursts its strikes leave behind.
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"

namespace game {

// The bullet the rifle spawns (Gun::Bullets): an object "Bullet" tagged "Bullet"
// on layer 2 (which no bullet ray sees), with AS_Bullet, a rigid body without
// gravity (mass 0.05, so the rifles' pushes give about 120 m/s for the first
// rifle to 800 m/s for the last), a sphere collider of 2 cm for the bullet
// catchers to feel, and the content kit's bullet model with its glowing
// tracer. The bullet hides its model until it is 5 units from the main camera.
// Its own impact effect is MakeImpactPrefab(ImpactKind::Surface).
platform::Prefab MakeBulletPrefab();
// The bullet's model alone, added to ROOT (the kill replay's stand-in for a bullet).
void AddBulletModel(platform::GameObject& root);
// The bullets' layer: "ignore raycast", so no bullet ray ever meets another bullet.
inline constexpr int kBulletLayer = 2;

enum class ImpactKind {
  Terrain,  // a puff of dust and clods thrown up out of the ground
  Rock,     // grey chips and a few sparks thrown back toward the shooter
  Flesh,    // a spray of blood along the flight (the hit zones' ParticleHit)
  Surface,  // Terrain where it lands on the terrain's surface, Rock anywhere else
};

// An impact burst, "Impact<Kind>": a few low-poly pieces that fly out along the
// object's +Z (the bullet turns the effect along the ground's normal, or along
// its flight), tumble and shrink away within about 0.6 s of game time, so a
// strike seen in slow motion bursts slowly. Terrain and rock bursts play the
// sound "HitGround" (hit sounds ignore the sound-effects switch); flesh leaves
// the sound to the hit zone. The bullet destroys the effect 5 s after the strike.
platform::Prefab MakeImpactPrefab(ImpactKind kind);

}  // namespace game
