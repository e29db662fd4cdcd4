#pragma once
// The headless driver tests use: a fresh engine and an in-memory store per test,
// objects built by hand or a registered scene loaded, frames and seconds stepped,
// shared state and the store read and set.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/core/shared_state.h"
#include "platform/core/time.h"
#include "platform/gui/draw_record.h"
#include "platform/services/scene_manager.h"
#include "platform/store/prefs.h"
#include "platform/services/services.h"

namespace testkit {

class TestGame {
 public:
  // A fresh engine with an empty scene, the clock at 0, and an empty in-memory store.
  TestGame();
  ~TestGame();

  // Every address the game asked the browser to open during this test (none is opened).
  static inline std::vector<std::string> openedUrls;

  platform::Engine& engine() { return platform::Engine::Instance(); }
  platform::Scene& scene() { return engine().scene(); }

  platform::GameObject* Create(std::string name, platform::Transform* parent = nullptr) {
    return platform::GameObject::Create(std::move(name), parent);
  }
  template <class T, class... Args>
  T* CreateWith(std::string name, Args&&... args) {
    return Create(std::move(name))->AddComponent<T>(std::forward<Args>(args)...);
  }

  // Builds the scene of the build list (or the given builder) now, as a load would.
  bool Load(std::string_view sceneName);
  void LoadBuilder(std::string name, int index, std::function<void(platform::Scene&)> build);

  void Frames(int n = 1);
  // A touch at screen pixel (x, y), top-left origin: down this frame, up the next.
  void Tap(float x, float y);
  // The centre of a rect given on a W x H design canvas, in screen pixels
  // (the canvas centred on the screen; an item kept to an edge lies nearer it).
  static platform::Vector2 CanvasPoint(const platform::Rect& canvasRect, float canvasWidth, float canvasHeight);
  // `seconds` of real time at 60 frames per second (rounded to whole frames).
  void Seconds(double seconds);

  std::string State(std::string_view name);
  bool SetState(std::string_view name, std::string_view value);
  int Pref(const std::string& key) { return platform::Prefs::GetInt(key); }
  void SetPref(const std::string& key, int value) { platform::Prefs::SetInt(key, value); }
};

}  // namespace testkit
