// Scene loads: at the end of the frame, objects dropped, class-level state kept.
#include <gtest/gtest.h>

#include "kit/test_game.h"
#include "platform/services/activity_indicator.h"

using namespace platform;

namespace {

// Two small scenes, each creating one object named after it, are registered and swapped so that
// the tests can see what a load removes and what it leaves. SetUp loads A; a test then requests B
// and steps a frame, since a request only marks the load as pending. References to old objects,
// static fields, routine counts and the active scene's name show the result.
struct MissionLike : Behaviour {
  static inline int timeLimit = 0;  // class-level: survives scene loads
};

class SceneLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Register("A", 100, [](Scene&) { GameObject::Create("fromA"); });
    SceneManager::Register("B", 101, [](Scene&) { GameObject::Create("fromB"); });
    game.Load("A");
  }
  testkit::TestGame game;
};

TEST_F(SceneLoadTest, LoadHappensAtTheEndOfTheFrameAndKeepsClassState) {
  Ref<GameObject> old(GameObject::Find("fromA"));
  MissionLike::timeLimit = 23;
  ASSERT_TRUE(SceneManager::LoadScene("B"));
  EXPECT_EQ(SceneManager::GetActiveScene().name, "A") << "nothing changes before the frame ends";
  game.Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 101);
  EXPECT_FALSE(old);
  EXPECT_NE(GameObject::Find("fromB"), nullptr);
  EXPECT_EQ(MissionLike::timeLimit, 23);
}

TEST_F(SceneLoadTest, TheSpinnerAButtonStartedStopsOnceTheSceneIsLoaded) {
  ActivityIndicator::Show();
  ActivityIndicator::Start();
  SceneManager::LoadScene("B");
  EXPECT_TRUE(ActivityIndicator::isStarted()) << "it spins while the load is pending";
  game.Frames(1);
  EXPECT_FALSE(ActivityIndicator::isStarted());
  EXPECT_FALSE(ActivityIndicator::isShown());
}

TEST_F(SceneLoadTest, ByIndexAndUnknownTargets) {
  EXPECT_TRUE(SceneManager::LoadScene(101));
  game.Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
  // Unknown names and indices are refused when asked for, so no load is left pending and B is
  // still active a frame later.
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_FALSE(SceneManager::LoadScene(999));
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  game.Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
}

TEST_F(SceneLoadTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  auto op = SceneManager::LoadSceneAsync("B");
  ASSERT_TRUE(op);
  // Must be set before any frame runs, or the load could activate B by itself.
  op->allowSceneActivation = false;
  float last = -1;
  for (int i = 0; i < 30; ++i) {
    game.Frames(1);
    // Progress may pause but not go back; starting last at -1 lets the first reading pass.
    EXPECT_GE(op->progress, last);
    last = op->progress;
  }
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
  op->allowSceneActivation = true;
  game.Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
}

TEST_F(SceneLoadTest, UnloadCallsOnDestroyAndDropsRoutines) {
  struct Lingers : Behaviour {
    // Points at a local of the test. The load of B destroys the object while that local still
    // exists, so OnDestroy writes to a live counter.
    int* destroyed;
    explicit Lingers(int* d) : destroyed(d) {}
    Routine Loop() {
      for (;;) co_await NextFrame();
    }
    void Start() override { StartCoroutine(Loop()); }
    void OnDestroy() override { ++*destroyed; }
  };
  int destroyed = 0;
  game.Create("l")->AddComponent<Lingers>(&destroyed);
  game.Frames(2);
  EXPECT_EQ(game.engine().routines().RunningCount(), 1u);
  SceneManager::LoadScene("B");
  game.Frames(1);
  EXPECT_EQ(destroyed, 1);
  // Loop has no end of its own, so a count of zero means the unload dropped it.
  EXPECT_EQ(game.engine().routines().RunningCount(), 0u);
}

}  // namespace
