#pragma once
// The hunter's record on one screen: shooting (shots, hits, accuracy, head-shot
// share, the longest shot), kills by species, missions won and lost per track,
// and each level's best shot with a button to watch it again in its level.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/gui/gui.h"

namespace game {

class StatisticsScreen : public platform::Behaviour {
 public:
  static constexpr float kCanvasW = 1024, kCanvasH = 768;
  // Best shots listed at most (the longest first).
  static constexpr int kBestShotRows = 4;

  platform::TexturePtr banner, panel;
  platform::GUIStyle heading, label, value, dim, back, watch;

  // A best shot's row, read when the screen starts.
  struct BestShotRow {
    std::string level;  // "Stag 3"
    float distance = 0;
  };

  void OnGUI() override;
  // Watching a best shot: its level scene is loaded with the shot staged, and
  // comes back here when it has played. False when the shot cannot be read.
  static bool Watch(const std::string& level);

 protected:
  void Start() override;

 private:
  void DrawShooting(platform::Rect area);
  void DrawSpecies(platform::Rect area);
  void DrawMissions(platform::Rect area);
  void DrawBestShots(platform::Rect area);
  void Row(float x, float y, float w, const std::string& name, const std::string& figure);

  // What the record adds up to, worked out once when the screen opens.
  std::vector<std::pair<std::string, std::string>> shooting_;
  std::vector<std::pair<std::string, int>> species_;
  std::vector<BestShotRow> best_;
};

}  // namespace game
