// Trigger and contact events: once per overlap start and end, once per contact
// start, heard on both sides, with what the handlers need to know.
#include "physics_fixture.h"

namespace physics_test {
namespace {

// Walks `go` along X by `step` metres per frame for `frames` frames.
void Walk(testkit::TestGame& game, GameObject* go, float step, int frames) {
  for (int i = 0; i < frames; ++i) {
    go->transform()->Translate({step, 0, 0}, Space::World);
    game.Frames(1);
  }
}

TEST_F(PhysicsTest, ColliderWalkingThroughAZoneEntersAndLeavesOnce) {
  BoxCollider* zone = Box("Zone", {0, 1, 0}, {2, 2, 2}, 2);
  zone->isTrigger = true;
  auto* zoneLog = zone->gameObject()->AddComponent<EventLog>();
  // The player: a capsule moved by its controller, no rigid body, named by its material.
  CapsuleCollider* player = Capsule("Player", {-5, 1, 0}, 0.4f, 1.8f);
  player->material = PhysicMaterial{"Player"};
  auto* playerLog = player->gameObject()->AddComponent<EventLog>();
  std::string materialSeen;
  struct Reader : Behaviour {
    std::string* out;
    void OnTriggerEnter(Collider* other) override { *out = other->material ? other->material->name : "none"; }
  };
  zone->gameObject()->AddComponent<Reader>()->out = &materialSeen;

  Walk(game, player->gameObject(), 0.1f, 100);  // from x = -5 to x = 5, through the zone
  EXPECT_EQ(zoneLog->lines, (std::vector<std::string>{"enter Player", "exit Player"}));
  EXPECT_EQ(playerLog->lines, (std::vector<std::string>{"enter Zone", "exit Zone"}));
  EXPECT_EQ(materialSeen, "Player");
  EXPECT_EQ(zoneLog->collisions, 0) << "a trigger never reports a contact";

  // Standing still inside: one enter, then nothing however long it stays.
  player->transform()->SetPosition({0, 1, 0});
  game.Seconds(2);
  EXPECT_EQ(zoneLog->enters, 2);
  EXPECT_EQ(zoneLog->exits, 1);
  // Switched off inside: no exit; switched on again: a fresh enter.
  player->SetEnabled(false);
  game.Seconds(0.2);
  EXPECT_EQ(zoneLog->exits, 1);
  player->SetEnabled(true);
  game.Seconds(0.2);
  EXPECT_EQ(zoneLog->enters, 3);
}

TEST_F(PhysicsTest, TriggerOnAMovingBodyTellsTheBodysObjectToo) {
  // The car: a kinematic body driven by its transform, with a trigger on a child.
  GameObject* car = Place("Car", {-10, 1, 0});
  car->AddComponent<Rigidbody>()->isKinematic = true;
  auto* carLog = car->AddComponent<EventLog>();
  GameObject* bumper = GameObject::Create("Bumper", car->transform());
  auto* trigger = bumper->AddComponent<BoxCollider>();
  trigger->isTrigger = true;
  trigger->size = {2, 1, 2};
  // A resting dinosaur: a plain collider, no body.
  auto* dinoLog = Capsule("Dino", {0, 1, 0}, 0.5f, 2)->gameObject()->AddComponent<EventLog>();
  Walk(game, car, 0.25f, 80);
  EXPECT_EQ(carLog->lines, (std::vector<std::string>{"enter Dino", "exit Dino"}));
  EXPECT_EQ(dinoLog->lines, (std::vector<std::string>{"enter Bumper", "exit Bumper"}));
  EXPECT_EQ(trigger->attachedRigidbody(), car->GetComponent<Rigidbody>());
}

TEST_F(PhysicsTest, FallingBodyPassesAZoneAndLandsWithOneContact) {
  auto* groundLog = Box("Ground", {0, -0.5f, 0}, {20, 1, 20})->gameObject()->AddComponent<EventLog>();
  BoxCollider* zone = Box("Zone", {0, 5, 0}, {4, 2, 4});
  zone->isTrigger = true;
  auto* zoneLog = zone->gameObject()->AddComponent<EventLog>();
  GameObject* crate = Place("Crate", {0, 10, 0});
  crate->AddComponent<BoxCollider>();
  auto* rb = crate->AddComponent<Rigidbody>();
  auto* crateLog = crate->AddComponent<EventLog>();

  game.Seconds(4);
  EXPECT_EQ(zoneLog->lines, (std::vector<std::string>{"enter Crate", "exit Crate"}));
  EXPECT_EQ(crateLog->lines, (std::vector<std::string>{"enter Zone", "exit Zone", "hit Ground"}));
  EXPECT_EQ(groundLog->lines, (std::vector<std::string>{"hit Crate"}));
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);

  // What each side was told: the other one, how they met, which way it was pushed.
  const Collision& onCrate = crateLog->last;
  EXPECT_EQ(onCrate.collider->name(), "Ground");
  EXPECT_EQ(onCrate.rigidbody.get(), nullptr);
  ASSERT_FALSE(onCrate.contacts.empty());
  EXPECT_GT(onCrate.contacts[0].normal.y, 0.99f) << "the ground pushes the crate up";
  EXPECT_EQ(onCrate.contacts[0].thisCollider.get(), crate->GetComponent<BoxCollider>());
  // Dropped from 10 m with its bottom 9.5 m up: it meets the ground at about sqrt(2 g 9.5).
  EXPECT_NEAR(onCrate.relativeVelocity.y, -std::sqrt(2 * 9.81f * 9.5f), 0.5f);
  const Collision& onGround = groundLog->last;
  EXPECT_EQ(onGround.rigidbody.get(), rb);
  EXPECT_LT(onGround.contacts[0].normal.y, -0.99f);
  EXPECT_NEAR(onGround.relativeVelocity.y, std::sqrt(2 * 9.81f * 9.5f), 0.5f);
}

// A bullet catcher: destroys whatever tagged "Bullet" runs into it.
class Catcher : public Behaviour {
 public:
  int caught = 0;
  void OnCollisionEnter(const Collision& c) override {
    if (c.gameObject && c.gameObject->CompareTag("Bullet")) {
      ++caught;
      Destroy(c.gameObject.get());
    }
  }
};

TEST_F(PhysicsTest, FastBulletDoesNotTunnelThroughAThinCatcher) {
  auto* catcher = Box("Catcher", {0, 1, 30}, {10, 10, 0.1f})->gameObject()->AddComponent<Catcher>();
  GameObject* bullet = Place("Bullet", {0, 1, 0});
  bullet->tag = "Bullet";
  bullet->AddComponent<SphereCollider>()->radius = 0.02f;
  auto* rb = bullet->AddComponent<Rigidbody>();
  rb->mass = 0.01f;
  rb->useGravity = false;
  // 1500 N over one 0.02 s step on 10 g: 3000 m/s, 60 m per step, the catcher is 30 m away.
  rb->AddForce({0, 0, 1500});
  game.Seconds(0.5);
  EXPECT_EQ(catcher->caught, 1);
  EXPECT_FALSE(GameObject::Find("Bullet"));
}

}  // namespace
}  // namespace physics_test
