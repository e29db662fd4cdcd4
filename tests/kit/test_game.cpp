#include "kit/test_game.h"

#include <cmath>

namespace testkit {

TestGame::TestGame() {
  platform::Prefs::Close();
  platform::Prefs::OpenInMemory();
  platform::Engine::Reset();
}

TestGame::~TestGame() {
  platform::Engine::Reset();
  platform::Prefs::Close();
}

bool TestGame::Load(std::string_view sceneName) {
  const platform::SceneEntry* e = platform::SceneManager::Lookup(sceneName);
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
