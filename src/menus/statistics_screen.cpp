#include "menus/statistics_screen.h"

#include <algorithm>

#include "mission/hunt_record.h"
#include "mission/kill_report.h"
#include "mission/kill_replay.h"
#include "mission/replay_desk.h"
#include "platform/core/log.h"
#include "platform/services/services.h"
#include "platform/store/prefs.h"

namespace game {

using platform::GUI;
using platform::Prefs;
using platform::Rect;

namespace {
constexpr float kRow = 34;
}  // namespace

void StatisticsScreen::Start() {
  const record::Totals t = record::Summarise(HuntRecord::AllKills(), Prefs::GetInt(HuntRecord::kShotsKey),
                                             Prefs::GetInt(HuntRecord::kHitsKey));
  const std::string longest =
      t.kills > 0 ? std::to_string(record::WholeMetres(t.longest)) + " m  " + t.longestSpecies : "-";
  // Accuracy is a share of shots, but head shots are a share of kills: 30 hits from 40 shots and 4
  // head kills out of 10 give 75 % and 40 %. An empty record passes zero as the whole to both, so
  // Percent has to accept that.
  shooting_ = {
      {"Shots fired", std::to_string(t.shots)},
      {"Hits", std::to_string(t.hits)},
      {"Accuracy", std::to_string(record::Percent(t.hits, t.shots)) + " %"},
      {"Kills", std::to_string(t.kills)},
      {"Head shots", std::to_string(record::Percent(t.headKills, t.kills)) + " %"},
      {"Longest shot", longest},
  };
  species_ = t.perSpecies;
  best_.clear();
  for (const platform::BestShotInfo& s : Prefs::BestShots()) best_.push_back({s.level, static_cast<float>(s.distance)});
}

// The two boxes overlap in the middle fifth: at w = 412 the name spans 0 to 247 and the figure 165
// to 412, which leaves a long text on either side more than half the row.
void StatisticsScreen::Row(float x, float y, float w, const std::string& name, const std::string& figure) {
  GUI::Label({x, y, w * 0.6f, kRow}, name, label);
  GUI::Label({x + w * 0.4f, y, w * 0.6f, kRow}, figure, value);
}

void StatisticsScreen::OnGUI() {
  const platform::Matrix4x4 saved = GUI::matrix;
  GUI::matrix = platform::CanvasMatrix(kCanvasW, kCanvasH);
  GUI::DrawTexture({292, 20, 440, 84}, banner);
  if (GUI::Button({40, 32, 170, 60}, "", back)) platform::SceneManager::LoadScene("Newmenu");
  DrawShooting({40, 124, 460, 300});
  DrawSpecies({524, 124, 460, 300});
  DrawMissions({40, 440, 460, 308});
  DrawBestShots({524, 440, 460, 308});
  GUI::matrix = saved;
}

void StatisticsScreen::DrawShooting(Rect a) {
  GUI::DrawTexture(a, panel);
  GUI::Label({a.x + 24, a.y + 14, a.width - 48, kRow}, "SHOOTING", heading);
  for (std::size_t i = 0; i < shooting_.size(); ++i)
    Row(a.x + 24, a.y + 54 + kRow * static_cast<float>(i), a.width - 48, shooting_[i].first, shooting_[i].second);
}

void StatisticsScreen::DrawSpecies(Rect a) {
  GUI::DrawTexture(a, panel);
  GUI::Label({a.x + 24, a.y + 14, a.width - 48, kRow}, "KILLS BY SPECIES", heading);
  if (species_.empty()) {
    GUI::Label({a.x + 24, a.y + 54, a.width - 48, kRow}, "Nothing shot yet", dim);
    return;
  }
  // The seventh row ends at 54 + 7 * 34 = 292 of the panel's 300; an eighth would end at 326.
  const std::size_t shown = std::min<std::size_t>(species_.size(), 7);
  for (std::size_t i = 0; i < shown; ++i)
    Row(a.x + 24, a.y + 54 + kRow * static_cast<float>(i), a.width - 48, species_[i].first,
        std::to_string(species_[i].second));
}

void StatisticsScreen::DrawMissions(Rect a) {
  GUI::DrawTexture(a, panel);
  const float x = a.x + 24, w = a.width - 48;
  GUI::Label({x, a.y + 14, w * 0.5f, kRow}, "MISSIONS", heading);
  GUI::Label({x + w * 0.45f, a.y + 14, w * 0.25f, kRow}, "WON", heading);
  GUI::Label({x + w * 0.72f, a.y + 14, w * 0.28f, kRow}, "LOST", heading);
  const std::vector<std::string>& tracks = HuntRecord::Tracks();
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    // The step of 31 is less than the label height, so that eight tracks end at 48 + 7 * 31 + 34 =
    // 299 of 308.
    const float y = a.y + 48 + 31 * static_cast<float>(i);
    GUI::Label({x, y, w * 0.5f, kRow}, tracks[i], label);
    GUI::Label({x + w * 0.45f, y, w * 0.15f, kRow}, std::to_string(Prefs::GetInt(HuntRecord::WonKey(tracks[i]))),
               value);
    GUI::Label({x + w * 0.72f, y, w * 0.15f, kRow}, std::to_string(Prefs::GetInt(HuntRecord::LostKey(tracks[i]))),
               value);
  }
}

void StatisticsScreen::DrawBestShots(Rect a) {
  GUI::DrawTexture(a, panel);
  const float x = a.x + 24, w = a.width - 48;
  GUI::Label({x, a.y + 14, w, kRow}, "BEST SHOTS", heading);
  if (best_.empty()) {
    GUI::Label({x, a.y + 54, w, kRow * 2}, "A level's longest kill shot\nis kept here to watch again", dim);
    return;
  }
  // Keeps the order Prefs::BestShots gave; nothing is sorted here. The fourth row ends at 58 + 3 *
  // 60 + 48 = 286 of 308.
  const std::size_t shown = std::min<std::size_t>(best_.size(), kBestShotRows);
  for (std::size_t i = 0; i < shown; ++i) {
    const float y = a.y + 58 + 60 * static_cast<float>(i);
    GUI::Label({x, y, w * 0.45f, 48}, best_[i].level, label);
    GUI::Label({x + w * 0.28f, y, w * 0.25f, 48}, std::to_string(record::WholeMetres(best_[i].distance)) + " m", value);
    // Each Watch button is told apart by its place, for scripts: "stats.watch1" ...
    platform::GUIStyle style = watch;
    // The name is set on a copy, so the shared watch style keeps its own.
    style.name = "stats.watch" + std::to_string(i + 1);
    if (GUI::Button({x + w - 150, y, 150, 48}, "", style)) Watch(best_[i].level);
  }
}

bool StatisticsScreen::Watch(const std::string& level) {
  const std::optional<std::string> bytes = Prefs::BestShotReplay(level);
  std::optional<record::KillReplay> replay = bytes ? record::Decode(*bytes) : std::nullopt;
  // A shot that is absent, fails to decode or has no frames ends here, before ReplayDesk is
  // touched.
  if (!replay || replay->frames.empty()) {
    platform::Debug::Log("replay", "the best shot of " + level + " could not be read; not shown");
    return false;
  }
  // Copied out first, because the move on the next line takes the replay's contents away.
  const std::string scene = replay->scene;
  ReplayDesk::staged = std::move(replay);
  ReplayDesk::returnScene = "Statistics";
  platform::SceneManager::LoadScene(scene);
  return true;
}

}  // namespace game
