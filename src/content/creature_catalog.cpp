// The catalogue of rigs and the clips the game's behaviours play on them. The
// table below is the contract between the animal behaviours and the content: a
// test walks it and fails if any clip a behaviour plays is missing from its rig.
#include "content/creature_builders.h"
#include "content/dino_animator.h"

namespace game {

namespace {

// Living things wear the creatures' material where they want the plain lit look.
Rig Living(Rig rig) {
  for (RigPart& p : rig.parts)
    if (p.material.empty()) p.material = "Creature";
  return rig;
}

}  // namespace

Rig BuildCreature(std::string_view name, std::uint64_t seed) {
  if (name == "Stag" || name == "Rabbit" || name == "Wolf" || name == "Boar" || name == "Bear" || name == "Lion") {
    return Living(BuildQuadrupedSpecies(name, seed));
  }
  if (name == "Eagle" || name == "Duck") return Living(BuildBird(name, seed));
  if (name == "WalkingDino" || name == "FlyingDino") return Living(BuildDino(name, seed));
  return BuildProp(name);
}

const std::vector<std::string>& CreatureNames() {
  static const std::vector<std::string> names = {"Stag", "Rabbit",      "Wolf",       "Boar", "Bear",   "Lion", "Eagle",
                                                 "Duck", "WalkingDino", "FlyingDino", "Jeep", "Bullet", "Shell"};
  return names;
}

const std::vector<ClipRequirement>& CreatureClipRequirements() {
  static const std::vector<ClipRequirement> table = [] {
    std::vector<ClipRequirement> t = {
        // Grazing animals that flee or charge.
        {"Stag_Controller", "Stag", {"walk", "run", "idle1", "idle2", "death"}},
        {"Stag_Controller_Snow", "Stag", {"walk", "run", "idle1", "idle2", "death"}},
        {"Wolf_Controller", "Wolf", {"walk", "run", "idleNormal", "howl", "idleLookAround", "standBite", "death"}},
        {"LionController", "Lion", {"walk", "run", "idle", "clawsAttackCombo", "death"}},
        {"Bear_Controller_Snow", "Bear", {"walk", "run", "idle4Legs", "2LegsBiteAttack", "4LegsDeath"}},
        // Waypoint walkers.
        {"StagController_Walking", "Stag", {"walk", "idle1", "idle2", "death"}},
        {"StagHeadShoot_Controller", "Stag", {"walk", "idle1", "idle2", "death"}},
        {"Wolf_Controller_New", "Wolf", {"walk", "idleNormal", "howl", "death"}},
        {"Rabbit_ControllerNew", "Rabbit", {"run", "idle1", "idle2", "death"}},
        {"BoarController_Walk", "Boar", {"walk", "idle1", "idle2", "death"}},
        // Charging attackers and the patrolling rabbit.
        {"BearEnemy", "Bear", {"walk", "Run", "2LegsBiteAttack", "die"}},
        {"BearEnemy1", "Bear", {"walk", "run", "2LegsBiteAttack", "4LegsDeath"}},
        {"Rabbit_Controller", "Rabbit", {"run", "death"}},
        // Idle animals.
        {"Wolf_Idle", "Wolf", {"death"}},
        {"Rabbit_Idle", "Rabbit", {"idle1", "death"}},
        {"BoarController_Idle", "Boar", {"idle1", "death"}},
        // Birds.
        {"Duck_ControllerNew", "Duck", {"fly", "falling", "FallingToHitTheFloor"}},
        {"Duck_Controller", "Duck", {"fly", "falling", "FallingToHitTheFloor"}},
        {"MenuDuck", "Duck", {"fly"}},
        {"DuckFly", "Duck", {"fly"}},
        {"Eagle_controllerNew", "Eagle", {"flyNormal", "falling", "hitTheGround"}},
        {"Eagle_Controller", "Eagle", {"flyNormal", "falling", "hitTheGround"}},
    };
    // The dinosaurs play whatever their animator graphs' states name.
    ClipRequirement walker{"Patrol", "WalkingDino", {}};
    for (const AnimatorGraphState& s : WalkingDinoGraph().states) walker.clips.push_back(s.clip);
    ClipRequirement flyer{"FlyingDino", "FlyingDino", {}};
    for (const AnimatorGraphState& s : FlyingDinoGraph().states) flyer.clips.push_back(s.clip);
    t.push_back(walker);
    t.push_back(flyer);
    return t;
  }();
  return table;
}

}  // namespace game
