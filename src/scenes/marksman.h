#pragma once
// The marksman: a scripted good player that plays the current mission to its
// end through the player's own input (a finger dragging the look, the fire
// button, the zoom button, the night-goggles button) with a human's limits: a
// reaction time to each newly chosen target, a turn rate, a small aim error,
// and the rifle's own bolt and reload times. It sees what a player sees, where
// the animals are and how they move, and leads its shots by the bullet's speed;
// it never moves an animal, nor reads whether a shot will strike before it has.
//
// Scenario command:
//   marksman            play from the start panel (or from play) to the end
//   marksman error DEG  ... with an aim error of DEG degrees (default 0.05)
//   marksman trace      ... saying each target it takes, each shot, and once a
//                       second where it aims and what stands in the line
// At the end it prints one line:
//   marksman: won|lost|undecided with rifle R, time left T, health H, shots S, hits N
// and the script goes on (expectations then check the result).
namespace game {

void RegisterMarksmanScriptCommand();

}  // namespace game
