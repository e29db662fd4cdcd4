#pragma once
// The dinosaur mode's mission controller, one per dinosaur scene. It switches
// on the chosen mission's layout, shows its instruction, counts the time down
// and the kills up, and ends the mission in completion (the next mission is
// stored and unlocked) or failure (the time runs out, or a dinosaur reaches the
// player). It keeps its own clock and count; each kill pays straight into the
// saved cash, paid by the dinosaur itself.
//
// The clock holds, as a hunting level's does, while the first hunt's tips wait
// for the player's first look and zoom (GUI_Controller::clockHeld).
//
// The first result decided wins: once the kill target is met a failure is
// ignored, and once the mission has failed no kill counts and no completion is
// scheduled. The button handlers are bound to the panels' buttons.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/gui/gui.h"

namespace game {

struct DinoWatch {
  int gift = 0, animals = 0, timeLeft = 0, level2 = 0;
  std::string result;  // "running", "completed" or "failed"
};

class GameplayController : public platform::Behaviour {
 public:
  int animals = 0;                                    // dinosaurs to kill in this mission
  float timeLeft = 0;                                 // seconds
  platform::Ref<platform::ScreenText> animalCounter;  // "gift/animals"
  platform::Ref<platform::ScreenText> timerText;      // whole seconds left
  platform::Ref<platform::ScreenText> DialogText;     // the instruction
  bool stopTimer = false;
  std::string instruction;
  int level2 = 0;  // the mission number, 1 to 20
  int locken = 0;  // the stored "locken" while a completion is processed
  int gift = 0;    // dinosaurs killed so far
  platform::Ref<platform::GameObject> failPanel, completePanel, pausePanel;
  platform::Ref<platform::GameObject> timeBar, sharkBar, pauseBt, radar;
  platform::Ref<platform::GameObject> nextBtn1;
  std::vector<platform::Ref<platform::GameObject>> levels;  // entry n - 1 is mission n's layout
  int currentLevel = 0;                                     // the mission read at creation
  platform::Ref<platform::GameObject> myPlayer;
  bool adshow = true;  // an interstitial may show at the next pause or result

  // What scripts and dumps watch of the scene's controller (its own fields are
  // per scene): its figures as of its last step.
  static inline DinoWatch watch;

  // Seconds between the kill that meets the target and the completion panel.
  static constexpr double kCompleteDelay = 3.0;
  // Real seconds from a time-out that came during that wait to the completion.
  static constexpr double kLateCompleteDelay = 10.0;

  // The scene's controller: on the object tagged "GameController".
  static GameplayController* Find();

  // One more kill. False when the mission already has its result (the kill
  // neither counts nor pays then).
  bool addDeadShark();
  // The mission is lost: the time ran out, or a dinosaur reached the player.
  void timeOverCheck();
  // The mission is won.
  void en();
  // Hides the radar, the time and kill bars and the pause button.
  void disableUI();

  // The pause panel; Escape, the pad's Start and the window losing the focus
  // call it too while the mission runs (Start again resumes).
  void pauseBtn();
  void resume();
  void restart();
  void levelCompleteRestart();
  void menu();
  void nextBtn();

  bool paused() const { return paused_; }
  bool failed() const { return failed_; }
  bool completed() const { return completed_; }
  // The target is met or the mission has ended: kills no longer count.
  bool decided() const { return failed_ || completed_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  platform::Routine LateCompletion();
  void ShowHud(bool on);
  void SetControls(bool on);
  void SetRifle(bool on);
  void LoadMissionScene();
  void UpdateCounter();
  void MaybeShowAdvert();
  void Publish() const;

  bool failed_ = false;
  bool completed_ = false;
  bool paused_ = false;  // the pause panel is up
  bool wasFocused_ = true;
  bool lateCompletion_ = false;
  platform::Ref<platform::GameObject> rifle_;  // the object tagged "Gun", found once
};

// Names the controller's figures for scripts and dumps ("GameplayController.gift").
void RegisterDinoState();

}  // namespace game
