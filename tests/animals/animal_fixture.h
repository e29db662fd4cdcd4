#pragma once
// Hand-built animals on a flat terrain: each animal object is its own body (it
// carries the controller, the clip player with every clip the family plays, a
// body collider and an audio source), with its waypoints, escape or attack
// points and the player placed by the test. Stags get head and body zones
// named like the stag, as the level scenes name them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/bear_controller_snow.h"
#include "animals/lion_controller.h"
#include "animals/stag_controller.h"
#include "animals/wolf_controller.h"
#include "kit/test_game.h"
#include "mission/dragon_counter.h"
#include "mission/gui_controller.h"
#include "mission/player_health.h"
#include "platform/anim/anim.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "player/fps_input_controller.h"
#include "player/hit_body.h"
#include "player/hit_head.h"

namespace animals_test {

using namespace platform;
using namespace game;

inline constexpr float kGround = 2.0f;  // the flat terrain's height

class AnimalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PhysicsModule::Install();
    AnimationModule::Install();
    // The shared state a level starts with, once the start panel is closed.
    GUI_Controller::gameover = false;
    FPSInputController::firestatus = false;
    Hit_Body::name = "";
    DragonCounter::killedanimals = DragonCounter::headshoots = DragonCounter::bodyshoots = 0;
    PlayerHealth::playerhealth = 100;
    game.SetPref("FX", 1);
    auto data = TerrainData::Create(65, 1000, 1000, kGround);
    Terrain::CreateTerrainObject("Terrain", data, {-500, 0, -500});
    player = Point("Player", {0, kGround, 0});
  }
  void TearDown() override { GUI_Controller::gameover = true; }

  Transform* Point(const std::string& name, Vector3 p) {
    GameObject* go = game.Create(name);
    go->transform()->SetPosition(p);
    return go->transform();
  }
  // A point on the ground at (x, z).
  Transform* At(const std::string& name, float x, float z) { return Point(name, {x, kGround, z}); }

  // The animal, woken after its fields are set, as a scene builds it.
  template <class T>
  T* Animal(const std::string& name, float x, float z, float yaw = 0) {
    game.scene().BeginConstruction();
    GameObject* go = game.Create(name);
    go->transform()->SetPosition({x, kGround, z});
    go->transform()->SetRotation(Euler(0, yaw, 0));
    auto* clips = go->AddComponent<Animation>();
    clips->playAutomatically = false;
    for (const char* c : {"walk", "run", "idle", "idle1", "idle2", "idleNormal", "howl", "idleLookAround",
                          "standBite", "clawsAttackCombo", "idle4Legs", "2LegsBiteAttack"})
      clips->AddClip(c, 1.0f, WrapMode::Loop);
    clips->AddClip("death", 1.5f, WrapMode::Once);
    clips->AddClip("4LegsDeath", 1.5f, WrapMode::Once);
    auto* body = go->AddComponent<CapsuleCollider>();
    body->direction = 2;
    go->AddComponent<AudioSource>();
    T* a = go->AddComponent<T>();
    a->myTransform = go->transform();
    a->player = player;
    if constexpr (std::is_base_of_v<FleeingStag, T>) {
      a->bodyhit = go->AddComponent<Hit_Body>();
      GameObject* head = game.Create(name, go->transform());
      head->AddComponent<SphereCollider>();
      a->headhit = head->AddComponent<Hit_Head>();
    }
    game.scene().EndConstruction();
    return a;
  }

  // A square route of `side` units ahead of (x, z), first waypoint straight ahead.
  void Route(GrazingAnimal* a, float x, float z, float side) {
    a->starttarget = At("wp1", x, z + side);
    a->target2 = At("wp2", x + side, z + side);
    a->target3 = At("wp3", x + side, z);
    a->target4 = At("wp4", x, z);
  }

  // Any of the five by class name, for tables over the family.
  GrazingAnimal* Make(const std::string& kind, const std::string& name, float x, float z, float yaw = 0) {
    if (kind == "Stag_Controller") return Animal<Stag_Controller>(name, x, z, yaw);
    if (kind == "Stag_Controller_Snow") return Animal<Stag_Controller_Snow>(name, x, z, yaw);
    if (kind == "Wolf_Controller") return Animal<Wolf_Controller>(name, x, z, yaw);
    if (kind == "LionController") return Animal<LionController>(name, x, z, yaw);
    if (kind == "Bear_Controller_Snow") return Animal<Bear_Controller_Snow>(name, x, z, yaw);
    ADD_FAILURE() << "no animal class " << kind;
    return nullptr;
  }
  // runmode or attackmode, whichever the member has.
  static bool ModeFlag(GrazingAnimal* a) {
    if (auto* s = dynamic_cast<FleeingStag*>(a)) return s->runmode;
    if (auto* w = dynamic_cast<Wolf_Controller*>(a)) return w->attackmode;
    if (auto* l = dynamic_cast<LionController*>(a)) return l->attackmode;
    if (auto* b = dynamic_cast<Bear_Controller_Snow*>(a)) return b->runmode;
    return false;
  }

  static Animation* Clips(GrazingAnimal* a) { return a->gameObject()->GetComponent<Animation>(); }
  static bool Playing(GrazingAnimal* a, const char* clip) { return Clips(a)->IsPlaying(clip); }
  static Vector3 Pos(Component* c) { return c->transform()->position(); }
  static float Level(Vector3 a, Vector3 b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }

  // What a struck zone records, as the bullet leaves it.
  static void FlagHead(FleeingStag* s, const std::string& name) {
    s->headhit->headshoot = true;
    s->headhit->headname = name;
  }
  static void FlagBody(FleeingStag* s, const std::string& name) {
    s->bodyhit->bodyshoot = true;
    s->bodyhit->bodyname = name;
  }

  testkit::TestGame game;
  Transform* player = nullptr;
};

}  // namespace animals_test
