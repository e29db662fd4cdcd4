#pragma once
// The night levels' goggles: a night-vision effect on the hunter's view and
// one on the bullet's slow-motion camera, both off until the goggles button
// turns them on, and the button and its label in the game's look.
namespace game {

class NightLevelSetup;

// Fits the effects to "Main Camera" and "ActionCamera" (build the player rig
// first) and hands them and the control's styles to the set-up.
void FitNightGoggles(NightLevelSetup& setup);

}  // namespace game
