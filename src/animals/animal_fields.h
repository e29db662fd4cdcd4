#pragma once
// Names the animals folder's class-level fields in the shared-state registry
// ("DuckFly.fire"), for scripts, dumps and tests.
namespace game {

void RegisterAnimalFields();

}  // namespace game
