#pragma once
// Every key of the saved progress store, with its encoding. The store is a flat
// map of text keys to 32-bit integers; a key never written reads 0, so "missing"
// and "0" mean the same thing everywhere. Names are exact, irregular capitals included.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game::keys {

// The player's cash in whole units.
inline constexpr const char* Earnings = "Earnings";
// Sound effects switch: 1 = effects and clicks play, anything else = silent.
inline constexpr const char* FX = "FX";
// Music switch: 1 = play the menu music, 2 = stop it, other values leave it as it is.
inline constexpr const char* Music = "Music";
// Click switch of the main menu's texture buttons: 1 = click.
inline constexpr const char* Soundfx = "soundfx";
// The equipped rifle, 1..7 (0 until a screen defaults it to 1).
inline constexpr const char* Gun = "Gun";
// The animal chosen on the selection screen, 0..5 in the order of `Animal`.
inline constexpr const char* SelectedAnimal = "SelectedAnimal";
// How far the campaign map is open: the highest campaign level reached plus 1.
// Winning campaign level k raises it to k + 2 (never lowers it), and the map
// shows level k (k >= 2) while it is above k; a fresh store reads 0 and shows
// level 1 alone. The paged level chooser reads it too, as its count of open
// level buttons (at least 1).
inline constexpr const char* LastLevel = "LastLevel";
// The current dinosaur mission, 1-based, and how many missions are unlocked beyond the first.
inline constexpr const char* DinoMission = "level2";
inline constexpr const char* DinoUnlocked = "locken";
// First-use marks of the controls.
inline constexpr const char* Aim = "Aim";
inline constexpr const char* Shoot = "Shoot";
inline constexpr const char* Zoom = "Zoom";
// The advertising service's own consent records.
inline constexpr const char* UserConsent = "UserConsent";
inline constexpr const char* CcpaConsent = "CcpaConsent";

// The six animal tracks, in the order "SelectedAnimal" counts them.
enum class Animal { Stag = 0, Rabbit = 1, Wolf = 2, Boar = 3, Eagle = 4, Duck = 5 };
inline constexpr int kAnimalCount = 6;
inline constexpr int kLevelsPerTrack = 8;
inline constexpr std::array<Animal, kAnimalCount> kAnimals = {Animal::Stag, Animal::Rabbit, Animal::Wolf,
                                                              Animal::Boar, Animal::Eagle,  Animal::Duck};

// "StagLevelCompleted" ...: the highest open level of the track (level 1 is always
// open; 9 means all eight are won).
std::string CompletionKey(Animal animal);
// "Staglevel3", "RabbitLevel3" (capital L) ...: one-hot marks of the level being played.
std::string LevelKey(Animal animal, int level);
// The animal and level number a level key names, if it is one of the 48.
struct LevelKeyInfo {
  Animal animal;
  int level;
};
std::optional<LevelKeyInfo> ParseLevelKey(std::string_view key);

// The sixteen campaign-only level keys.
inline constexpr std::array<const char*, 16> kCampaignLevelKeys = {
    "Staglevel1Night",  "Ducklevel1Night",  "WolflevelNight",   "DuckLevel1",      "BearLevel1", "Bearlevel2",
    "Bear_NightLevel1", "Bear_Snow_Level1", "Bear_Snow_Level2", "Lionlevel1",      "Lionlevel2", "Lion_NightLevel1",
    "Lion_Snow_Level1", "Lion_Snow_Level2", "Stag_Snow_Level1", "Stag_Snow_Level2"};
// "Level2" ... "Level25": campaign level n has been bought (level 1 is always open).
std::string CampaignUnlockKey(int level);
// "Gun2" ... "Gun7": rifle n is owned (rifle 1 is always owned and has no key).
std::string GunOwnedKey(int rifle);

// A level of a track is open when the completion key is at least its number.
bool IsLevelOpen(int completionValue, int level);

}  // namespace game::keys
