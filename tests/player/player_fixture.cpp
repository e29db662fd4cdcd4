#include "player_fixture.h"

#include "mission/mission_controller.h"
#include "platform/anim/animation.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "player/character_motor.h"

namespace playertest {

using namespace platform;
using namespace game;

namespace {

AudioClipPtr Clip(const char* name) { return AudioClip::Create(name, std::vector<float>(22050, 0.1f), 22050); }

TexturePtr Picture(const char* name) { return std::make_shared<Texture>(name, 4, 4); }

}  // namespace

// Compares clip pointers, not names, so pass the pointer kept in TestPlayer. A null source counts
// as silent, and a voice still listed but no longer playing does not count.
bool Sounding(const AudioSource* source, const AudioClipPtr& clip) {
  if (!source) return false;
  for (const AudioSource::Voice& v : source->oneShots())
    if (v.clip == clip && v.playing) return true;
  return false;
}

TestPlayer LoadTestPlayer(testkit::TestGame& game, int rifleCount, std::vector<float> zoomSteps) {
  // These are statics, so values left by an earlier test in the same process would otherwise carry
  // over into this one.
  GUI_Controller::gameover = false;
  GUI_Controller::pause = false;
  GUI_Controller::missionfailed = false;
  GUI_Controller::missionsuccess = false;
  Time::timeScale = 1;

  TestPlayer p;
  p.fire = Clip("test.fire");
  p.boltStart = Clip("test.boltstart");
  p.boltEnd = Clip("test.boltend");
  p.reloadStart = Clip("test.reloadstart");
  p.reloadEnd = Clip("test.reloadend");
  p.released = Picture("test.fire.released");
  p.pressed = Picture("test.fire.pressed");

  // The builder captures p and the parameters by reference, so it may run only while this function
  // is still on the stack.
  game.LoadBuilder("TestPlayer", 99, [&](Scene&) {
    GameObject* player = GameObject::Create("Player");
    player->transform()->SetPosition({0, 1.7f, 0});
    p.player = player;
    p.input = player->AddComponent<FPSInputController>();
    p.look = player->AddComponent<FPSController>();
    p.holder = player->AddComponent<GunHanddle>();
    player->AddComponent<CharacterMotor>();
    player->AddComponent<CharacterController>();

    GameObject* camGo = GameObject::Create("Main Camera", player->transform());
    camGo->tag = "MainCamera";
    p.view = camGo->AddComponent<Camera>();
    p.view->fieldOfView = 60;
    GameObject* gunCamGo = GameObject::Create("GunCamera", camGo->transform());
    p.gunView = gunCamGo->AddComponent<Camera>();
    p.gunView->depth = 1;
    p.look->FPSCamera = p.view;
    p.look->GunView = p.gunView;

    GameObject* button = GameObject::Create("FireButton");
    // The rectangle starts at (883, 597), so its centre is (943, 667), the same point as kFireX
    // and kFireY. Change them together.
    p.fireButton = button->AddComponent<ScreenPicture>(p.released, Rect{1024 - 141, 768 - 171, 120, 140});
    p.fireButton->canvas = Vector2(1024, 768);
    p.input->btn_GUITexture = p.fireButton;
    // Order matters: index 0 is the released picture and index 1 the pressed one.
    p.input->btn_Textures = {p.released, p.pressed};
    p.input->zoomButton = GUIStyle("test.zoom");
    p.input->shootstyle = GUIStyle("test.shoot");

    // The lambdas copy the shared pointer, so spawns are still counted after p has been returned
    // or copied.
    auto counts = p.counts;
    Prefab bullet{"TestBullet", [counts](GameObject&) { ++counts->bullets; }};
    Prefab shell{"TestShell", [counts](GameObject&) { ++counts->shells; }};
    for (int i = 0; i < rifleCount; ++i) {
      GameObject* r = GameObject::Create("Rifle" + std::to_string(i + 1), player->transform());
      r->transform()->localPosition = {0.2f, -0.2f, 0.4f};
      auto* anim = r->AddComponent<Animation>();
      anim->AddClip("Idle", 1.0f, WrapMode::Loop);
      anim->AddClip("Shoot", 0.3f, WrapMode::Once);
      anim->AddClip("Bolt", kBoltLength, WrapMode::Once);
      anim->AddClip("Reload", kReloadLength, WrapMode::Once);
      r->AddComponent<AudioSource>();
      GameObject* port = GameObject::Create("ShellSpawn", r->transform());
      auto* gun = r->AddComponent<Gun>();
      gun->NormalCamera = camGo;
      gun->Bullets = bullet;
      gun->Shell = shell;
      gun->ShellSpawn = port->transform();
      gun->ZoomFOVLists = zoomSteps;
      gun->SoundGunFire = p.fire;
      gun->SoundBoltStart = p.boltStart;
      gun->SoundBoltEnd = p.boltEnd;
      gun->SoundReloadStart = p.reloadStart;
      gun->SoundReloadEnd = p.reloadEnd;
      gun->CrosshairImg = Picture("test.crosshair");
      gun->CrosshairZoom = Picture("test.scope");
      r->SetActive(false);  // the holder shows the equipped one
      // Both lists grow together, so p.rifles[i] is the Gun on p.holder->Guns[i]; names count from
      // 1, so index 4 is Rifle5.
      p.holder->Guns.push_back(r);
      p.rifles.push_back(gun);
    }
  });
  // A rifle fires only once its fire rate has passed since the last shot, and
  // "the last shot" of a fresh rifle is the level's start: be past that.
  game.Seconds(0.25);
  // The pointers in p refer to scene objects it does not own, so use them only while this scene is
  // loaded.
  return p;
}

}  // namespace playertest
