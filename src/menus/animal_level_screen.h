#pragma once
// The level screen of one animal: its painted map with eight level buttons on
// a zig-zag path, the title and banner, the player's cash and a back button.
// One class serves all six animals; what differs is its data set (the animal,
// hence its completion key, level keys and missions) and the art the scene
// gives it. A press on an open level defines the mission and loads its scene.
#include <array>

#include "platform/audio/audio.h"
#include "platform/gui/gui.h"
#include "progress/progress_keys.h"

namespace game {

// The six screens by the names the scene's objects carry.
const char* LevelScreenName(keys::Animal animal);  // "StagLevelSelection" ...

class LevelSelectionScreen : public platform::Behaviour {
 public:
  keys::Animal animal = keys::Animal::Stag;

  float originalWidth = 1024, originalHeight = 768;
  platform::Vector3 scale{1, 1, 1};
  platform::AudioClipPtr btnaudio;
  platform::TexturePtr map1, tovrin, labelBG, cashbg, cashtexture;
  platform::GUIStyle coinstyle;
  std::array<platform::GUIStyle, keys::kLevelsPerTrack> levelstyle;  // levelstyle1 ... levelstyle8
  platform::GUIStyle lockedstyle, menustyle;
  int completedlevels = 0;

  static constexpr double kBackWait = 1.0;

  // The rect of level k's button (1..8) on the W x H canvas.
  platform::Rect LevelRect(int level) const;
  platform::Rect BackRect() const { return {10, originalHeight - 80, 200, 65}; }

  void Start() override;  // reads the completion key, once
  void OnGUI() override;

 private:
  void StartLevel(int level);
  void Back();
  platform::Routine waitformenusound();
  bool leaving_ = false;
};

}  // namespace game
