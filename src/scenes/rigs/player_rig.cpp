#include "scenes/rigs/player_rig.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/audio/audio.h"
#include "platform/core/transform.h"
#include "platform/gui/gui.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "mission/mission_controller.h"
#include "player/character_motor.h"
#include "player/first_person_look.h"
#include "player/hunt_touch_controls.h"
#include "player/rifle.h"
#include "player/rifle_holder.h"
#include "player/captions.h"
#include "player/coach_marks.h"
#include "player/hurt_feedback.h"
#include "player/shell_drop.h"
#include "content/content_cache.h"
#include "content/creature_spawner.h"
#include "content/rifle_models.h"
#include "content/rifle_view_model.h"
#include "content/sound_kit.h"
#include "content/ui/menu_art.h"
#include "content/ui/painter.h"
#include "content/ui/ui_art.h"
#include "content/ui/ui_look.h"
#include "scenes/rigs/action_camera_rig.h"
#include "scenes/rigs/bullet_prefab.h"
#include "scenes/rigs/player_rig_art.h"

namespace game {

// Not the whole platform namespace: the renderer has a Paint of its own.
using platform::AudioClipPtr;
using platform::AudioListener;
using platform::AudioSource;
using platform::BoxCollider;
using platform::Camera;
using platform::CameraClearFlags;
using platform::CapsuleCollider;
using platform::Euler;
using platform::GameObject;
using platform::GUIStyle;
using platform::MeshRenderer;
using platform::PhysicMaterial;
using platform::Prefab;
using platform::Rect;
using platform::Rigidbody;
using platform::ScreenPicture;
using platform::Texture;
using platform::TexturePtr;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

namespace {

// The camera bob lifts a standing player's view 0.3 above its rest: rest it that
// much below the eye so the view settles exactly at the eye.
constexpr float kBobRest = 0.3f;
// The buttons' places on the 1024 x 768 canvas of the touch controller.
const Rect kFireRect{1024 - 141, 768 - 171, kFireButtonW, kFireButtonH};

}  // namespace

void DressTouchControls(FPSInputController& input) {
  input.btn_Textures = {FirePicture(false), FirePicture(true)};
  input.shootstyle = ShootStyle();
  input.zoomButton = ZoomStyle();
}

std::vector<float> RifleZoomList(int number) {
  // The last step is the shop's figure ("8 x" is a view eight times narrower);
  // the steps before it grow by equal factors, so each press feels as big.
  const float rated = std::max(1.5f, static_cast<float>(std::atof(GetRifleInfo(number).zoom.c_str())));
  std::vector<float> steps;
  for (float f : {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) steps.push_back(kViewFieldOfView / std::pow(rated, f));
  return steps;
}

Prefab MakeShellPrefab() {
  return Prefab{"Shell", [](GameObject& go) {
                  go.layer = kShellLayer;
                  if (auto rig = ContentCache::Get().GetRig("Shell")) {
                    const auto& meshes = RigMeshes(rig);
                    std::vector<GameObject*> parts;
                    for (std::size_t i = 0; i < rig->parts.size(); ++i) {
                      const RigPart& part = rig->parts[i];
                      GameObject* holder = &go;
                      if (part.parent >= 0) {
                        holder =
                            GameObject::Create(part.name, parts[static_cast<std::size_t>(part.parent)]->transform());
                        holder->layer = kShellLayer;
                        holder->transform()->localPosition = part.pivot;
                      }
                      holder->AddComponent<MeshRenderer>(meshes[i], ContentMaterial(part.material));
                      parts.push_back(holder);
                    }
                  }
                  auto* box = go.AddComponent<BoxCollider>();
                  box->size = {0.012f, 0.012f, 0.05f};
                  box->material = PhysicMaterial{"Brass", 0.4f, 0.5f};
                  auto* body = go.AddComponent<Rigidbody>();
                  body->mass = 0.01f;
                  body->angularDrag = 0.3f;
                  auto* source = go.AddComponent<AudioSource>();
                  source->spatialBlend = 1;
                  source->maxDistance = 30;
                  auto* drop = go.AddComponent<ShellDrop>();
                  for (const std::string& name : ShellSoundNames())
                    if (AudioClipPtr clip = ContentCache::Get().GetAudioClip(name)) drop->Sounds.push_back(clip);
                }};
}

PlayerRig BuildPlayerRig(Vector3 eye, float yawDegrees, float pitchDegrees) {
  PlayerRig rig;
  GameObject* player = GameObject::Create("Player");
  player->tag = "Player";
  player->layer = kPlayerLayer;
  player->transform()->SetPosition(eye);
  player->transform()->SetRotation(Euler(0, yawDegrees, 0));
  rig.player = player;
  // The body the animals reach and the zones of the scene feel: from the feet to the eye.
  auto* body = player->AddComponent<CapsuleCollider>();
  body->radius = 0.4f;
  body->height = 1.8f;
  body->center = {0, -0.8f, 0};
  body->material = PhysicMaterial{"Player"};
  auto* input = player->AddComponent<FPSInputController>();
  auto* look = player->AddComponent<FPSController>();
  auto* holder = player->AddComponent<GunHanddle>();
  player->AddComponent<CharacterMotor>();
  player->AddComponent<CharacterController>();

  // The view: everything but the rifle layer, which the rifle camera draws over it.
  GameObject* camGo = GameObject::Create("Main Camera", player->transform());
  camGo->tag = "MainCamera";
  camGo->layer = kPlayerLayer;
  camGo->transform()->localPosition = {0, -kBobRest, 0};
  auto* view = camGo->AddComponent<Camera>();
  view->fieldOfView = kViewFieldOfView;
  view->nearClipPlane = 0.2f;
  view->farClipPlane = 1500;
  view->cullingMask = ~(1u << kRifleLayer);
  camGo->AddComponent<AudioListener>();
  rig.view = view;

  GameObject* rifleCamGo = GameObject::Create("RifleCamera", camGo->transform());
  rifleCamGo->layer = kRifleLayer;
  auto* rifleView = rifleCamGo->AddComponent<Camera>();
  rifleView->depth = 1;
  rifleView->clearFlags = CameraClearFlags::Depth;
  rifleView->cullingMask = 1u << kRifleLayer;
  rifleView->nearClipPlane = 0.01f;
  rifleView->farClipPlane = 5;
  rifleView->fieldOfView = kViewFieldOfView;
  rig.rifleView = rifleView;
  look->FPSCamera = view;
  look->GunView = rifleView;
  // The look starts from its own rotation (the yaw) and this pitch, within its limits.
  look->rotationYtemp = pitchDegrees;

  // The seven rifles in shop order, all put away: the holder equips one.
  const Prefab bullet = MakeBulletPrefab();
  // A bullet leaves from inside the hunter's body (the eye sits at its top):
  // without this the body would knock every shot off the line of sight.
  platform::Physics::IgnoreLayerCollision(kBulletLayer, kPlayerLayer);
  const Prefab shell = MakeShellPrefab();
  const TexturePtr crosshair = CrosshairTexture(), scope = ScopeOverlayTexture();
  // One scope picture for whichever rifle is up, made before the fire button's
  // picture so that the button (and every GUI pass) is drawn over it.
  GameObject* scopeGo = GameObject::Create("ScopeOverlay");
  auto* scopePicture = scopeGo->AddComponent<ScreenPicture>(scope, kScopeRect);
  scopePicture->canvas = Vector2(1024, 768);
  scopePicture->SetEnabled(false);
  GameObject* flashGo = GameObject::Create("HurtFlash");
  auto* flashPicture = flashGo->AddComponent<ScreenPicture>(HurtFlashTexture(), Rect{0, 0, 1024, 768});
  flashPicture->canvas = Vector2(1024, 768);
  flashPicture->canvasCover = true;  // the flash runs along the screen's own edges
  flashPicture->SetEnabled(false);
  for (const RifleInfo& info : RifleTable()) {
    GameObject* r = SpawnRifleViewModel(info.number, player->transform(), kRifleLayer);
    if (!r) continue;
    auto* source = r->AddComponent<AudioSource>();
    source->spatialBlend = 0;
    auto* gun = r->AddComponent<Gun>();
    gun->NormalCamera = camGo;
    gun->Bullets = bullet;
    gun->Shell = shell;
    if (Transform* port = r->transform()->Find("ShellSpawn")) gun->ShellSpawn = port;
    gun->ZoomFOVLists = RifleZoomList(info.number);
    gun->CrosshairImg = crosshair;
    gun->CrosshairZoom = scope;
    gun->CrosshairZoomAid = ScopeOverlayAidTexture();
    gun->ScopePicture = scopePicture;
    // Heavier rifles kick harder.
    gun->KickPower = 8.0f * info.weight;
    gun->SoundGunFire = ContentCache::Get().GetAudioClip(RifleShotSoundName(info.number));
    gun->SoundBoltStart = ContentCache::Get().GetAudioClip("BoltOpen");
    gun->SoundBoltEnd = ContentCache::Get().GetAudioClip("BoltClose");
    gun->SoundReloadStart = ContentCache::Get().GetAudioClip("ReloadStart");
    gun->SoundReloadEnd = ContentCache::Get().GetAudioClip("ReloadEnd");
    gun->SoundShotRoll = ContentCache::Get().GetAudioClip("ShotRoll");
    if (Transform* port = r->transform()->Find("Muzzle"))
      if (Transform* flash = port->Find("MuzzleFlash")) gun->MuzzleFlash = flash->gameObject();
    r->SetActive(false);
    holder->Guns.push_back(r);
    rig.rifles.push_back(r);
  }

  // The fire button: a picture that shows whether a finger is on it, where the
  // touch controller draws its button.
  GameObject* fire = GameObject::Create("FireButton");
  auto* picture = fire->AddComponent<ScreenPicture>(FirePicture(false), kFireRect);
  picture->canvas = Vector2(1024, 768);
  input->btn_GUITexture = picture;
  DressTouchControls(*input);
  rig.fireButton = fire;

  auto* hurt = player->AddComponent<HurtFeedback>();
  hurt->view = view;
  hurt->edgeFlash = flashPicture;
  hurt->heartbeat = ContentCache::Get().GetAudioClip("Heartbeat");
  // After the touch controls, so the captions are drawn over the scope and FIRE's row.
  auto* captions = player->AddComponent<Captions>();
  captions->style = MakeTextStyle("caption", Look().bodySize, Look().text, platform::TextAnchor::MiddleCenter, true);
  captions->backing = MakeShade("hud.captionbacking", {0, 0, 0, 0.6f});
  // The first hunt's tips, over the captions.
  auto* coach = player->AddComponent<CoachMarks>();
  coach->card = MakePanel("hud.coachcard", 420, 76);
  {
    Painter arrow(24, 26);
    arrow.FillPolygon({{12, 26}, {24, 8}, {16, 8}, {16, 0}, {8, 0}, {8, 8}, {0, 8}}, Paint::Solid(Look().gold));
    coach->arrow = arrow.Finish("hud.coacharrow");
  }
  coach->textstyle =
      MakeTextStyle("coach", Look().bodySize * 0.85f, Look().text, platform::TextAnchor::MiddleCenter, true, true);
  coach->skipstyle = MakeButtonStyle("coach.skip", 250, 44, "", ButtonTone::Secondary);
  coach->host.health = GUI_Controller::kHealthRow;
  // The look keys are the arrows: a focus ring on it would follow the aim.
  coach->skipstyle.focusable = false;

  rig.actionCamera = BuildActionCameraRig(view->cullingMask);
  return rig;
}

}  // namespace game
