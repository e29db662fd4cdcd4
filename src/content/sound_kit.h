#pragma once
// Every sound of the game, made by code: rifle reports (heavier for the bigger
// rifles), bolt and reload, clicks, spent cases, bullet hits, each animal's call
// and death cry, wings, the jeep's engine, water, wind, the clock, the mission
// jingles and the menu music; the places' quiet sounds and the hunter's
// heartbeat are in sound_kit_ambient.h.
#include <string>
#include <string_view>
#include <vector>

#include "content/sound_synth.h"

namespace game {

// All clip names the kit can build.
const std::vector<std::string>& SoundNames();
// The clip of that name; an empty clip (no samples) for an unknown name.
SoundData BuildSound(std::string_view name);
// Whether the kit has a recipe of that name (nothing is built).
bool HasSound(std::string_view name);

// Names for the game's uses.
std::string RifleShotSoundName(int rifle);  // "RifleShot1" ... "RifleShot7"
const std::vector<std::string>& ShellSoundNames();
const std::vector<std::string>& FootfallSoundNames();  // an animal's steps on turf
struct CreatureSounds {
  std::string call;   // what it says while alive (alarm, howl, roar)
  std::string death;  // its death cry
};
// For "Stag", "Rabbit", "Wolf", "Boar", "Bear", "Lion", "Eagle", "Duck", "WalkingDino", "FlyingDino".
CreatureSounds CreatureSoundNames(std::string_view creature);

// The menu music (in music.cpp): a seamless loop of twelve bars, about 34 seconds.
SoundData BuildMenuMusic();
SoundData BuildJingle(bool success);

}  // namespace game
