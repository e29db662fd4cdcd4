#include "menus/animal_level_screen.h"

#include <string>

#include "menus/track_missions.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/services/services.h"
#include "platform/store/prefs.h"
#include "progress/progress_rules.h"
#include "progress/wallet.h"

namespace game {

using platform::GUI;
using platform::Rect;

const char* LevelScreenName(keys::Animal animal) {
  static const char* names[] = {"StagLevelSelection", "RabbitLevelSelection", "WolfLevelSelection",
                                "BoarLevelSelection", "EagleLevelSelection",  "DuckLevelSelection"};
  return names[static_cast<int>(animal)];
}

void LevelSelectionScreen::Start() { completedlevels = platform::Prefs::GetInt(keys::CompletionKey(animal)); }

Rect LevelSelectionScreen::LevelRect(int level) const {
  const float W = originalWidth, H = originalHeight;
  // Odd levels on the upper row, even ones below: the path zig-zags left to right.
  static const float xs[keys::kLevelsPerTrack] = {50, 70, -200, -180, 40, 80, 280, 320};
  const int i = level - 1;
  const float x = i < 2 ? xs[i] : W / 2 + xs[i];
  const float y = level % 2 ? H / 2 - 80 : H / 2 + 70;
  return {x, y, 112, 112};
}

void LevelSelectionScreen::OnGUI() {
  const float W = originalWidth, H = originalHeight;
  scale = {platform::CanvasScale(W, H), platform::CanvasScale(W, H), 1};
  const platform::Matrix4x4 saved = GUI::matrix;
  GUI::matrix = platform::CanvasMatrix(W, H);

  platform::DrawCanvasBackdrop(W, H, map1);
  {
    platform::AnchoredCanvas edge(W, H, platform::kAnchorTopLeft);
    GUI::DrawTexture({40, 100, 305, 64}, tovrin);
  }
  GUI::DrawTexture({W / 2 - 238, 200, 476, 67}, labelBG);
  {
    platform::AnchoredCanvas edge(W, H, platform::kAnchorTopRight);
    GUI::DrawTexture({W - 282, 120, 282, 70}, cashbg);
    GUI::DrawTexture({W - 240, 100, 220, 103}, cashtexture);
    GUI::Label({W - 160, 140, 158, 36}, std::to_string(wallet::Cash()), coinstyle);
  }
  for (int k = 1; k <= keys::kLevelsPerTrack; ++k) {
    const bool open = k == 1 || keys::IsLevelOpen(completedlevels, k);
    const platform::GUIStyle& style = open ? levelstyle[static_cast<std::size_t>(k - 1)] : lockedstyle;
    if (GUI::Button(LevelRect(k), "", style) && open) StartLevel(k);
  }
  if (auto edge = platform::AtEdge(BackRect(), W, H); GUI::Button(BackRect(), "", menustyle)) Back();
  GUI::matrix = saved;
}

void LevelSelectionScreen::StartLevel(int level) {
  if (leaving_) return;
  const TrackMission* mission = FindTrackMission(animal, level);
  if (!mission) {
    platform::Debug::Log("menu", "no mission for level " + std::to_string(level));
    return;
  }
  leaving_ = true;
  BeginTrackMission(*mission);
  platform::ActivityIndicator::Show();
  platform::ActivityIndicator::Start();
  platform::SceneManager::LoadScene(mission->scene);
}

void LevelSelectionScreen::Back() {
  if (leaving_) return;
  leaving_ = true;
  if (progress::EffectsOn()) {
    StartCoroutine(waitformenusound());
    return;
  }
  platform::ActivityIndicator::Show();
  platform::ActivityIndicator::Start();
  platform::SceneManager::LoadScene("AnimalSelection");
}

platform::Routine LevelSelectionScreen::waitformenusound() {
  if (auto* source = GetComponent<platform::AudioSource>(); source && btnaudio) source->PlayOneShot(btnaudio);
  co_await platform::Wait(kBackWait);
  platform::ActivityIndicator::Show();
  platform::ActivityIndicator::Start();
  platform::SceneManager::LoadScene("AnimalSelection");
}

}  // namespace game
