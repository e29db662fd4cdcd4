#pragma once
// Names the menus folder's class-level fields in the shared-state registry
// ("MenuScript.gamestart"), for scripts, dumps and tests.
namespace game {

void RegisterMenuFields();

}  // namespace game
