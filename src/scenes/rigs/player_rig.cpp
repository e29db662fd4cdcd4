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
#include "player/character_motor.h"
#include "player/fps_controller.h"
#include "player/fps_input_controller.h"
#include "player/gun.h"
#include "player/gun_handdle.h"
#include "player/shell_drop.h"
#include "scenes/content/content_cache.h"
#include "scenes/content/creature_spawner.h"
#include "scenes/content/rifle_models.h"
#include "scenes/content/rifle_view_model.h"
#include "scenes/content/sound_kit.h"
#include "scenes/content/ui/painter.h"
#include "scenes/content/ui/ui_icons.h"
#include "scenes/content/ui/ui_look.h"
#include "scenes/rigs/action_camera_rig.h"
#include "scenes/rigs/bullet_prefab.h"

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
using platform::Rigidbody;
using platform::ScreenPicture;
using platform::Texture;
using platform::TexturePtr;
using platform::Vector2;
using platform::Vector3;
using platform::Transform;

namespace {

// The camera bob lifts a standing player's view 0.3 above its rest: rest it that
// much below the eye so the view settles exactly at the eye.
constexpr float kBobRest = 0.3f;
// The buttons' places on the 1024 x 768 canvas of the touch controller.
const Rect kFireRect{1024 - 141, 768 - 171, 120, 140};
constexpr int kButtonW = 120, kButtonH = 140;

// ------------------------------------------------------------------ button art

platform::Color Shade(platform::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A round button body with an icon and a caption under it, in a w x h picture.
TexturePtr RoundButton(const std::string& name, Color top, Color bottom, Color edge, Icon icon, const char* caption,
                       float inset, float glow) {
  const UiLook& look = Look();
  Painter p(kButtonW, kButtonH);
  const Vector2 c{kButtonW * 0.5f, 56};
  const float r = 50 - inset;
  p.FillCircle({c.x, c.y + 4}, r + 2, Paint::Solid(look.shadow));
  if (glow > 0) p.Ring(c, r + 4, 5, Paint::Solid({1.0f, 0.85f, 0.45f, glow}));
  p.FillCircle(c, r, Paint::Radial({c.x - r * 0.3f, c.y - r * 0.35f}, r * 1.5f, top, bottom));
  p.Ring(c, r - 1.5f, 3, Paint::Solid(edge));
  // A gloss on the upper half.
  p.FillCircle({c.x, c.y - r * 0.45f}, r * 0.55f, Paint::Radial({c.x, c.y - r * 0.7f}, r * 0.6f, {1, 1, 1, 0.22f},
                                                              {1, 1, 1, 0.0f}));
  const float s = r * 1.05f;
  DrawIcon(p, icon, {c.x - s / 2, c.y - s / 2, s, s}, look.text);
  p.Text(caption, {0, 110, float(kButtonW), 28}, look.FontSize(20), true, Paint::Solid(look.text));
  return p.Finish(name);
}

// The fire button's pictures: resting, and pressed (darker, sunk, with a glow).
TexturePtr FirePicture(bool pressed) {
  static TexturePtr released, down;
  TexturePtr& t = pressed ? down : released;
  if (t) return t;
  const UiLook& look = Look();
  if (!pressed)
    t = RoundButton("player.fire", look.dangerTop, look.dangerBottom, look.dangerEdge, Icon::Crosshair, "FIRE", 0, 0);
  else
    t = RoundButton("player.fire.pressed", Shade(look.dangerTop, 0.75f), Shade(look.dangerBottom, 0.7f),
                    look.dangerEdge, Icon::Crosshair, "FIRE", 3, 0.8f);
  return t;
}

// The drawn fire button sits over the screen picture: a faint ring only, so the
// picture under it shows which state the button is in.
GUIStyle ShootStyle() {
  static TexturePtr ring = [] {
    Painter p(kButtonW, kButtonH);
    p.Ring({kButtonW * 0.5f, 56}, 57, 2, Paint::Solid({1, 1, 1, 0.35f}));
    return p.Finish("player.fire.ring");
  }();
  GUIStyle s("player.shoot");
  s.normal.background = ring;
  return s;
}

GUIStyle ZoomStyle() {
  static TexturePtr normal, active;
  const UiLook& look = Look();
  if (!normal) {
    normal = RoundButton("player.zoom", look.secondaryTop, look.secondaryBottom, look.secondaryEdge, Icon::Crosshair,
                         "ZOOM", 0, 0);
    active = RoundButton("player.zoom.active", Shade(look.secondaryTop, 0.75f), Shade(look.secondaryBottom, 0.7f),
                         look.secondaryEdge, Icon::Crosshair, "ZOOM", 3, 0.6f);
  }
  GUIStyle s("player.zoom");
  s.normal.background = normal;
  s.active.background = active;
  return s;
}

// ------------------------------------------------------------------ sight art

// Coverage of a line `halfWidth` wide at distance `d`, with a pixel of smoothing.
float Cover(float d, float halfWidth) { return std::clamp(halfWidth + 0.5f - d, 0.0f, 1.0f); }

void Over(Color& dst, Color src, float coverage) {
  const float a = src.a * coverage;
  const float out = a + dst.a * (1 - a);
  if (out <= 0) {
    dst = Color::clear();
    return;
  }
  dst.r = (src.r * a + dst.r * dst.a * (1 - a)) / out;
  dst.g = (src.g * a + dst.g * dst.a * (1 - a)) / out;
  dst.b = (src.b * a + dst.b * dst.a * (1 - a)) / out;
  dst.a = out;
}

}  // namespace

TexturePtr CrosshairTexture() {
  static TexturePtr t = [] {
    const int n = 48;
    auto tex = std::make_shared<Texture>("player.crosshair", n, n);
    const float c = n * 0.5f;
    const Color dark{0, 0, 0, 0.55f}, light{1, 1, 1, 1};
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const float px = x + 0.5f - c, py = y + 0.5f - c;
        const float ax = std::abs(px), ay = std::abs(py);
        // Four ticks with a gap round the aim point, and a dot on it; each with a dark edge.
        auto tick = [&](float along, float across) {
          if (along < 5 || along > 20) return 1e9f;
          return across;
        };
        const float d = std::min({tick(ax, ay), tick(ay, ax), std::sqrt(px * px + py * py) - 1.0f});
        Color col = Color::clear();
        Over(col, dark, Cover(d, 2.2f));
        Over(col, light, Cover(d, 0.9f));
        tex->SetPixel(x, y, col);
      }
    tex->MarkChanged();
    return tex;
  }();
  return t;
}

TexturePtr ScopeOverlayTexture() {
  static TexturePtr t = [] {
    const int w = 1024, h = 768;
    auto tex = std::make_shared<Texture>("player.scope", w, h);
    const float cx = w * 0.5f, cy = h * 0.5f;
    const float R = 370;       // the lens
    const float post = R * 0.42f;  // where the thin wires turn into posts
    const Color black{0, 0, 0, 1}, wire{0.02f, 0.02f, 0.02f, 0.95f}, dot{0.85f, 0.08f, 0.05f, 1};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float px = x + 0.5f - cx, py = y + 0.5f - cy;
        const float r = std::sqrt(px * px + py * py);
        Color col = Color::clear();
        // The vignette: the tube's dark rim fading in, then black beyond the lens.
        const float rim = std::clamp((r - (R - 70)) / 70.0f, 0.0f, 1.0f);
        Over(col, {0, 0, 0, rim * rim * 0.85f}, 1);
        if (r >= R) Over(col, black, std::clamp(r - R + 0.5f, 0.0f, 1.0f));
        if (r < R) {
          const float ax = std::abs(px), ay = std::abs(py);
          // Duplex reticle: fine wires across the middle, heavy posts toward the rim.
          const float thin = std::min(ay, ax);
          Over(col, wire, Cover(thin, 0.7f));
          const float postH = ax > post ? ay : 1e9f;
          const float postV = ay > post ? ax : 1e9f;
          Over(col, black, Cover(std::min(postH, postV), 3.5f));
          // Range marks on the fine wires.
          for (int i = 1; i <= 4; ++i) {
            const float m = post * 0.22f * i;
            const float dh = std::sqrt((ax - m) * (ax - m) + py * py);
            const float dv = std::sqrt((ay - m) * (ay - m) + px * px);
            Over(col, wire, Cover(std::min(dh, dv), 1.8f));
          }
          Over(col, dot, Cover(r, 1.6f));
        }
        tex->SetPixel(x, y, col);
      }
    tex->MarkChanged();
    return tex;
  }();
  return t;
}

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
                        holder = GameObject::Create(part.name, parts[static_cast<std::size_t>(part.parent)]->transform());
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
  auto* scopePicture = scopeGo->AddComponent<ScreenPicture>(scope, Rect{0, 0, 1024, 768});
  scopePicture->canvas = Vector2(1024, 768);
  scopePicture->SetEnabled(false);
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
    gun->ScopePicture = scopePicture;
    // Heavier rifles kick harder.
    gun->KickPower = 8.0f * info.weight;
    gun->SoundGunFire = ContentCache::Get().GetAudioClip(RifleShotSoundName(info.number));
    gun->SoundBoltStart = ContentCache::Get().GetAudioClip("BoltOpen");
    gun->SoundBoltEnd = ContentCache::Get().GetAudioClip("BoltClose");
    gun->SoundReloadStart = ContentCache::Get().GetAudioClip("ReloadStart");
    gun->SoundReloadEnd = ContentCache::Get().GetAudioClip("ReloadEnd");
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

  rig.actionCamera = BuildActionCameraRig(view->cullingMask);
  return rig;
}

}  // namespace game
