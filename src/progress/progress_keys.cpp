/*
 * Builds the text keys of the saved store and turns a track level key back into its animal and
 * number. Building and parsing share one table indexed by the Animal value, so swapping two rows
 * would attach saved progress to the wrong animal. Nothing here touches the store itself.
 */
#include "progress/progress_keys.h"

#include <charconv>

namespace game::keys {
namespace {

struct TrackNames {
  const char* completion;
  const char* levelPrefix;
};

// The level prefixes are irregular: only the rabbit track writes "Level" with a capital.
constexpr std::array<TrackNames, kAnimalCount> kTracks = {{
    {"StagLevelCompleted", "Staglevel"},
    {"RabbitLevelCompleted", "RabbitLevel"},
    {"WolfLevelCompleted", "Wolflevel"},
    {"BoarLevelCompleted", "Boarlevel"},
    {"EagleLevelCompleted", "Eaglelevel"},
    {"DuckLevelCompleted", "Ducklevel"},
}};

}  // namespace

std::string CompletionKey(Animal animal) { return kTracks[static_cast<int>(animal)].completion; }

std::string LevelKey(Animal animal, int level) {
  return std::string(kTracks[static_cast<int>(animal)].levelPrefix) + std::to_string(level);
}

std::optional<LevelKeyInfo> ParseLevelKey(std::string_view key) {
  for (int i = 0; i < kAnimalCount; ++i) {
    std::string_view prefix = kTracks[i].levelPrefix;
    // Exactly one character may follow the prefix, which is enough for levels up to 8 and turns
    // away "Staglevel1Night" before any number is read.
    if (!key.starts_with(prefix) || key.size() != prefix.size() + 1) continue;
    int level = 0;
    auto [p, ec] = std::from_chars(key.data() + prefix.size(), key.data() + key.size(), level);
    // "Staglevel9" parses as 9 but is refused here, as is "Staglevel0".
    if (ec != std::errc() || p != key.data() + key.size() || level < 1 || level > kLevelsPerTrack) continue;
    return LevelKeyInfo{static_cast<Animal>(i), level};
  }
  return std::nullopt;
}

std::string CampaignUnlockKey(int level) { return "Level" + std::to_string(level); }

std::string GunOwnedKey(int rifle) { return "Gun" + std::to_string(rifle); }

bool IsLevelOpen(int completionValue, int level) { return level == 1 || completionValue >= level; }

}  // namespace game::keys
