// Scenario scripts run against a test game: what each command does to the
// frames and the input, how expectations report, and how faults name the
// file and line.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app/script_session.h"
#include "platform/core/random.h"
#include "platform/core/script_command.h"
#include "platform/gui/gui_fixture.h"
#include "platform/services/scene_manager.h"
#include "platform/services/application.h"

namespace {

using namespace platform;

// Runs scenario texts through a ScriptSession against the fixture's game and compares what it
// printed, its exit code and the frames it took. ScriptTest::Script is the loop: each Step that
// returns true asks for one more frame, and false ends the run. Scripts reach the test through
// saved prefs and four variables registered under shared state names, and InputTrace notes what
// input the game saw in each frame. Exit code 0 means all went well, 1 that an expectation failed,
// and 2 that the script could not be used.
struct ScriptRun {
  std::string out, err;
  int code = -1;
  int frames = 0;
};

// Writes down, every frame, the phase of the first touch and the keys it sees.
class InputTrace : public Behaviour {
 public:
  std::vector<std::string> frames;
  void Update() override {
    // One entry for each frame: the touch phase, or "-" without a touch, then the key edges. An
    // escape press alone reads "- esc-down" and then "- esc-up".
    std::string s = Input::touchCount() ? TouchPhaseName(Input::GetTouch(0).phase) : "-";
    if (Input::GetKeyDown(KeyCode::Escape)) s += " esc-down";
    if (Input::GetKeyUp(KeyCode::Escape)) s += " esc-up";
    frames.push_back(s);
  }
};

class ScriptTest : public testkit::GuiFixture {
 protected:
  // Static because SharedState keeps their addresses by name: they outlive each fixture, and each
  // constructor registers the same ones again.
  static inline int count = 0;
  static inline float speed = 0;
  static inline bool flag = false;
  static inline std::string hint;

  ScriptTest() {
    SharedState::Register("ScriptTest.count", &count);
    SharedState::Register("ScriptTest.speed", &speed);
    SharedState::Register("ScriptTest.flag", &flag);
    SharedState::Register("ScriptTest.hint", &hint);
    // Statics keep their values from test to test, so each test starts by clearing them.
    count = 0, speed = 0, flag = false, hint.clear();
  }

  ScriptRun Script(const std::string& text) {
    std::ostringstream out, err;
    ScriptSession s("t.txt", text, out, err);
    ScriptRun r;
    // Commands that need no frame are worked off inside Step, so a script made only of those ends
    // with frames at 0.
    while (s.Step()) {
      game.Frames(1);
      ++r.frames;
    }
    r.out = out.str();
    r.err = err.str();
    r.code = s.exitCode();
    return r;
  }
};

TEST_F(ScriptTest, ErrorsNameTheFileAndLineAndStopTheRun) {
  struct Case {
    const char* script;
    const char* message;  // after "t.txt:LINE: "
  };
  const Case cases[] = {
      {"frames 1\nfly 3\n", "t.txt:2: unknown command \"fly 3\""},
      {"expect nothing\n", "t.txt:1: unknown command \"expect nothing\""},
      {"\n\ntap 10\n", "t.txt:3: missing Y"},
      {"frames ten\n", "t.txt:1: N must be a whole number, not \"ten\""},
      {"frames 1 2\n", "t.txt:1: unexpected argument \"2\""},
      {"key blorp\n", "t.txt:1: unknown key \"blorp\""},
      {"expect pref Earnings ~ 3\n", "t.txt:1: OP must be one of"},
      {"expect text Start\n", "t.txt:1: TEXT must be a \"quoted text\""},
      {"# fine\nexpect text \"Start\n", "t.txt:2: quoted text without its closing \""},
      {"expect text \"a\\tb\"\n", "t.txt:1: unknown escape \\t"},
      {"state set ScriptTest.count bananas\n", "t.txt:1: VALUE must be a whole number, a decimal, true/false"},
      {"frames 2\nstate set Nobody.knows 3\n", "t.txt:2: unknown state name Nobody.knows"},
      {"state set ScriptTest.count 2.5\n", "t.txt:1: ScriptTest.count holds a whole number; 2.5 does not fit"},
      {"expect state ScriptTest.flag > true\n", "t.txt:1: ScriptTest.flag: only == and != compare"},
      {"scene NoSuchScene\n", "t.txt:1: unknown scene NoSuchScene"},
      {"seconds 40000000\n", "t.txt:1: S must be at most 3600 seconds"},
      {"frames 99999999999\n", "t.txt:1: N must be at most"},
      {"repeat 0\n", "t.txt:1: N must be from 1 to"},
      {"state reset now\n", "t.txt:1: unexpected argument \"now\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const ScriptRun r = Script(std::string("pref set Touched 1\n") + c.script);
    EXPECT_EQ(r.code, 2);
    // The lines are one further down: the pref line comes first.
    std::string want = c.message;
    const std::size_t colon = want.find(':', 6);
    const int line = std::stoi(want.substr(6, colon - 6)) + 1;
    want = "t.txt:" + std::to_string(line) + want.substr(colon);
    EXPECT_NE(r.err.find(want), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("0 passed, 0 failed"), std::string::npos);
  }
  // A line that does not parse stops the script before anything runs.
  Prefs::SetInt("Touched", 0);
  EXPECT_EQ(Script("pref set Touched 1\nframes 5\nfly 3\n").frames, 0);
  EXPECT_EQ(game.Pref("Touched"), 0);

  std::ostringstream out, err;
  ScriptSession missing = ScriptSession::FromFile("/nonexistent/s.txt", out, err);
  EXPECT_FALSE(missing.Step());
  EXPECT_EQ(missing.exitCode(), 2);
  EXPECT_NE(err.str().find("/nonexistent/s.txt: cannot read"), std::string::npos);
}

TEST_F(ScriptTest, RepeatRunsTheScriptAgainFromItsFirstLine) {
  // "repeat 3" means three more runs after the first, so the expectation passes four times and the
  // frames come to at least 4 x 2 = 8. It holds each time only if the run starts at the first
  // line, which puts the 5 back to 0.
  const ScriptRun r = Script(
      "state set ScriptTest.count 0\nframes 2\nexpect state ScriptTest.count == 0\n"
      "state set ScriptTest.count 5\nrepeat 3\n");
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("4 passed, 0 failed"), std::string::npos) << r.out;
  EXPECT_EQ(count, 5);
  EXPECT_GE(r.frames, 8);
}

TEST_F(ScriptTest, StateResetPutsEveryFieldBackAsAFreshStartHasIt) {
  const ScriptRun r = Script(
      "state set ScriptTest.count 5\nstate set ScriptTest.hint \"stags\"\nstate set ScriptTest.flag true\n"
      "frames 1\nstate reset\nexpect state ScriptTest.count == 0\nexpect state ScriptTest.hint == \"\"\n"
      "expect state ScriptTest.flag == false\n");
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("3 passed, 0 failed"), std::string::npos) << r.out;
}

// Actions keep what they saw on their run (the shot "fire" waited for, the
// finger "zoom" pressed with): a line brought round again by "repeat" runs as
// on the first round, with nothing left over from the one before.
TEST_F(ScriptTest, RepeatPlaysEveryLineAsOnTheFirstRound) {
  RegisterScriptCommand("test fresh", "test fresh", [](const ScriptArgs& a, std::string& e) -> ScriptAction {
    if (!a.AtMost(0, e)) return {};
    auto used = std::make_shared<bool>(false);
    return [used](ScriptContext& c, int call) {
      if (call == 0) c.Expect(!*used, "what the last round left");
      *used = true;
      return call < 2 ? StepResult::NextFrame : StepResult::Done;
    };
  });
  const ScriptRun r = Script("frames 1\ntest fresh\nrepeat 3\n");
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("4 passed, 0 failed"), std::string::npos) << r.out;
}

TEST_F(ScriptTest, SeedStartsTheRandomNumbersAgain) {
  Random::InitState(9);
  const float first = Random::value(), second = Random::value();
  EXPECT_EQ(Script("seed 9\n").code, 0);
  EXPECT_EQ(Random::value(), first);
  EXPECT_EQ(Script("frames 1\nseed 9\nrepeat 1\n").code, 0);
  EXPECT_EQ(Random::value(), first) << "each round starts from the seed";
  EXPECT_EQ(Random::value(), second);
  EXPECT_EQ(Script("seed -1\n").code, 2);
}

TEST_F(ScriptTest, ExpectationsSayOkOrFailWithWhatWasThere) {
  // Results carry the script's line number, so the numbers checked below shift when a line is
  // added. A pref that was never set compares as 0. The speed is a float, and 0.1 as a float
  // differs from 0.1 as a double, so the == must allow for that. The 3.5 is compared as a decimal
  // with the whole number 3: cut to 3, "count < 3.5" would fail.
  const ScriptRun r = Script(
      "pref set Earnings 250   # cash\n"
      "expect pref Earnings == 250\n"
      "expect pref Earnings >= 300\n"
      "expect pref Missing == 0\n"
      "state set ScriptTest.count 3\n"
      "state set ScriptTest.speed 0.1\n"
      "state set ScriptTest.flag true\n"
      "state set ScriptTest.hint \"Hunt \\\"Two\\\" Stag's\"\n"
      "expect state ScriptTest.count < 4\n"
      "expect state ScriptTest.speed == 0.1\n"
      "expect state ScriptTest.flag != false\n"
      "expect state ScriptTest.hint == \"Hunt \\\"Two\\\" Stag's\"\n"
      "expect state ScriptTest.count == 9\n"
      "expect state ScriptTest.count < 3.5\n"
      "expect state ScriptTest.count > 3.5\n");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("ok 2: expect pref Earnings == 250\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("FAIL 3: expect pref Earnings >= 300 (got 250)\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("ok 12: expect state ScriptTest.hint"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("FAIL 13: expect state ScriptTest.count == 9 (got 3)\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("FAIL 15: expect state ScriptTest.count > 3.5 (got 3)\n"), std::string::npos) << r.out;
  EXPECT_TRUE(r.out.ends_with("7 passed, 3 failed\n")) << r.out;
  EXPECT_EQ(hint, "Hunt \"Two\" Stag's");
  EXPECT_EQ(r.frames, 0) << "none of these lets a frame pass";
  // A new session on the same game still finds the pref that the first one set.
  EXPECT_EQ(Script("expect pref Earnings == 250\n").code, 0);
}

TEST_F(ScriptTest, InputCommandsTakeTheirFramesAndMakeTheirPhases) {
  auto* trace = game.CreateWith<InputTrace>("trace");
  game.Frames(1);
  auto run = [&](const char* script) {
    // Emptied first, so that the list holds the frames of this script alone.
    trace->frames.clear();
    const ScriptRun r = Script(script);
    EXPECT_EQ(r.code, 0) << r.err;
    return trace->frames;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(run("tap 10 20\n"), (V{"began", "ended"}));
  // 0.05 s is three frames. The hold lets go on the third frame after the press, so two stationary
  // ones lie between; the drag moves in all three and lets go in a fourth.
  EXPECT_EQ(run("hold 10 20 0.05\n"), (V{"began", "stationary", "stationary", "ended"}));
  EXPECT_EQ(run("drag 0 0 30 0 0.05\n"), (V{"began", "moved", "moved", "moved", "ended"}));
  EXPECT_EQ(run("key escape\n"), (V{"- esc-down", "- esc-up"}));
  EXPECT_EQ(run("frames 3\n").size(), 3u);
  EXPECT_EQ(run("seconds 0.5\n").size(), 30u);
  // "frames 0" lets no frame pass, and the second tap begins in the frame right after the first
  // one ended.
  EXPECT_EQ(run("tap 1 1\nframes 0\ntap 2 2\n"), (V{"began", "ended", "began", "ended"}));

  // Positions: top-left in the script, lower-left as touches report them.
  trace->frames.clear();
  std::vector<Vector2> seen;
  auto* probe = Probe([&] {
    if (Input::touchCount()) seen.push_back(Input::GetTouch(0).position);
  });
  Script("drag 100 100 200 300 0.05\n");
  // The lambda refers to the local vector, so it is taken off the probe once the drag is done.
  probe->draw = nullptr;
  ASSERT_EQ(seen.size(), 5u);
  // The screen is 768 high, so y turns over as 768 - 100 = 668 at the start and 768 - 300 = 468 at
  // the end, while x stays as it is.
  EXPECT_EQ(seen.front(), Vector2(100, 668));
  EXPECT_EQ(seen.back(), Vector2(200, 468));
}

TEST_F(ScriptTest, SceneTextAndObjectExpectations) {
  SceneManager::Register("ScriptTestScene", 990, [](Scene&) {
    auto* p = GameObject::Create("Panel")->AddComponent<testkit::GuiProbe>();
    p->draw = [] {
      GUI::Label({0, 0, 100, 20}, "Two\nlines \"quoted\"");
      // The button covers x 0 to 100 and y 100 to 200, so the script's "tap 50 150" hits its
      // middle. Its effect is written to shared state, where the script can check it.
      if (GUI::Button({0, 100, 100, 100}, "Go")) SharedState::Set("ScriptTest.count", "5");
    };
    GameObject::Create("Hidden")->SetActive(false);
  });
  // Text is matched as a whole: the label contains "Two", yet "expect no text" passes, because no
  // label reads just that.
  const ScriptRun r = Script(
      "scene ScriptTestScene\n"
      "expect scene ScriptTestScene\n"
      "expect text \"Two\\nlines \\\"quoted\\\"\"\n"
      "expect no text \"Two\"\n"
      "expect active Panel\n"
      "expect inactive Hidden\n"
      "tap 50 150\n"
      "expect state ScriptTest.count == 5\n"
      "expect text \"Gone\"\n"
      "expect active Nobody\n"
      "expect scene Newmenu\n");
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_NE(r.out.find("ok 3:"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("ok 8:"), std::string::npos) << r.out;
  // A text that is not found is answered with the texts on screen, escaped the way a script would
  // write them.
  EXPECT_NE(r.out.find("FAIL 9: expect text \"Gone\" (got \"Two\\nlines \\\"quoted\\\"\", \"Go\")"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("FAIL 10: expect active Nobody (got no object named Nobody)"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("FAIL 11: expect scene Newmenu (got ScriptTestScene)"), std::string::npos) << r.out;
  EXPECT_TRUE(r.out.ends_with("6 passed, 3 failed\n")) << r.out;
  EXPECT_EQ(r.frames, 4) << "scene: load and one more; tap: down and up";
}

TEST_F(ScriptTest, DumpPrintsTheStoreAndTheSharedStateAsJson) {
  const ScriptRun r = Script("pref set Earnings 7\nstate set ScriptTest.hint \"a\\\"b\"\ndump\n");
  EXPECT_EQ(r.code, 0);
  // The prefs part is matched up to its closing brace, so Earnings must be the only value in the
  // store. Shared state may hold other names, so its entry is looked for by itself.
  EXPECT_NE(r.out.find("{\"prefs\": {\"Earnings\": 7}, \"state\": {"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"ScriptTest.hint\": \"a\\\"b\""), std::string::npos) << r.out;
}

TEST_F(ScriptTest, AGameThatQuitsEndsTheScript) {
  class QuitOnEscape : public Behaviour {
    void Update() override {
      // Quits in the frame of the key press, one frame before "key escape" would let go of the
      // key.
      if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
    }
  };
  game.CreateWith<QuitOnEscape>("quitter");
  ScriptRun r = Script("key escape\n");
  EXPECT_EQ(r.code, 0) << "quitting in the last command is what it was for";
  // The request to quit stays set until it is cleared, and would end the next script too.
  Application::ClearQuit();
  input.Clear();  // the quit cut the key press short: escape is still held
  r = Script("key escape\nexpect pref Earnings == 0\n");
  // Here a line is left over when the game quits: an expectation that could not run counts as
  // failed, not as skipped.
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("FAIL 2: expect pref Earnings == 0 (got the game quit before this line)"), std::string::npos)
      << r.out;
  // Cleared once more, since the request does not belong to the fixture and could reach the tests
  // that follow.
  Application::ClearQuit();
}

}  // namespace
