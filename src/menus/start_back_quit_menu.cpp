#include "menus/start_back_quit_menu.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/services/services.h"

namespace game {

void OnMenuNotify::Update() {
  if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) platform::Application::Quit();
}

void OnMenuNotify::PlayGame() {
  platform::Time::timeScale = 1;
  platform::Debug::Log("PlayGame");
  platform::SceneManager::LoadScene("Levels");
}

void OnMenuNotify::dispMenu() {
  platform::Debug::Log("dispMenu");
  platform::SceneManager::LoadScene("mainmenu");
}

void OnMenuNotify::ExitGame() { platform::Application::Quit(); }

}  // namespace game
