#pragma once
// Builders for every rigged creature and thing in the game, and the clip names
// the game's behaviours play on each, so the two can be checked against each other.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/rig.h"

namespace game {

// "Stag", "Rabbit", "Wolf", "Boar", "Bear", "Lion". Seed 0 is the plain model;
// other seeds vary size, colour and antlers a little.
Rig BuildQuadrupedSpecies(std::string_view species, std::uint64_t seed);
// "Eagle", "Duck".
Rig BuildBird(std::string_view species, std::uint64_t seed);
// "WalkingDino" (a large biped), "FlyingDino" (long wings and a crest). Their clips
// are the states of their animator graphs (dino_animator.h).
Rig BuildDino(std::string_view species, std::uint64_t seed);
// "Jeep" (body, four wheels "WheelFL" ...), "Bullet" (with its "Tracer"), "Shell".
Rig BuildProp(std::string_view name);

// Every rig by name (all of the above); an empty rig for an unknown name.
Rig BuildCreature(std::string_view name, std::uint64_t seed);
const std::vector<std::string>& CreatureNames();

// Which clips a behaviour of the game plays on which rig.
struct ClipRequirement {
  std::string behaviour;
  std::string rig;
  std::vector<std::string> clips;
};
const std::vector<ClipRequirement>& CreatureClipRequirements();

}  // namespace game
