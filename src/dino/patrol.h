#pragma once
// The dinosaur's patrol: walks its route and chases the player once woken. A
// hit zone on a dinosaur enables it (and the dinosaur's navigation agent), which
// is how a shot sets a standing dinosaur moving. For now it is only its name, so
// that the hit zones can find and enable it; its walking comes with the
// dinosaur missions.
#include "platform/core/component.h"

namespace game {

class Patrol : public platform::Behaviour {};

}  // namespace game
