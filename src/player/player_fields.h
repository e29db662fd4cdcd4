#pragma once
// Names the player folder's class-level fields in the shared-state registry
// ("FPSInputController.firecount"), for scripts, dumps and tests.
namespace game {

void RegisterPlayerFields();

}  // namespace game
