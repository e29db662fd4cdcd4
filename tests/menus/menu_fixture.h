#pragma once
// The menus as the game builds them: the whole build list installed on the
// test kit's fresh engine and store, and presses by control name, as the
// scenario command `press` makes them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "kit/test_game.h"
#include "platform/core/game_object.h"
#include "platform/services/scene_manager.h"
#include "scenes/game_setup.h"

namespace menutest {

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override { game::InstallGame(); }

  // Loads the scene and lets one frame draw it.
  void Enter(std::string_view scene) {
    ASSERT_TRUE(game.Load(scene)) << scene;
    game.Frames(1);
  }
  // A tap on the control named `name`; false (and a test failure) when none is drawn.
  bool Press(std::string_view name) {
    auto at = game::FindPressTarget(name);
    EXPECT_TRUE(at.has_value()) << "nothing named " << name << " on the screen";
    if (!at) return false;
    game.Tap(at->x, at->y);
    return true;
  }
  static std::string Scene() { return platform::SceneManager::GetActiveScene().name; }
  // The object, active or not (null when the scene has none of that name).
  platform::GameObject* Object(std::string_view name) {
    for (platform::GameObject* go : game.scene().objects())
      if (go->name == name) return go;
    return nullptr;
  }
  // Whether the object is active; a missing object fails the test.
  bool Active(std::string_view name) {
    platform::GameObject* go = Object(name);
    EXPECT_NE(go, nullptr) << "no object " << name;
    return go && go->activeInHierarchy();
  }

  testkit::TestGame game;
};

}  // namespace menutest
