#pragma once
// A fresh engine with physics for shots: hit zones, bullets, the action camera
// and the player's view camera, built by hand, with the class-level records reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/test_game.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "player/action_camera.h"
#include "player/action_camera_presets.h"
#include "player/bullet.h"
#include "player/bullet_catcher.h"
#include "player/hunt_touch_controls.h"
#include "player/hit_body.h"
#include "player/hit_head.h"
#include "scenes/rigs/bullet_prefab.h"

namespace shot_test {

using namespace platform;
using namespace game;

// A preset that only writes down what the bullet told it, then does what every preset does.
class RecordingPreset : public AS_ActionPreset {
 public:
  std::vector<std::string> calls;
  void Shoot(AS_Bullet& b) override {
    calls.push_back("Shoot");
    AS_ActionPreset::Shoot(b);
  }
  void FirstDetected(GameObject& t, AS_Bullet& b, AS_BulletHiter& z) override {
    calls.push_back("FirstDetected " + t.name);
    AS_ActionPreset::FirstDetected(t, b, z);
  }
  void TargetDetected(GameObject& t, AS_Bullet& b, AS_BulletHiter& z) override {
    calls.push_back("TargetDetected " + t.name);
    AS_ActionPreset::TargetDetected(t, b, z);
  }
  void TargetHited(GameObject& t, AS_Bullet& b, AS_BulletHiter& z) override {
    calls.push_back("TargetHited " + t.name);
    AS_ActionPreset::TargetHited(t, b, z);
  }
  void OnBulletDestroy() override {
    calls.push_back("OnBulletDestroy");
    AS_ActionPreset::OnBulletDestroy();
  }
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
};

class ShotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Physics::gravity = {0, -9.81f, 0};
    Hit_Body::name.clear();
    Hit_Body::hitbody = Hit_Body::bodytext = false;
    Hit_Head::hithead = Hit_Head::headtext = false;
    BulletHit::hitbullet = false;
    FPSInputController::firecount = 0;
    AS_ActionCamera::initialFixedTimeStep = 1;
    AS_ActionCamera::actionsStarted = 0;
    AS_ActionCamera::viewTaken = false;
  }

  static GameObject* Place(const std::string& name, Vector3 position, Quaternion rotation = IdentityRotation()) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
    return go;
  }
  static BoxCollider* Rock(const std::string& name, Vector3 position, Vector3 size = {2, 2, 2}) {
    auto* box = Place(name, position)->AddComponent<BoxCollider>();
    box->size = size;
    return box;
  }
  // A box collider carrying the zone Z.
  template <class Z>
  static Z* Zone(const std::string& name, Vector3 position, Vector3 size = {1, 1, 1},
                 Quaternion rotation = IdentityRotation()) {
    GameObject* go = Place(name, position, rotation);
    go->AddComponent<BoxCollider>()->size = size;
    return go->AddComponent<Z>();
  }
  // The player's view: tagged "MainCamera", with a listener.
  static Camera* MainCamera(Vector3 position = {0, 0, 0}) {
    GameObject* go = Place("Main Camera", position);
    go->tag = "MainCamera";
    go->AddComponent<AudioListener>();
    return go->AddComponent<Camera>();
  }
  // An action camera, switched off as a scene has it, with the given presets.
  template <class... Presets>
  static AS_ActionCamera* ActionCamera() {
    GameObject* go = Place("ActionCamera", {0, 0, 0});
    go->AddComponent<Camera>()->SetEnabled(false);
    go->AddComponent<AudioListener>()->SetEnabled(false);
    auto* cam = go->AddComponent<AS_ActionCamera>();
    (cam->ActionPresets.emplace_back(go->AddComponent<Presets>()), ...);
    return cam;
  }
  // The game's bullet, fired from `from` along `direction`; it starts next frame.
  static AS_Bullet* Fire(Vector3 from, Vector3 direction = {0, 0, 1}) {
    GameObject* go = Instantiate(MakeBulletPrefab(), from, LookRotation(direction));
    return go->GetComponent<AS_Bullet>();
  }
  // Frames until `done` holds, at most `maxFrames`; returns whether it held.
  template <class F>
  bool RunUntil(F done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      game.Frames(1);
    }
    return done();
  }

  testkit::TestGame game;
};

// A clip long enough to still sound when a test looks.
inline AudioClipPtr TestClip(const char* name = "hit") {
  return AudioClip::Create(name, std::vector<float>(44100, 0.1f), 44100);
}

}  // namespace shot_test
