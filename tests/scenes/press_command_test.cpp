// `press NAME` in scenario scripts: a tap on a GUI button found by its text or
// style, or on a scene button found by its object's name, in any case; a name
// with nothing drawn fails the run.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app/script_session.h"
#include "platform/gui/gui_fixture.h"
#include "scenes/game_setup.h"

namespace {

using namespace platform;

// Counts what was pressed.
class Pressed : public Behaviour {
 public:
  static inline std::vector<std::string> log;
  GUIStyle fire{"FireStyle"};
  void OnGUI() override {
    if (GUI::Button({100, 100, 120, 60}, "", fire)) log.push_back("fire");
    if (GUI::Button({300, 100, 120, 60}, "Go on")) log.push_back("go");
  }
  void OnPointerDown() override { log.push_back(gameObject()->name); }
};

class PressCommandTest : public testkit::GuiFixture {
 protected:
  PressCommandTest() {
    game::RegisterMenuScriptCommands();
    Pressed::log.clear();
    game.CreateWith<Pressed>("Screen");
    for (const char* name : {"Door", "Hidden"}) {
      GameObject* go = game.Create(name);
      go->AddComponent<ScreenPicture>(std::make_shared<Texture>(name, 4, 4), Rect{600, 400, 100, 100});
      go->AddComponent<Pressed>();
    }
    GameObject::Find("Hidden")->SetActive(false);
    game.Frames(1);
  }

  int Run(const std::string& text, std::string* out = nullptr) {
    std::ostringstream o, e;
    ScriptSession s("t.txt", text, o, e);
    while (s.Step()) game.Frames(1);
    if (out) *out = o.str();
    return s.exitCode();
  }
};

TEST_F(PressCommandTest, FindsControlsByStyleTextOrObjectInAnyCase) {
  EXPECT_EQ(Run("press firestyle\npress \"GO ON\"\npress door\n"), 0);
  EXPECT_EQ(Pressed::log, (std::vector<std::string>{"fire", "go", "Door"}));
}

TEST_F(PressCommandTest, NothingOfThatNameOnScreenFailsTheRun) {
  for (const char* name : {"Window", "Hidden"}) {
    SCOPED_TRACE(name);
    std::string out;
    EXPECT_EQ(Run(std::string("press ") + name + "\n", &out), 1);
    EXPECT_NE(out.find("FAIL 1: press"), std::string::npos) << out;
  }
  EXPECT_TRUE(Pressed::log.empty());
}

}  // namespace
