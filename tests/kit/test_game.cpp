#include "kit/test_game.h"

#include <cmath>
#include <cstdlib>
#include <iostream>

#include "platform/app/modules.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "scenes/game_setup.h"

namespace testkit {

TestGame::TestGame() {
  platform::Prefs::Close();
  platform::Prefs::OpenInMemory();
  platform::Engine::Reset();
  // The modules start-up installs, in its order, and nothing left of the test
  // before: its settings, its scenes, its class-level state.
  platform::InstallModules();
  platform::ResetModules();
  if (std::string problems = game::InstallGame(); !problems.empty()) {
    std::cerr << "the game's set-up is broken:\n" << problems << "\n";
    std::abort();
  }
  platform::SharedState::ResetAll();
  openedUrls.clear();
  // The list is static, so the lambda captures nothing and does not hold on to this object.
  platform::Application::urlOpener = [](const std::string& url) { openedUrls.push_back(url); };
}

TestGame::~TestGame() {
  platform::Application::urlOpener = nullptr;
  platform::Engine::Reset();
  platform::Prefs::Close();
}

bool TestGame::Load(std::string_view sceneName) {
  const platform::SceneEntry* e = platform::SceneManager::Lookup(sceneName);
  // An unknown name returns before the load, so the current scene stays.
  if (!e) return false;
  engine().LoadNow(*e);
  return true;
}

void TestGame::LoadBuilder(std::string name, int index, std::function<void(platform::Scene&)> build) {
  engine().LoadNow(platform::SceneEntry{std::move(name), index, std::move(build)});
}

void TestGame::Frames(int n) {
  for (int i = 0; i < n; ++i) engine().Frame(1.0);
}

void TestGame::Tap(float x, float y) {
  // The counter outlives each TestGame, so no two taps in a run share a finger id.
  static std::int64_t nextFinger = 1000;
  std::int64_t finger = nextFinger++;
  platform::InputModule::Get()->TouchDown(finger, x, y);
  Frames(1);
  platform::InputModule::Get()->TouchUp(finger, x, y);
  Frames(1);
}

platform::Vector2 TestGame::CanvasPoint(const platform::Rect& r, float canvasWidth, float canvasHeight) {
  const platform::Vector4 p = platform::CanvasMatrix(canvasWidth, canvasHeight) *
                              platform::Vector4(r.x + r.width / 2, r.y + r.height / 2, 0, 1);
  return {p.x, p.y};
}

// Rounds rather than truncates: 0.2 s is 12 frames, 4.9 s is 294.
void TestGame::Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }

std::string TestGame::State(std::string_view name) {
  std::string out;
  platform::SharedState::Get(name, out);
  return out;
}

bool TestGame::SetState(std::string_view name, std::string_view value) {
  return platform::SharedState::Set(name, value);
}

}  // namespace testkit
