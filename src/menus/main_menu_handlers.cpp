#include "menus/main_menu_handlers.h"

#include <algorithm>

#include "menus/links.h"
#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "platform/store/prefs.h"
#include "progress/progress_keys.h"
#include "progress/progress_rules.h"

namespace game {

using platform::SceneManager;

namespace {
void SetActive(const MainMenu1::ObjectRef& ref, bool on) {
  if (auto* go = ref.get()) go->SetActive(on);
}
void LoadWithIndicator(const char* scene) {
  platform::ActivityIndicator::Show();
  platform::ActivityIndicator::Start();
  SceneManager::LoadScene(scene);
}
}  // namespace

void MainMenu1::Start() {
  showingLevels = false;
  // Pause then Home arrives here with the clock held; the menu's waits need it running.
  platform::Time::timeScale = 1;
  // A fresh store plays music and effects from the first menu on.
  progress::DefaultSoundSwitches();
  locken = platform::Prefs::GetInt(keys::DinoUnlocked);
}

void MainMenu1::Update() {
  if (platform::Input::GetKey(platform::KeyCode::Escape) && showingLevels) {
    showingLevels = false;
    SetActive(loadingScreen, false);
    SetActive(levelselection, false);
    SetActive(menu, true);
  }
  const int open = std::clamp(locken, 0, static_cast<int>(lockButton.size()));
  for (int i = 0; i < open; ++i) SetActive(lockButton[static_cast<std::size_t>(i)], false);
}

void MainMenu1::playBtn() { LoadWithIndicator("AnimalSelection"); }
void MainMenu1::back() { LoadWithIndicator("GunSelection"); }
void MainMenu1::campaign() { LoadWithIndicator("CampaignMap"); }
void MainMenu1::statistics() { LoadWithIndicator("Statistics"); }

void MainMenu1::showLevels() {
  showingLevels = true;
  SetActive(levelselection, true);
  SetActive(menu, false);
}

void MainMenu1::levelSelect(int level) {
  if (async) return;  // one load at a time
  level2 = level;
  platform::Prefs::SetInt(keys::DinoMission, level);
  SetActive(levelselection, false);
  LoadScreenExample();
  // The dinosaur mission puts its own in place as it starts.
  DragonCounter::totalanimals = 2;
  GUI_Controller::time_Limit = 23;
  GUI_Controller::hint = "Hunt Two Stag's by sniper gun.";
}

void MainMenu1::LoadScreenExample() { StartCoroutine(LoadingRoutine()); }

platform::Routine MainMenu1::LoadingRoutine() {
  SetActive(loadingScreen, true);
  async = SceneManager::LoadSceneAsync(kDinoScene);
  if (!async) co_return;
  async->allowSceneActivation = false;
  while (!async->isDone) {
    // A held-back load stops at 0.9; a loader may report a hair past it, so
    // waiting for exactly 0.9 could hang here for good.
    if (async->progress >= 0.9f) async->allowSceneActivation = true;
    co_await platform::NextFrame();
  }
}

void MainMenu1::no() {
  SetActive(levelselection, false);
  SetActive(loadingScreen, false);
  SetActive(quitPanel, false);
  SetActive(rateusPanel, false);
  showingLevels = false;
  SetActive(menu, true);
}

void MainMenu1::quit() { SetActive(quitPanel, true); }
void MainMenu1::quityes() { platform::Application::Quit(); }
void MainMenu1::rateUs() { SetActive(rateusPanel, true); }
void MainMenu1::rateUsYes() { OpenLink(Link::RateStore); }
void MainMenu1::btnMore() { OpenLink(Link::DeveloperPage); }
void MainMenu1::policy() { OpenLink(Link::PrivacyPolicy); }
void MainMenu1::settings() { LoadWithIndicator("Settings"); }

}  // namespace game
