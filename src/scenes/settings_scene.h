#pragma once
// The settings screen's art, shared by the "Settings" scene and the overlay the
// mission rig lays over the pause screen.
namespace game {

class SettingsScreen;

// Paints the screen's pictures and styles in the game's look.
void DressSettingsScreen(SettingsScreen& screen);

}  // namespace game
