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
#include "animals/bear_enemy.h"
#include "animals/idle_animal.h"
#include "animals/lion_controller.h"
#include "animals/patrol_bird.h"
#include "animals/waypoint_bird.h"
#include "animals/rabbit_controller.h"
#include "animals/stag_controller.h"
#include "animals/stag_walker.h"
#include "animals/waypoint_walker.h"
#include "animals/wolf_controller.h"
#include "kit/test_game.h"
#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "mission/player_health.h"
#include "platform/anim/anim.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "player/hunt_touch_controls.h"
#include "player/hit_body.h"
#include "player/hit_head.h"

namespace animals_test {

using namespace platform;
using namespace game;

inline constexpr float kGround = 2.0f;  // the flat terrain's height

class AnimalTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
    for (const char* c :
         {"walk", "run", "Run", "idle", "idle1", "idle2", "idleNormal", "howl", "idleLookAround", "standBite",
          "clawsAttackCombo", "idle4Legs", "2LegsBiteAttack", "fly", "flyNormal", "falling"})
      clips->AddClip(c, 1.0f, WrapMode::Loop);
    for (const char* c : {"death", "4LegsDeath", "die", "FallingToHitTheFloor", "hitTheGround"})
      clips->AddClip(c, 1.5f, WrapMode::Once);
    auto* body = go->AddComponent<CapsuleCollider>();
    body->direction = 2;
    go->AddComponent<AudioSource>();
    T* a = go->AddComponent<T>();
    if constexpr (requires { a->myTransform; }) a->myTransform = go->transform();
    if constexpr (requires { a->Myself; }) a->Myself = go->transform();
    if constexpr (requires { a->myplayer; }) a->myplayer = player;
    if constexpr (std::is_base_of_v<GrazingAnimal, T>) a->player = player;
    if constexpr (std::is_base_of_v<StagZones, T>) {
      a->bodyhit = go->AddComponent<Hit_Body>();
      GameObject* head = game.Create(name, go->transform());
      head->AddComponent<SphereCollider>();
      a->headhit = head->AddComponent<Hit_Head>();
    }
    game.scene().EndConstruction();
    return a;
  }

  // A bird `height` above the ground at (x, z): a ball round its body and a
  // small box for its feet below it (so its lowest point is 0.6 under its
  // origin), falling with its own object, on its clip "falling".
  template <class T>
  T* Bird(const std::string& name, float x, float z, float height) {
    T* b = Animal<T>(name, x, z);
    b->transform()->SetPosition({x, kGround + height, z});
    b->gameObject()->template GetComponent<CapsuleCollider>()->radius = 0.4f;
    GameObject* feet = game.Create(name + "Feet", b->transform());
    feet->transform()->localPosition = {0, -0.5f, 0};
    feet->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
    b->myobject = b->gameObject();
    b->falltogroud = std::make_shared<AnimationClip>(AnimationClip{"falling", 1.0f, WrapMode::Loop});
    return b;
  }
  // An object tagged `tag` on the ground at (x, z), `lift` above it, under `parent`.
  Transform* Tagged(const std::string& tag, float x, float z, float lift = 0, Transform* parent = nullptr) {
    GameObject* go = game.Create(tag, parent);
    go->tag = tag;
    go->transform()->SetPosition({x, kGround + lift, z});
    return go->transform();
  }

  // A square route of `side` units ahead of (x, z), first waypoint straight ahead.
  void Route(RouteWalker* a, float x, float z, float side) {
    a->starttarget = At("wp1", x, z + side);
    a->target2 = At("wp2", x + side, z + side);
    a->target3 = At("wp3", x + side, z);
    a->target4 = At("wp4", x, z);
  }

  // Any of the five by class name, for tables over the family.
  // Any animal of the game by class name, for tables over families.
  platform::Behaviour* Spawn(const std::string& kind, const std::string& name, float x, float z, float yaw = 0) {
    if (kind == "StagController_Walking") return Animal<StagController_Walking>(name, x, z, yaw);
    if (kind == "StagHeadShoot_Controller") return Animal<StagHeadShoot_Controller>(name, x, z, yaw);
    if (kind == "Wolf_Controller_New") return Animal<Wolf_Controller_New>(name, x, z, yaw);
    if (kind == "Rabbit_ControllerNew") return Animal<Rabbit_ControllerNew>(name, x, z, yaw);
    if (kind == "BoarController_Walk") return Animal<BoarController_Walk>(name, x, z, yaw);
    if (kind == "BearEnemy") return Animal<BearEnemy>(name, x, z, yaw);
    if (kind == "BearEnemy1") return Animal<BearEnemy1>(name, x, z, yaw);
    if (kind == "Rabbit_Controller") return Animal<Rabbit_Controller>(name, x, z, yaw);
    if (kind == "Wolf_Idle") return Animal<Wolf_Idle>(name, x, z, yaw);
    if (kind == "Rabbit_Idle") return Animal<Rabbit_Idle>(name, x, z, yaw);
    if (kind == "BoarController_Idle") return Animal<BoarController_Idle>(name, x, z, yaw);
    return Make(kind, name, x, z, yaw);
  }
  // Alive and dead, whatever the class calls them.
  static bool Dead(Behaviour* a) {
    if (auto* r = dynamic_cast<RouteWalker*>(a)) return r->death && !r->animstate;
    if (auto* p = dynamic_cast<TaggedPatrol*>(a)) return p->death && !p->animstatus;
    if (auto* w = dynamic_cast<Wolf_Idle*>(a)) return w->death && !w->animstate;
    if (auto* r = dynamic_cast<Rabbit_Idle*>(a)) return r->death && !r->animstatus;
    if (auto* b = dynamic_cast<BoarController_Idle*>(a)) return b->death && !b->animstate;
    ADD_FAILURE() << "no death flags on " << a->gameObject()->name;
    return false;
  }
  // A walker or grazer by class name; null (with a failure) for any other.
  RouteWalker* Walker(const std::string& kind, const std::string& name, float x, float z, float yaw = 0) {
    auto* w = dynamic_cast<RouteWalker*>(Spawn(kind, name, x, z, yaw));
    if (!w) ADD_FAILURE() << kind << " is no route walker";
    return w;
  }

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

  static Animation* Clips(Component* a) { return a->gameObject()->GetComponent<Animation>(); }
  static bool Playing(Component* a, const char* clip) { return Clips(a)->IsPlaying(clip); }
  static Vector3 Pos(Component* c) { return c->transform()->position(); }
  static float Level(Vector3 a, Vector3 b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }

  // What a struck zone records, as the bullet leaves it.
  static void FlagHead(StagZones* s, const std::string& name) {
    s->headhit->headshoot = true;
    s->headhit->headname = name;
  }
  static void FlagBody(StagZones* s, const std::string& name) {
    s->bodyhit->bodyshoot = true;
    s->bodyhit->bodyname = name;
  }

  testkit::TestGame game;
  Transform* player = nullptr;
};

}  // namespace animals_test
