#pragma once
// Four-legged creatures: one builder and one pose library shared by the stag,
// rabbit, wolf, boar, bear and lion. A shape says how big each piece is and what
// the species wears (antlers, tusks, mane); a clip table says which motion each
// of its clip names plays.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "content/rig.h"

namespace game {

// What a clip shows. The species' clip names map onto these.
enum class Motion {
  Stand,       // breathing, ear flicks, a look to the side, tail sway
  Walk,        // lateral-sequence walk, legs in phase
  Run,         // gallop, body rocking
  Hop,         // hind legs together, forelegs together: rabbits
  Graze,       // head down to the grass, nibbling; up again at the end
  LookAround,  // head high, turning left and right: alarmed
  SitUp,       // on the haunches, ears straight up: a rabbit on watch
  Sniff,       // head low, swinging side to side: a bear on four legs
  Howl,        // muzzle to the sky, mouth open
  Bite,        // lunging snaps from a standing stance
  Claw,        // half-rearing, forepaws swiping in turn
  RearBite,    // standing tall on the hind legs, biting down
  Death,       // knees buckle, falls onto its side, stays
};

enum class QuadrupedExtra : unsigned {
  None = 0,
  Antlers = 1,
  Tusks = 2,
  Mane = 4,
  Hump = 8,
  Crest = 16,  // a ridge of bristles standing up along the spine (boar)
  BushyTail = 32,
  TailTuft = 64,
  RumpPatch = 128,  // a pale patch round the tail
};
inline QuadrupedExtra operator|(QuadrupedExtra a, QuadrupedExtra b) {
  return static_cast<QuadrupedExtra>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
inline bool Has(QuadrupedExtra set, QuadrupedExtra flag) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

struct QuadrupedShape {
  std::string name;
  float hipHeight = 1.0f;   // body joint (centre of the torso) above the ground
  float bodyLength = 1.4f;  // torso, nose-to-tail direction
  float bodyHeight = 0.6f;
  float bodyWidth = 0.5f;
  float chestScale = 1.1f;  // front of the torso relative to the back
  float legThickness = 0.09f;
  float hindThigh = 1.0f;  // thigh bulk relative to the leg thickness
  float neckLength = 0.5f;
  float neckRaise = 45.0f;  // degrees above horizontal
  float neckThickness = 0.14f;
  float headLength = 0.4f;
  float headHeight = 0.2f;
  float headWidth = 0.18f;
  float snoutLength = 0.2f;  // part of the head length that is muzzle
  float earLength = 0.15f;
  float earWidth = 0.07f;
  float tailLength = 0.2f;
  float tailThickness = 0.05f;
  float tailDroop = 60.0f;  // degrees below horizontal at rest
  float antlerSize = 1.0f;
  float muzzleRoot = 1.0f;  // muzzle thickness where it leaves the skull (relative)
  float muzzleTip = 1.0f;   // and at the nose: small is pointed (wolf), large is blunt (boar, bear)
  enum class Ears { Pointed, Leaf, Round } ears = Ears::Pointed;
  float earSplay = 45.0f;            // degrees out from upright
  float crouch = 0.0f;               // degrees the legs stay folded at rest (a rabbit's hunch)
  platform::Color back{0, 0, 0, 0};  // a darker saddle along the back, if alpha > 0
  bool paws = false;                 // soft paws instead of hooves
  float footLength = 0.0f;           // a long foot lying forward on the ground (rabbit hind legs)
  float hopHeight = 0.0f;            // body rise of a hop
  QuadrupedExtra extras = QuadrupedExtra::None;
  platform::Color coat{0.5f, 0.4f, 0.3f};
  platform::Color belly{0.8f, 0.7f, 0.6f};
  platform::Color dark{0.12f, 0.1f, 0.08f};  // hooves, paws, nose
  // A muzzle of its own colour (when alpha > 0) and the nose's size against a
  // pointed muzzle's: a bear's face reads by its pale snout and the small dark
  // nose on its tip; a dark nose as wide as the snout's end looks like a hole.
  platform::Color muzzle{0, 0, 0, 0};
  float noseSize = 1.0f;
  float noseRise = 0.6f;                       // how far up the muzzle's end a smaller nose sits (1: at its top edge)
  platform::Color accent{0.85f, 0.8f, 0.65f};  // antlers, tusks, mane, rump patch
  // Gait tuning: leg swing in degrees at walk and run, and body bob in metres.
  float walkSwing = 22.0f;
  float runSwing = 40.0f;
  float walkBob = 0.025f;
  float runBob = 0.07f;
};

struct QuadrupedClip {
  std::string name;
  Motion motion;
  float length;
  bool loop = true;
};

// Builds the rig: parts "Body" (root), "Neck", "Head", "Jaw", "EarL", "EarR",
// "Tail", and for each leg FL, FR, HL, HR an upper part ("LegFL") and a lower
// part ("LegFLLower"). `seed` varies size, colour and antlers a little.
Rig BuildQuadruped(const QuadrupedShape& shape, const std::vector<QuadrupedClip>& clips, const std::string& defaultClip,
                   std::uint64_t seed);

}  // namespace game
