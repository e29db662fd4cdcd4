// The order of a behaviour's life: creation, enabling, first update, disabling,
// deactivation and destruction at the end of the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/test_game.h"

using namespace platform;

namespace {

// Recorder components append "label.Hook" strings to one global list, and tests compare that list,
// in order, with what a number of frames must have produced. Creating objects and adding
// components already logs entries, so some tests clear the list again just before the step they
// measure. The list outlives each fixture, which is why SetUp empties it. Other tests leave the
// list alone and check references, lookups or messages instead.
std::vector<std::string> g_events;

class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string label) : label_(std::move(label)) {}
  void Awake() override { g_events.push_back(label_ + ".Awake"); }
  void OnEnable() override { g_events.push_back(label_ + ".OnEnable"); }
  void Start() override { g_events.push_back(label_ + ".Start"); }
  void Update() override { g_events.push_back(label_ + ".Update"); }
  void LateUpdate() override { g_events.push_back(label_ + ".LateUpdate"); }
  void OnDisable() override { g_events.push_back(label_ + ".OnDisable"); }
  void OnDestroy() override { g_events.push_back(label_ + ".OnDestroy"); }

 private:
  std::string label_;
};

// Needs its sibling in Awake, as scene objects and templates do.
class NeedsSibling : public Behaviour {
 public:
  void Awake() override { sawSibling = GetComponent<Recorder>() != nullptr; }
  bool sawSibling = false;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_events.clear(); }
  testkit::TestGame game;
};

TEST_F(LifecycleTest, AwakeAndOnEnableAtOnceStartBeforeFirstUpdate) {
  game.Create("a")->AddComponent<Recorder>("a");
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  game.Frames(1);
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAndInactiveObjectGetNoCalls) {
  auto* disabled = game.Create("d")->AddComponent<Recorder>("d");
  disabled->SetEnabled(false);
  GameObject* inactive = game.Create("i");
  inactive->SetActive(false);
  inactive->AddComponent<Recorder>("i");
  // Drops d's Awake, OnEnable and OnDisable, logged while it was set up. Nothing is lost for i: it
  // was added to an inactive object, so its Awake is still to come.
  g_events.clear();
  game.Frames(3);
  EXPECT_TRUE(g_events.empty());

  // Activation wakes it and it starts before its first update.
  inactive->SetActive(true);
  game.Frames(1);
  EXPECT_EQ(g_events, (std::vector<std::string>{"i.Awake", "i.OnEnable", "i.Start", "i.Update", "i.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesItsChildren) {
  GameObject* parent = game.Create("p");
  GameObject* child = game.Create("c", parent->transform());
  child->AddComponent<Recorder>("c");
  game.Frames(1);
  g_events.clear();
  parent->SetActive(false);
  // Only the parent's own flag changed. The child keeps activeSelf true and is inactive through
  // its ancestor, which is enough to disable its components.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  game.Frames(1);
  EXPECT_EQ(g_events, (std::vector<std::string>{"c.OnDisable"}));
  EXPECT_EQ(GameObject::Find("c"), nullptr) << "Find sees active objects only";
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndRefsGoNull) {
  GameObject* go = game.Create("victim");
  auto* r = go->AddComponent<Recorder>("v");
  GameObject* child = game.Create("child", go->transform());
  Ref<GameObject> ref(go);
  Ref<Recorder> compRef(r);
  Ref<GameObject> childRef(child);
  game.Frames(1);
  g_events.clear();

  Destroy(go);
  ASSERT_TRUE(ref.get()) << "still there until the frame ends";
  game.Frames(1);
  // The frame in which Destroy was called still runs in full: v gets Update and LateUpdate first,
  // then OnDisable before OnDestroy.
  EXPECT_EQ(g_events, (std::vector<std::string>{"v.Update", "v.LateUpdate", "v.OnDisable", "v.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(compRef);
  EXPECT_FALSE(childRef) << "children die with their parent";
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
  Ref<GameObject> ref(game.Create("later"));
  Destroy(ref.get(), 1.0);
  // A frame is 1/60 s, so one second is up on the 60th frame and not on the 59th.
  game.Frames(59);
  EXPECT_TRUE(ref);
  game.Frames(1);
  EXPECT_FALSE(ref);
}

// The recipe adds NeedsSibling before Recorder. If Awake ran inside AddComponent, as it does on a
// live active object, the lookup would find no Recorder and sawSibling would stay false.
// Instantiate therefore has to hold back every Awake until the recipe returns.
TEST_F(LifecycleTest, InstantiateWakesAfterTheRecipeRan) {
  Prefab prefab{"thing", [](GameObject& go) {
                  go.AddComponent<NeedsSibling>();
                  go.AddComponent<Recorder>("t");
                }};
  GameObject* go = Instantiate(prefab, {1, 2, 3}, Euler(0, 90, 0));
  EXPECT_TRUE(go->GetComponent<NeedsSibling>()->sawSibling);
  EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 3));
  EXPECT_EQ(go->name, "thing");
}

TEST_F(LifecycleTest, BehavioursAddedDuringUpdateStartNextPhaseNotMidFrame) {
  struct Spawner : Behaviour {
    void Update() override {
      if (!spawned) {
        spawned = true;
        GameObject::Create("late")->AddComponent<Recorder>("late");
      }
    }
    bool spawned = false;
  };
  game.Create("s")->AddComponent<Spawner>();
  game.Frames(1);
  EXPECT_EQ(g_events, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  game.Frames(1);
  // Start comes third, after the two entries of the first frame. Had the new object joined the
  // frame that spawned it, the comparison above would have found Start or LateUpdate too.
  EXPECT_EQ(g_events.at(2), "late.Start");
}

TEST_F(LifecycleTest, FindByNameAndTag) {
  GameObject* a = game.Create("Stag1");
  a->tag = "animal";
  GameObject* b = game.Create("Stag2");
  b->tag = "animal";
  game.Create("Rock");
  EXPECT_EQ(GameObject::Find("Stag2"), b);
  // Both stags carry the tag; the one created first is returned.
  EXPECT_EQ(GameObject::FindWithTag("animal"), a);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("animal").size(), 2u);
  EXPECT_EQ(GameObject::Find("Nobody"), nullptr);
}

TEST_F(LifecycleTest, SendMessageReachesEveryHandlerOnTheObject) {
  struct Listener : Behaviour {
    int* count;
    // The counter is a local of the test and dies before the fixture's game does, so a Listener
    // may write to it only while handling a message, not in OnDestroy.
    explicit Listener(int* c) : count(c) {}
    void Awake() override {
      OnMessage("Shoot", [this] { ++*count; });
    }
  };
  int count = 0;
  GameObject* go = game.Create("gun");
  go->AddComponent<Listener>(&count);
  go->AddComponent<Listener>(&count);
  SendMessage(go, "Shoot");
  SendMessage(go, "Nothing");
  EXPECT_EQ(count, 2);
}

}  // namespace
