#include "dino/dino_mission_controller.h"

#include <cmath>

#include "dino/dino_missions.h"
#include "dino/kill_camera.h"
#include "mission/mission_controller.h"
#include "mission/hunt_record.h"
#include "platform/core/log.h"
#include "platform/core/shared_state.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "platform/store/prefs.h"
#include "player/hunt_touch_controls.h"
#include "player/rifle.h"
#include "progress/campaign_progress.h"
#include "progress/progress_keys.h"

namespace game {

using namespace platform;

namespace {
constexpr const char* kMissionScene = "DinoJungle";
constexpr const char* kMenuScene = "Newmenu";
}  // namespace

GameplayController* GameplayController::Find() {
  GameObject* go = GameObject::FindWithTag("GameController");
  return go ? go->GetComponent<GameplayController>() : nullptr;
}

void GameplayController::Awake() {
  wasFocused_ = platform::Application::isFocused();
  // A hunting result screen leaves these set, and the touch controls stand
  // still while "gameover" holds: this mode has no start panel to clear them.
  GUI_Controller::gameover = false;
  GUI_Controller::pause = false;
  GUI_Controller::missionfailed = false;
  GUI_Controller::missionsuccess = false;
  // Whatever the last hunt was, it is not a campaign level any more.
  progress::campaignLevelInPlay = 0;
  KillCamera::Reset();
  currentLevel = dino::PlayableMission(Prefs::GetInt(keys::DinoMission));
  const std::size_t layout = static_cast<std::size_t>(currentLevel - 1);
  if (layout < levels.size()) {
    if (GameObject* go = levels[layout].get()) go->SetActive(true);
  } else {
    Debug::LogError("dino", "no layout for mission " + std::to_string(currentLevel));
  }
}

void GameplayController::Start() {
  myPlayer = GameObject::FindWithTag("Player");
  Time::timeScale = 1;
  gift = 0;
  level2 = currentLevel;
  if (const dino::DinoMission* m = dino::FindDinoMission(level2)) {
    instruction = std::string(m->instruction);
    if (ScreenText* t = DialogText.get()) t->text = instruction;
    timeLeft = static_cast<float>(m->seconds);
    animals = m->animals;
  }
  UpdateCounter();
  Publish();
}

void GameplayController::Update() {
  using platform::GamepadButton;
  using platform::Input;
  const bool focused = platform::Application::isFocused();
  const bool focusLost = wasFocused_ && !focused;
  wasFocused_ = focused;
  const bool startDown = Input::GetGamepadButtonDown(GamepadButton::Start);
  if (!paused_ && !decided() && !lateCompletion_ &&
      (focusLost || startDown || Input::GetKeyDown(platform::KeyCode::Escape))) {
    pauseBtn();
  } else if (paused_ && startDown) {
    resume();
  }
  if (timeLeft > 0 && !stopTimer && !GUI_Controller::clockHeld) timeLeft -= Time::deltaTime;
  Publish();
  if (ScreenText* t = timerText.get()) t->text = std::to_string(static_cast<int>(std::trunc(timeLeft)));
  if (timeLeft >= 1) return;
  if (gift < animals) {
    timeOverCheck();
    Time::timeScale = 0;
  } else if (!completed_ && !lateCompletion_) {
    // The clock ran out while the completion was on its way: game time stops
    // here, so the completion comes in real time.
    lateCompletion_ = true;
    disableUI();
    Time::timeScale = 0;
    StartCoroutine(LateCompletion());
  }
}

Routine GameplayController::LateCompletion() {
  co_await WaitRealtime(kLateCompleteDelay);
  en();
}

bool GameplayController::addDeadShark() {
  if (decided()) return false;
  ++gift;
  UpdateCounter();
  if (gift == animals) Invoke(&GameplayController::en, kCompleteDelay);
  return true;
}

void GameplayController::timeOverCheck() {
  // Once the target is met the mission is won, whatever comes after. Once it
  // has failed, the clock (below 1 every frame from then on) and a dinosaur
  // standing by the player call again each frame: the loss is counted once.
  if (failed_ || completed_ || (animals > 0 && gift >= animals)) return;
  failed_ = true;
  HuntRecord::NoteResult(false);
  SetControls(false);
  if (GameObject* p = failPanel.get()) p->SetActive(true);
  SetRifle(false);
  stopTimer = true;
  disableUI();
  MaybeShowAdvert();
  Publish();
}

void GameplayController::en() {
  if (completed_ || failed_) return;
  completed_ = true;
  // The win counted and the next mission opened are one save.
  platform::SaveTogether result;
  HuntRecord::NoteResult(true);  // counted under the mission won, before the map moves on
  Time::timeScale = 0;
  SetRifle(false);
  if (GameObject* p = completePanel.get()) p->SetActive(true);
  SetControls(false);
  disableUI();
  stopTimer = true;
  const dino::Completion c = dino::CompleteMission(level2, Prefs::GetInt(keys::DinoUnlocked));
  locken = Prefs::GetInt(keys::DinoUnlocked);
  level2 = c.nextMission;
  if (!c.showNext) {
    if (GameObject* next = nextBtn1.get()) next->SetActive(false);
  }
  if (c.storeLevel2) Prefs::SetInt(keys::DinoMission, level2);
  if (c.raiseLocken) Prefs::SetInt(keys::DinoUnlocked, c.locken);
  MaybeShowAdvert();
  Publish();
}

void GameplayController::disableUI() { ShowHud(false); }

void GameplayController::pauseBtn() {
  paused_ = true;
  MaybeShowAdvert();
  Time::timeScale = 0;
  stopTimer = true;
  if (GameObject* p = pausePanel.get()) p->SetActive(true);
  SetControls(false);
  disableUI();
}

void GameplayController::resume() {
  paused_ = false;
  stopTimer = false;
  Time::timeScale = 1;
  if (GameObject* p = pausePanel.get()) p->SetActive(false);
  ShowHud(true);
  SetControls(true);
  adshow = true;
}

void GameplayController::restart() { LoadMissionScene(); }

void GameplayController::levelCompleteRestart() {
  // The mission just played, whether or not completing it stored the next one.
  Prefs::SetInt(keys::DinoMission, currentLevel);
  LoadMissionScene();
}

void GameplayController::menu() {
  ActivityIndicator::Show();
  ActivityIndicator::Start();
  SceneManager::LoadScene(kMenuScene);
}

void GameplayController::nextBtn() { LoadMissionScene(); }

void GameplayController::LoadMissionScene() {
  ActivityIndicator::Show();
  ActivityIndicator::Start();
  SceneManager::LoadScene(kMissionScene);
}

void GameplayController::ShowHud(bool on) {
  for (const Ref<GameObject>* part : {&radar, &timeBar, &sharkBar, &pauseBt})
    if (GameObject* go = part->get()) go->SetActive(on);
}

void GameplayController::SetControls(bool on) {
  if (GameObject* p = myPlayer.get())
    if (auto* input = p->GetComponent<FPSInputController>()) {
      input->SetEnabled(on);
      // The fire button's picture is the controller's to hide; disabled, it cannot.
      if (ScreenPicture* fire = input->btn_GUITexture.get()) fire->SetEnabled(on);
    }
}

void GameplayController::SetRifle(bool on) {
  // Found once: a dinosaur's slow motion hides the rifle, and a lookup by tag
  // sees only active objects.
  if (!rifle_) rifle_ = GameObject::FindWithTag("Gun");
  if (GameObject* go = rifle_.get())
    if (auto* gun = go->GetComponent<Gun>()) gun->SetEnabled(on);
}

void GameplayController::UpdateCounter() {
  Publish();
  if (ScreenText* t = animalCounter.get()) t->text = std::to_string(gift) + "/" + std::to_string(animals);
}

void GameplayController::MaybeShowAdvert() {
  if (!adshow) return;
  Adverts::ShowInterstitial();
  adshow = false;
}

void GameplayController::Publish() const {
  watch = {gift, animals, static_cast<int>(timeLeft), level2,
           completed_ ? "completed"
           : failed_  ? "failed"
                      : "running"};
}

void RegisterDinoState() {
  using platform::SharedState;
  SharedState::Register("GameplayController.gift", &GameplayController::watch.gift);
  SharedState::Register("GameplayController.animals", &GameplayController::watch.animals);
  SharedState::Register("GameplayController.timeLeft", &GameplayController::watch.timeLeft);
  SharedState::Register("GameplayController.level2", &GameplayController::watch.level2);
  SharedState::Register("GameplayController.result", &GameplayController::watch.result);
  SharedState::RegisterReset("GameplayController.watch", [] { GameplayController::watch = {}; });
  SharedState::RegisterReset("KillCamera", [] { KillCamera::Reset(); });
}

}  // namespace game
