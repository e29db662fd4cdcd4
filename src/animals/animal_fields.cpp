/*
 * Hands the registry a pointer to DuckFly::fire, not a copy of its value.
 */
#include "animals/animal_fields.h"

#include "animals/duck_fly.h"
#include "platform/core/shared_state.h"

namespace game {

void RegisterAnimalFields() {
  using platform::SharedState;
  SharedState::Register("DuckFly.fire", &DuckFly::fire);
}

}  // namespace game
