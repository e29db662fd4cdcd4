// The six four-legged species: their shapes and the clip names their behaviours
// play. Sizes are in metres and chosen so each reads at a glance from a hundred
// metres through a scope: the stag's antlers, the boar's low bulk and tusks, the
// bear's hump, the lion's mane, the wolf's pointed ears and bushy tail.
#include "content/creature_builders.h"

#include "content/quadruped_rig.h"

namespace game {

using platform::Color;

namespace {

Rig BuildStag(std::uint64_t seed) {
  QuadrupedShape s;
  s.name = "Stag";
  s.hipHeight = 1.05f;
  s.bodyLength = 1.45f;
  s.bodyHeight = 0.6f;
  s.bodyWidth = 0.46f;
  s.chestScale = 1.08f;
  s.legThickness = 0.075f;
  s.hindThigh = 1.25f;
  s.neckLength = 0.62f;
  s.neckRaise = 52;
  s.neckThickness = 0.13f;
  s.headLength = 0.46f;
  s.headHeight = 0.2f;
  s.headWidth = 0.19f;
  s.snoutLength = 0.2f;
  s.earLength = 0.21f;
  s.earWidth = 0.11f;
  s.tailLength = 0.16f;
  s.tailThickness = 0.045f;
  s.tailDroop = 55;
  s.antlerSize = 1.15f;
  s.extras = QuadrupedExtra::Antlers | QuadrupedExtra::RumpPatch;
  s.coat = Color(0.56f, 0.36f, 0.2f);
  s.belly = Color(0.86f, 0.76f, 0.6f);
  s.dark = Color(0.14f, 0.1f, 0.08f);
  s.accent = Color(0.9f, 0.84f, 0.7f);
  s.walkSwing = 22;
  s.runSwing = 42;
  s.ears = QuadrupedShape::Ears::Leaf;
  s.earSplay = 62;
  return BuildQuadruped(s,
                        {{"walk", Motion::Walk, 1.0f},
                         {"run", Motion::Run, 0.62f},
                         {"idle", Motion::Stand, 3.0f},
                         {"idle1", Motion::Graze, 3.0f},
                         {"idle2", Motion::LookAround, 2.8f},
                         {"death", Motion::Death, 1.4f, false}},
                        "idle", seed);
}

Rig BuildRabbit(std::uint64_t seed) {
  QuadrupedShape s;
  s.name = "Rabbit";
  s.hipHeight = 0.19f;
  s.bodyLength = 0.3f;
  s.bodyHeight = 0.21f;
  s.bodyWidth = 0.18f;
  s.chestScale = 0.85f;
  s.legThickness = 0.022f;
  s.hindThigh = 2.0f;
  s.neckLength = 0.05f;
  s.neckRaise = 35;
  s.neckThickness = 0.055f;
  s.headLength = 0.11f;
  s.headHeight = 0.095f;
  s.headWidth = 0.09f;
  s.snoutLength = 0.025f;
  s.earLength = 0.14f;
  s.earWidth = 0.055f;
  s.tailLength = 0.04f;
  s.tailThickness = 0.02f;
  s.tailDroop = 10;
  s.paws = true;
  s.footLength = 0.09f;
  s.hopHeight = 0.12f;
  s.extras = QuadrupedExtra::RumpPatch;
  s.coat = Color(0.6f, 0.5f, 0.38f);
  s.belly = Color(0.88f, 0.84f, 0.76f);
  s.dark = Color(0.32f, 0.26f, 0.2f);
  s.accent = Color(0.96f, 0.95f, 0.92f);
  s.walkBob = 0.01f;
  s.runSwing = 45;
  s.ears = QuadrupedShape::Ears::Leaf;
  s.earSplay = 10;
  s.crouch = 38;
  s.muzzleTip = 1.2f;
  return BuildQuadruped(s,
                        {{"walk", Motion::Hop, 0.7f},
                         {"run", Motion::Hop, 0.42f},
                         {"idle", Motion::Stand, 2.0f},
                         {"idle1", Motion::Graze, 2.0f},
                         {"idle2", Motion::SitUp, 2.0f},
                         {"death", Motion::Death, 0.9f, false}},
                        "idle1", seed);
}

Rig BuildWolf(std::uint64_t seed) {
  QuadrupedShape s;
  s.name = "Wolf";
  s.hipHeight = 0.56f;
  s.bodyLength = 1.0f;
  s.bodyHeight = 0.38f;
  s.bodyWidth = 0.3f;
  s.chestScale = 1.15f;
  s.legThickness = 0.05f;
  s.hindThigh = 1.3f;
  s.neckLength = 0.24f;
  s.neckRaise = 30;
  s.neckThickness = 0.11f;
  s.headLength = 0.3f;
  s.headHeight = 0.15f;
  s.headWidth = 0.16f;
  s.snoutLength = 0.15f;
  s.earLength = 0.13f;
  s.earWidth = 0.09f;
  s.tailLength = 0.5f;
  s.tailThickness = 0.04f;
  s.tailDroop = 68;
  s.paws = true;
  s.extras = QuadrupedExtra::BushyTail;
  s.coat = Color(0.46f, 0.45f, 0.43f);
  s.belly = Color(0.78f, 0.76f, 0.72f);
  s.dark = Color(0.12f, 0.12f, 0.12f);
  s.runSwing = 44;
  s.earSplay = 14;
  s.muzzleTip = 0.5f;
  s.back = Color(0.3f, 0.29f, 0.28f);
  s.snoutLength = 0.15f;
  return BuildQuadruped(s,
                        {{"walk", Motion::Walk, 0.9f},
                         {"run", Motion::Run, 0.5f},
                         {"idle", Motion::Stand, 3.0f},
                         {"idleNormal", Motion::Stand, 3.0f},
                         {"howl", Motion::Howl, 2.8f},
                         {"idleLookAround", Motion::LookAround, 3.0f},
                         {"standBite", Motion::Bite, 0.8f},
                         {"death", Motion::Death, 1.2f, false}},
                        "idleNormal", seed);
}

Rig BuildBoar(std::uint64_t seed) {
  QuadrupedShape s;
  s.name = "Boar";
  s.hipHeight = 0.5f;
  s.bodyLength = 1.15f;
  s.bodyHeight = 0.56f;
  s.bodyWidth = 0.44f;
  s.chestScale = 1.18f;
  s.legThickness = 0.06f;
  s.hindThigh = 1.2f;
  s.neckLength = 0.16f;
  s.neckRaise = 8;
  s.neckThickness = 0.22f;
  s.headLength = 0.46f;
  s.headHeight = 0.26f;
  s.headWidth = 0.24f;
  s.snoutLength = 0.24f;
  s.earLength = 0.1f;
  s.earWidth = 0.08f;
  s.tailLength = 0.2f;
  s.tailThickness = 0.02f;
  s.tailDroop = 75;
  s.extras = QuadrupedExtra::Tusks | QuadrupedExtra::Hump;
  s.coat = Color(0.45f, 0.36f, 0.28f);
  s.belly = Color(0.56f, 0.47f, 0.38f);
  s.dark = Color(0.16f, 0.12f, 0.1f);
  s.accent = Color(0.97f, 0.94f, 0.84f);
  s.walkSwing = 24;
  s.runSwing = 38;
  s.muzzleRoot = 1.3f;
  s.muzzleTip = 1.4f;
  s.earSplay = 40;
  s.back = Color(0.22f, 0.17f, 0.14f);
  s.extras = s.extras | QuadrupedExtra::Crest;
  return BuildQuadruped(s,
                        {{"walk", Motion::Walk, 0.8f},
                         {"run", Motion::Run, 0.45f},
                         {"idle", Motion::Stand, 3.0f},
                         {"idle1", Motion::Graze, 3.0f},
                         {"idle2", Motion::LookAround, 2.8f},
                         {"death", Motion::Death, 1.2f, false}},
                        "idle1", seed);
}

Rig BuildBear(std::uint64_t seed) {
  QuadrupedShape s;
  s.name = "Bear";
  s.hipHeight = 0.85f;
  s.bodyLength = 1.6f;
  s.bodyHeight = 0.88f;
  s.bodyWidth = 0.78f;
  s.chestScale = 1.1f;
  s.legThickness = 0.14f;
  s.hindThigh = 1.15f;
  s.neckLength = 0.3f;
  s.neckRaise = 12;
  s.neckThickness = 0.26f;
  s.headLength = 0.42f;
  s.headHeight = 0.34f;
  s.headWidth = 0.38f;
  s.snoutLength = 0.15f;
  s.earLength = 0.12f;
  s.earWidth = 0.13f;
  s.tailLength = 0.1f;
  s.tailThickness = 0.05f;
  s.tailDroop = 50;
  s.paws = true;
  s.extras = QuadrupedExtra::Hump;
  s.coat = Color(0.36f, 0.23f, 0.13f);
  s.belly = Color(0.3f, 0.2f, 0.12f);
  s.dark = Color(0.1f, 0.07f, 0.05f);
  s.walkSwing = 20;
  s.runSwing = 32;
  s.walkBob = 0.03f;
  s.ears = QuadrupedShape::Ears::Round;
  s.earSplay = 35;
  s.muzzleTip = 1.25f;
  s.muzzleRoot = 1.1f;
  s.muzzle = Color(0.56f, 0.4f, 0.25f);
  s.noseSize = 0.7f;
  s.noseRise = 0.85f;
  return BuildQuadruped(s,
                        {{"walk", Motion::Walk, 1.2f},
                         {"run", Motion::Run, 0.7f},
                         {"Run", Motion::Run, 0.7f},
                         {"idle", Motion::Stand, 3.0f},
                         {"idle4Legs", Motion::Sniff, 2.5f},
                         {"2LegsBiteAttack", Motion::RearBite, 1.4f},
                         {"4LegsDeath", Motion::Death, 1.6f, false},
                         {"die", Motion::Death, 1.6f, false},
                         {"death", Motion::Death, 1.6f, false}},
                        "idle4Legs", seed);
}

Rig BuildLion(std::uint64_t seed) {
  QuadrupedShape s;
  s.name = "Lion";
  s.hipHeight = 0.82f;
  s.bodyLength = 1.55f;
  s.bodyHeight = 0.52f;
  s.bodyWidth = 0.42f;
  s.chestScale = 1.15f;
  s.legThickness = 0.085f;
  s.hindThigh = 1.2f;
  s.neckLength = 0.3f;
  s.neckRaise = 25;
  s.neckThickness = 0.17f;
  s.headLength = 0.35f;
  s.headHeight = 0.26f;
  s.headWidth = 0.28f;
  s.snoutLength = 0.12f;
  s.earLength = 0.08f;
  s.earWidth = 0.09f;
  s.tailLength = 0.85f;
  s.tailThickness = 0.03f;
  s.tailDroop = 65;
  s.paws = true;
  s.extras = QuadrupedExtra::Mane | QuadrupedExtra::TailTuft;
  s.coat = Color(0.78f, 0.6f, 0.36f);
  s.belly = Color(0.9f, 0.8f, 0.62f);
  s.dark = Color(0.25f, 0.16f, 0.1f);
  s.accent = Color(0.45f, 0.27f, 0.12f);
  s.runSwing = 40;
  s.ears = QuadrupedShape::Ears::Round;
  s.earSplay = 30;
  s.muzzleRoot = 1.2f;
  s.muzzleTip = 1.15f;
  return BuildQuadruped(s,
                        {{"walk", Motion::Walk, 1.1f},
                         {"run", Motion::Run, 0.6f},
                         {"idle", Motion::LookAround, 3.0f},
                         {"clawsAttackCombo", Motion::Claw, 1.2f},
                         {"death", Motion::Death, 1.4f, false}},
                        "idle", seed);
}

}  // namespace

Rig BuildQuadrupedSpecies(std::string_view species, std::uint64_t seed) {
  if (species == "Stag") return BuildStag(seed);
  if (species == "Rabbit") return BuildRabbit(seed);
  if (species == "Wolf") return BuildWolf(seed);
  if (species == "Boar") return BuildBoar(seed);
  if (species == "Bear") return BuildBear(seed);
  if (species == "Lion") return BuildLion(seed);
  return Rig{};
}

}  // namespace game
