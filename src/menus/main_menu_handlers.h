#pragma once
// The main menu built from scene objects: its buttons call these handlers. It
// also runs the dinosaur mode's level panel (twenty levels, the first `locken`
// shown open) and the loading screen that brings the dinosaur jungle in.
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace game {

class MainMenu1 : public platform::Behaviour {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;
  ObjectRef levelselection, menu, loadingScreen, quitPanel, rateusPanel;
  std::vector<ObjectRef> lockButton;  // the lock overlays of the dinosaur levels, in level order
  int level2 = 0;                     // the dinosaur level last chosen
  int locken = 0;                     // dinosaur levels open beyond the first
  bool showingLevels = false;
  std::shared_ptr<platform::AsyncOperation> async;

  // The dinosaur mode lives in a scene of its own.
  static constexpr const char* kDinoScene = "DinoJungle";

  void Start() override;
  void Update() override;

  // Button handlers.
  void playBtn();
  void back();  // the gun shop
  void campaign();
  void statistics();  // the hunter's record
  void showLevels();
  void levelSelect(int level);
  void LoadScreenExample();
  void no();
  void quit();  // shows the quit panel
  void quityes();
  void rateUs();  // shows the rate-us panel
  void rateUsYes();
  void btnMore();
  void policy();
  void settings();  // the settings screen

 private:
  platform::Routine LoadingRoutine();
};

}  // namespace game
