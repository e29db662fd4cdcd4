#pragma once
// The first scene's screen: the consent panel on the first run, the loading
// panel on every run after; five seconds of loading panel, then the main menu.
// There is no way to decline: the panel waits until the player accepts, and the
// privacy page can be opened from it.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace game {

class LoadingScript : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> policyPanel;
  platform::Ref<platform::GameObject> loadingPanel;
  static constexpr double kLoadingWait = 5.0;

  void Start() override;
  // The consent panel's two buttons.
  void accept();
  void policy();

  // Set while the loading wait runs (tests and the scene's loading bar read it).
  bool waiting() const { return waiting_; }
  double waitStarted() const { return waitStarted_; }

 private:
  void StartLoadingWait();
  platform::Routine LoadingWait();
  bool waiting_ = false;
  double waitStarted_ = 0;
};

}  // namespace game
