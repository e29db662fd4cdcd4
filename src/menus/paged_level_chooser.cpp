#include "menus/paged_level_chooser.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "platform/store/prefs.h"
#include "progress/progress_keys.h"

namespace game {

using platform::GUI;

void levelselect::Start() {
  no = 1;
  levels = platform::Prefs::GetInt(keys::LastLevel);
  if (levels == 0) levels = 1;
}

void levelselect::Update() {
  if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) platform::Application::Quit();
}

void levelselect::OnGUI() {
  const float W = originalWidth, H = originalHeight;
  scale = {platform::CanvasScale(W, H), platform::CanvasScale(W, H), 1};
  const platform::Matrix4x4 saved = GUI::matrix;
  GUI::matrix = platform::CanvasMatrix(W, H);

  platform::DrawCanvasBackdrop(W, H, bg);
  GUI::Label({W / 1.48f, H / 4.3f - 42, 300, 100}, "SELECT LEVEL", SelectLevelStyle);
  if (no == 1 || no == 2) {
    const int first = no == 1 ? 0 : 4;
    for (int s = 0; s < 4; ++s) {
      const int i = first + s;
      const float t = 200.0f * s, y = H / 1.28f;
      if (i < levels) {
        const platform::TexturePtr picture =
            i < static_cast<int>(level.size()) ? level[static_cast<std::size_t>(i)] : nullptr;
        if (GUI::Button({W / 2 - 375 + 1.02f * t, y, 150, 150}, picture)) {
          platform::ActivityIndicator::Show();
          platform::ActivityIndicator::Start();
          platform::SceneManager::LoadScene(i + 1);
        }
      } else {
        GUI::Button({W / 2 - 375 + 1.026f * t, y, 140, 140}, locked);
      }
    }
  }
  if (GUI::Button({W / 2 + 380, H / 2 + 250, 75, 75}, "", NextButton)) ++no;
  if (GUI::Button({W / 4 - 185, H / 3 - 20, 90, 90}, "", homestyle)) platform::SceneManager::LoadScene("Menu");
  GUI::matrix = saved;
}

}  // namespace game
