// "DinoJungle": the dinosaur mode's jungle clearing and its twenty missions.
// The hunter stands on the knoll at the clearing's south end (or, in the car
// chases, rides in the back of the jeep); every mission's dinosaurs are built
// into a layout of their own, inactive, and the mission controller switches
// on the one the saved "level2" names.
//
// Who is where: wanderers roam four points round a home 45 to 75 units out and
// notice the hunter within 18; attackers notice him from anywhere and come at
// once, from different bearings; flyers come in high from far ahead and pass
// over the knoll to a point behind it, never to return. In the car chases the
// dinosaurs sleep beside the jeep's loop until it brushes past them.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

// The painter's Paint must be seen before the mesh kit's Paint() hides it.
#include "content/ui/painter.h"
#include "content/ui/ui_art.h"
#include "content/ui/ui_look.h"

#include "dino/jeep_patrol.h"
#include "dino/dino_missions.h"
#include "dino/flying_dino.h"
#include "dino/dino_mission_controller.h"
#include "dino/dino_panels.h"
#include "dino/walking_dino.h"
#include "dino/wheel_spin.h"
#include "effects/radar_system.h"
#include "platform/anim/anim.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/gui/gui.h"
#include "platform/nav/nav.h"
#include "platform/physics/physics.h"
#include "platform/services/services.h"
#include "platform/store/prefs.h"
#include "player/coach_marks.h"
#include "player/first_person_look.h"
#include "player/hit_body.h"
#include "player/hit_head.h"
#include "progress/progress_keys.h"
#include "progress/progress_rules.h"
#include "content/content_cache.h"
#include "content/creature_spawner.h"
#include "content/mesh_kit.h"
#include "content/rig.h"
#include "content/rig_poser.h"
#include "scenes/build_list.h"
#include "scenes/game_setup.h"
#include "scenes/hunting_scene.h"
#include "scenes/rigs/ambient_rig.h"
#include "scenes/rigs/bullet_prefab.h"
#include "scenes/rigs/player_rig.h"

namespace game {

using namespace platform;

namespace {

// What each mission's layout holds; the counts add up to the mission's target.
struct LayoutMix {
  int wanderers = 0, attackers = 0, flyers = 0;
  bool car = false;
  bool circling = false;  // wanderers roam close round the knoll
};
constexpr std::array<LayoutMix, dino::kMissionCount> kLayouts = {{
    {2, 0, 0},       {0, 2, 0},       {3, 0, 0, true}, {0, 0, 2}, {3, 0, 0, false, true},
    {0, 3, 0},       {0, 0, 4},       {5, 0, 0, true}, {3, 0, 2}, {0, 5, 0},
    {4, 0, 3},       {6, 0, 0, true}, {3, 0, 3},       {0, 6, 0}, {5, 0, 4},
    {8, 0, 0, true}, {0, 3, 2},       {5, 0, 5},       {3, 3, 4}, {5, 5, 5},
}};

// Balance, in metres and metres per second.
constexpr float kWalkSpeed = 2.2f, kRunSpeed = 5.2f;
constexpr float kCarChaseRunSpeed = 5.6f;  // a little slower than the jeep
constexpr float kJeepSpeed = 8.0f;
constexpr float kFlySpeed = 9.0f;
constexpr double kWanderNotice = 18, kCircleNotice = 10, kAttackNotice = 1e6, kSleeperNotice = 40;
constexpr float kRouteRadius = 33;
constexpr int kRoutePoints = 10;

// Sets the agent's pace from what the dinosaur is doing: a walk while it
// wanders, a run once it chases.
class DinoGait : public Behaviour {
 public:
  float walk = kWalkSpeed, run = kRunSpeed;

 protected:
  void LateUpdate() override {
    auto* animator = GetComponent<Animator>();
    auto* agent = GetComponent<NavMeshAgent>();
    if (animator && agent) agent->speed = animator->GetBool("ToChase") ? run : walk;
  }
};

// Seats the hunter in the jeep when a car-chase layout is switched on: made
// before the look takes its rest rotation, so the view turns with the jeep.
class RideAlong : public Behaviour {
 public:
  Vector3 seat{0, 0, 0};  // where the player object sits, in the jeep's space
  float yaw = 180;        // looking back over the tailgate at what follows
  float pitch = -9;

 protected:
  void Awake() override {
    GameObject* player = GameObject::FindWithTag("Player");
    if (!player) return;
    player->transform()->SetParent(transform(), false);
    player->transform()->localPosition = seat;
    player->transform()->localRotation = Euler(0, yaw, 0);
    // Looking a little down, over the tailgate at the track behind.
    if (auto* look = player->GetComponent<FPSController>()) look->rotationYtemp = pitch;
  }
};

Vector3 Polar(const HuntingGround& ground, Vector3 from, float bearing, float distance) {
  const float a = bearing * Mathf::Deg2Rad;
  return ground.Ground(from.x + distance * std::sin(a), from.z + distance * std::cos(a));
}

// The walker's body zone: a capsule along the body from its torso and pelvis.
void AddWalkerBody(GameObject& root, const Rig& rig) {
  Bounds all;
  bool any = false;
  for (const char* part : {"Pelvis", "Torso"}) {
    const int i = rig.FindPart(part);
    if (i < 0) continue;
    Bounds b = ComputeBounds(rig.parts[static_cast<std::size_t>(i)].mesh);
    // Joint pivots chain from the root: the torso hangs on the pelvis.
    Vector3 at = rig.parts[static_cast<std::size_t>(i)].pivot;
    for (int p = rig.parts[static_cast<std::size_t>(i)].parent; p >= 0;
         p = rig.parts[static_cast<std::size_t>(p)].parent)
      at += rig.parts[static_cast<std::size_t>(p)].pivot;
    b.min += at;
    b.max += at;
    if (!any) {
      all = b;
    } else {
      all.min = glm::min(all.min, b.min);
      all.max = glm::max(all.max, b.max);
    }
    any = true;
  }
  auto* capsule = root.AddComponent<CapsuleCollider>();
  capsule->direction = 2;
  if (any) {
    capsule->center = all.center();
    capsule->radius = 0.5f * std::min(all.size().x, all.size().y);
    capsule->height = std::max(capsule->radius * 2, all.size().z);
  }
}

void AddHeadZone(GameObject& root, const Rig& rig, const std::vector<AudioClipPtr>& sounds, const Prefab& flesh) {
  const int headIndex = rig.FindPart("Head");
  auto* poser = root.GetComponent<RigPoser>();
  if (headIndex < 0 || !poser) return;
  Transform* headPart = poser->parts[static_cast<std::size_t>(headIndex)].get();
  if (!headPart) return;
  GameObject* head = GameObject::Create(root.name, headPart);
  auto* ball = head->AddComponent<SphereCollider>();
  const Bounds b = ComputeBounds(rig.parts[static_cast<std::size_t>(headIndex)].mesh);
  ball->center = b.center();
  ball->radius = 0.5f * std::max({b.size().x, b.size().y, b.size().z * 0.7f});
  auto* zone = head->AddComponent<Hit_Head>();
  zone->Sounds = sounds;
  zone->ParticleHit = flesh;
  zone->RootObject = &root;
  zone->rootParent = &root;
}

struct Shared {
  HuntingGround ground;
  Vector3 knoll;  // the hunter's spot on the ground
  float facing = 0;
  GameObject* gun = nullptr;
  GameObject* actionCam = nullptr;
  Prefab killLabel;
  Prefab flesh;
  std::vector<AudioClipPtr> hitSounds;
};

enum class Walker { Wanderer, Attacker, Circler, Sleeper };

Patrol* BuildWalker(const Shared& s, Transform* layout, const std::string& name, int variant, Vector3 home, float yaw,
                    Walker kind) {
  auto rig = ContentCache::Get().GetRig("WalkingDino#" + std::to_string(variant));
  if (!rig) rig = ContentCache::Get().GetRig("WalkingDino");
  GameObject* root = SpawnRig(rig, name, home, Euler(0, yaw, 0), layout);
  if (!root) return nullptr;
  root->transform()->SetPosition(home);
  // On the radar; in the car chases the jeep wakes what bears the tag.
  root->tag = "Enemy";
  if (kind == Walker::Sleeper) {
    // The jeep wakes it by switching on its first child: its roar.
    GameObject* roar = GameObject::Create("Roar", root->transform());
    auto* voice = roar->AddComponent<AudioSource>();
    voice->clip = ContentCache::Get().GetAudioClip("DinoRoar");
    voice->playOnAwake = true;
    voice->spatialBlend = 1;
    voice->minDistance = 30;
    roar->SetActive(false);
    // The parts were made first: send them after the roar.
    std::vector<Transform*> parts;
    for (int i = 0; i < root->transform()->childCount(); ++i)
      if (Transform* c = root->transform()->GetChild(i); c != roar->transform()) parts.push_back(c);
    for (Transform* p : parts) {
      p->SetParent(nullptr, true);
      p->SetParent(root->transform(), true);
    }
  }
  auto* voice = root->AddComponent<AudioSource>();
  voice->spatialBlend = 1;
  voice->minDistance = 40;
  AddWalkerBody(*root, *rig);
  auto* body = root->AddComponent<Hit_Body>();
  body->Sounds = s.hitSounds;
  body->ParticleHit = s.flesh;
  body->rootParent = root;
  AddHeadZone(*root, *rig, s.hitSounds, s.flesh);

  auto* agent = root->AddComponent<NavMeshAgent>();
  agent->radius = 1.0f;
  agent->height = 4.0f;
  agent->speed = kWalkSpeed;
  agent->acceleration = 6;
  agent->angularSpeed = 160;
  auto* gait = root->AddComponent<DinoGait>();
  if (kind == Walker::Sleeper) gait->run = kCarChaseRunSpeed;

  // The reward label: shown where it dies, rising away.
  GameObject* bonus = Instantiate(s.killLabel, home + Vector3(0, 5, 0), IdentityRotation(), root->transform());
  bonus->SetActive(false);

  auto* patrol = root->AddComponent<Patrol>();
  patrol->bodyhit = body;
  patrol->headhit = root->GetComponentInChildren<Hit_Head>(true);
  patrol->actionCam = s.actionCam;
  patrol->gun = s.gun;
  patrol->bonusText = bonus;
  patrol->distanceCheck = kind == Walker::Attacker  ? kAttackNotice
                          : kind == Walker::Circler ? kCircleNotice
                          : kind == Walker::Sleeper ? kSleeperNotice
                                                    : kWanderNotice;
  const float spread = kind == Walker::Circler ? 9.0f : 11.0f;
  for (int i = 0; i < 4; ++i) {
    const Vector3 p = Polar(s.ground, home, yaw + 45.0f + 90.0f * static_cast<float>(i), spread);
    patrol->points.emplace_back(PlaceMarker(name + " point" + std::to_string(i + 1), p, layout));
  }
  if (kind == Walker::Sleeper) {
    patrol->SetEnabled(false);
    agent->SetEnabled(false);
    if (auto* animator = root->GetComponent<Animator>()) {
      animator->SetBool("WalkToIdle", true);
      animator->SetEnabled(false);
    }
  }
  return patrol;
}

FlyingDino* BuildFlyer(const Shared& s, Transform* layout, int variant, float bearing, float distance, float height) {
  const Vector3 eye = s.knoll + Vector3(0, 1.7f, 0);
  Vector3 start = Polar(s.ground, s.knoll, s.facing + bearing, distance);
  start.y = std::max(start.y, eye.y) + height;
  // Over the knoll and away behind it, climbing: it stops high over the far
  // side, still in sight above the ridge behind the knoll, so a flyer missed on
  // its way over can still be brought down.
  Vector3 end = Polar(s.ground, s.knoll, s.facing + bearing + 180, 90);
  end.y = std::max(end.y, eye.y) + height * 1.6f;
  // The flyer's body zone is the object named "Pteranodon": a body hit on it
  // wakes no patrol.
  GameObject* root = SpawnCreature("FlyingDino#" + std::to_string(variant), "Pteranodon", start,
                                   Euler(0, Bearing(start, end), 0), layout);
  if (!root) return nullptr;
  root->transform()->SetPosition(start);
  root->tag = "Enemy";
  // Wings and body: a flyer against the sky is a hard target, and a hit on
  // the wing brings it down as surely.
  auto* box = root->AddComponent<BoxCollider>();
  box->size = {3.6f, 1.6f, 2.2f};
  box->center = {0, 0, 0.2f};
  auto* zone = root->AddComponent<Hit_Body>();
  zone->Sounds = s.hitSounds;
  zone->ParticleHit = s.flesh;
  zone->rootParent = root;
  auto* body = root->AddComponent<Rigidbody>();
  body->isKinematic = true;
  body->useGravity = false;
  body->mass = 40;
  auto* cry = root->AddComponent<AudioSource>();
  cry->clip = ContentCache::Get().GetAudioClip("DinoScreech");
  cry->spatialBlend = 1;
  cry->minDistance = 50;
  GameObject* target = GameObject::Create("Pteranodon target", layout);
  target->transform()->SetPosition(end);
  auto* flyer = root->AddComponent<FlyingDino>();
  flyer->target = target;
  flyer->gun = s.gun;
  flyer->actionCam = s.actionCam;
  flyer->speed = kFlySpeed;
  return flyer;
}

// The jeep on its loop round the clearing, the hunter in the back, and the
// sleepers beside its route.
void BuildCarChase(const Shared& s, Transform* layout, int mission, int sleepers) {
  const Vector3 centre = s.ground.middle();
  std::vector<Vector3> route;
  for (int i = 0; i < kRoutePoints; ++i) {
    const float a = 360.0f * static_cast<float>(i) / kRoutePoints;
    route.push_back(Polar(s.ground, centre, 180 + a, kRouteRadius));
  }
  SpawnOptions options;
  options.layer = kPlayerLayer;  // the hunter never shoots his own jeep
  GameObject* jeep = SpawnCreature("Jeep", "Jeep", route[0], Euler(0, Bearing(route[0], route[1]), 0), layout, options);
  if (!jeep) return;
  jeep->transform()->SetPosition(route[0]);
  jeep->layer = kPlayerLayer;
  auto* agent = jeep->AddComponent<NavMeshAgent>();
  agent->speed = kJeepSpeed;
  agent->acceleration = 5;
  agent->angularSpeed = 90;
  agent->radius = 1.3f;
  agent->height = 2;
  // Wide enough to brush a dinosaur resting beside the track.
  auto* trigger = jeep->AddComponent<BoxCollider>();
  trigger->isTrigger = true;
  trigger->size = {12, 4, 8};
  trigger->center = {0, 1.5f, 0};
  auto* engine = jeep->AddComponent<AudioSource>();
  engine->clip = ContentCache::Get().GetAudioClip("CarEngine");
  engine->loop = true;
  engine->playOnAwake = true;
  engine->volume = 0.5f;
  auto* car = jeep->AddComponent<CarPatrol>();
  for (int i = 0; i < kRoutePoints; ++i)
    car->points.emplace_back(PlaceMarker("Route" + std::to_string(i + 1), route[static_cast<std::size_t>(i)], layout));
  car->destPoint = 1;
  for (const char* wheel : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"})
    if (Transform* w = jeep->transform()->Find("Body/" + std::string(wheel)))
      w->gameObject()->AddComponent<TyreRotation>();
  auto* ride = jeep->AddComponent<RideAlong>();
  // Standing on the rear bed, holding on to the roll bar: the eye clears the spare wheel.
  ride->seat = {0, 2.15f, -1.0f};

  for (int i = 0; i < sleepers; ++i) {
    // Spread round the loop, a few metres off the track on alternate sides.
    const float a = 360.0f * (static_cast<float>(i) + 0.6f) / static_cast<float>(sleepers) + 7.0f * mission;
    const float off = (i % 2 ? 1.0f : -1.0f) * 4.5f;
    const Vector3 home = Polar(s.ground, centre, 180 + a, kRouteRadius + off);
    BuildWalker(s, layout, "Dino" + std::to_string(mission) + "_" + std::to_string(i + 1), mission * 7 + i, home,
                Bearing(home, centre), Walker::Sleeper);
  }
}

GameObject* BuildLayout(const Shared& s, int mission) {
  const LayoutMix& mix = kLayouts[static_cast<std::size_t>(mission - 1)];
  GameObject* layout = GameObject::Create("Mission" + std::to_string(mission));
  Transform* t = layout->transform();
  if (mix.car) {
    BuildCarChase(s, t, mission, mix.wanderers);
  } else {
    int n = 0;
    const int walkers = mix.wanderers + mix.attackers;
    for (int i = 0; i < walkers; ++i) {
      const bool attacker = i >= mix.wanderers;
      const int group = attacker ? mix.attackers : mix.wanderers;
      const int k = attacker ? i - mix.wanderers : i;
      // Spread across the view; attackers wider and farther, from every side,
      // each a little farther out than the last, so that a pack arrives one
      // after another rather than all within the bolt cycle of one rifle.
      const float fan = attacker ? 130.0f : 90.0f;
      const float bearing = -fan / 2 + fan * (static_cast<float>(k) + 0.5f) / static_cast<float>(group) +
                            static_cast<float>((mission * 13 + i * 7) % 11) - 5.0f;
      const float distance = mix.circling ? 30.0f + 4.0f * static_cast<float>(k % 2)
                             : attacker   ? 60.0f + 10.0f * static_cast<float>(k)
                                          : 45.0f + 10.0f * static_cast<float>((k + mission) % 4);
      const Vector3 home = Polar(s.ground, s.knoll, s.facing + bearing, distance);
      const Walker kind = attacker ? Walker::Attacker : mix.circling ? Walker::Circler : Walker::Wanderer;
      BuildWalker(s, t, "Dino" + std::to_string(mission) + "_" + std::to_string(++n), mission * 7 + i, home,
                  Bearing(home, s.knoll) + 60.0f, kind);
    }
    for (int i = 0; i < mix.flyers; ++i) {
      const float bearing = -30.0f + 60.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(mix.flyers);
      // One after another: each starts farther out.
      BuildFlyer(s, t, mission * 5 + i, bearing, 120.0f + 45.0f * static_cast<float>(i), 20.0f + 4.0f * (i % 3));
    }
  }
  layout->SetActive(false);
  return layout;
}

// --- the screens ------------------------------------------------------------

constexpr float kW = 1024, kH = 768;

GameObject* MakeBar(const std::string& name, Rect rect, const char* caption, Ref<ScreenText>& figure) {
  const UiLook& look = Look();
  GameObject* bar = GameObject::Create(name);
  auto* panel = bar->AddComponent<ScreenPicture>(MakePanel("dino." + name, 200, 70), rect);
  panel->canvas = Vector2(kW, kH);
  GameObject* label = GameObject::Create(name + "Caption", bar->transform());
  auto* cap = label->AddComponent<ScreenText>();
  cap->canvas = Vector2(kW, kH);
  cap->pixelRect = {rect.x + 14, rect.y, 80, rect.height};
  cap->text = caption;
  cap->fontSize = 18;
  cap->bold = true;
  cap->color = look.textDim;
  cap->alignment = TextAnchor::MiddleLeft;
  GameObject* value = GameObject::Create(name + "Text", bar->transform());
  auto* text = value->AddComponent<ScreenText>();
  text->canvas = Vector2(kW, kH);
  text->pixelRect = {rect.x + 80, rect.y, rect.width - 94, rect.height};
  text->fontSize = 34;
  text->bold = true;
  text->color = look.gold;
  text->alignment = TextAnchor::MiddleRight;
  figure = text;
  return bar;
}

// Dims the world behind a panel; the jungle stays in view.
TexturePtr Veil() {
  Painter p(8, 8);
  p.FillRect({0, 0, 8, 8}, Paint::Solid({0.02f, 0.05f, 0.03f, 0.6f}));
  return p.Finish("dino.veil");
}

PanelButtons* MakePanelObject(const std::string& name, const char* title, int titleWidth, const std::string& line) {
  GameObject* go = GameObject::Create(name);
  auto* panel = go->AddComponent<PanelButtons>();
  panel->pictures.push_back({{0, 0, kW, kH}, Veil()});
  panel->pictures.push_back({{kW / 2 - 260, kH / 2 - 190, 520, 380}, MakePanel("dino.board", 520, 380)});
  panel->pictures.push_back({{kW / 2 - titleWidth / 2.0f, kH / 2 - 230, float(titleWidth), 80},
                             MakeTitle("dino." + name + ".title", title, titleWidth, 80)});
  panel->labels.push_back({{kW / 2 - 230, kH / 2 - 140, 460, 60},
                           line,
                           MakeTextStyle("dino.panelline", 26, Look().text, TextAnchor::MiddleCenter, true)});
  go->SetActive(false);
  return panel;
}

void AddButton(PanelButtons& panel, Rect rect, const std::string& style, const char* caption, ButtonTone tone,
               std::function<void()> onPress, GameObject* shownBy = nullptr) {
  PanelButtons::Button b;
  b.rect = rect;
  b.style = MakeButtonStyle(style, int(rect.width), int(rect.height), caption, tone);
  b.onPress = std::move(onPress);
  b.shownBy = shownBy;
  panel.buttons.push_back(std::move(b));
}

// The radar under the bars: every dinosaur (tagged "Enemy") within about 90
// metres as a red blip, turning with the hunter's heading; a white arrow for him.
GameObject* BuildRadar() {
  constexpr int size = 170;
  Painter bg(size, size);
  const Vector2 mid(size / 2.0f, size / 2.0f);
  bg.FillCircle(mid, size / 2.0f - 1,
                Paint::Radial(mid, size / 2.0f, {0.05f, 0.16f, 0.08f, 0.75f}, {0.02f, 0.07f, 0.03f, 0.85f}));
  for (float r : {size * 0.16f, size * 0.32f}) bg.Ring(mid, r, 1, Paint::Solid({0.5f, 0.9f, 0.5f, 0.35f}));
  bg.Ring(mid, size / 2.0f - 2, 2.5f, Paint::Solid(Look().panelEdge));
  Painter blip(6, 6);
  blip.FillCircle({3, 3}, 2.8f, Paint::Solid({1.0f, 0.2f, 0.15f, 1}));
  // With the colour aid a dinosaur is a white-edged triangle, told from the
  // green ground by its shape and edge as well as its red.
  Painter aidBlip(8, 8);
  aidBlip.FillPolygon({{4, 0}, {8, 8}, {0, 8}}, Paint::Solid(Color::white()));
  aidBlip.FillPolygon({{4, 2.2f}, {6.6f, 7}, {1.4f, 7}}, Paint::Solid({1.0f, 0.2f, 0.15f, 1}));
  Painter arrow(14, 16);
  arrow.FillPolygon({{7, 0}, {14, 16}, {7, 12}, {0, 16}}, Paint::Solid(Color::white()));
  GameObject* go = GameObject::Create("radar");
  auto* radar = go->AddComponent<RadarSystem>();
  radar->Size = size;
  radar->PositionOffset = {20, 180};
  radar->Scale = 1.1f;
  radar->Distance = 82;
  radar->Alpha = 1;
  radar->MapRotation = true;
  radar->EnemyTag = {"Enemy"};
  radar->Navtexture = {blip.Finish("dino.radar.blip")};
  radar->NavtextureAid = {aidBlip.Finish("dino.radar.blip.aid")};
  radar->NavBG = bg.Finish("dino.radar.bg");
  radar->NavCompass = arrow.Finish("dino.radar.you");
  radar->Player = GameObject::FindWithTag("Player");
  return go;
}

void BuildScreens(GameplayController& c) {
  const UiLook& look = Look();
  Ref<GameplayController> ctl = &c;
  auto call = [ctl](void (GameplayController::*method)()) {
    return [ctl, method] {
      if (GameplayController* g = ctl.get()) (g->*method)();
    };
  };
  c.timeBar = MakeBar("timeBar", {20, 20, 200, 70}, "TIME", c.timerText);
  c.sharkBar = MakeBar("sharkBar", {20, 100, 200, 70}, "KILLS", c.animalCounter);

  GameObject* banner = GameObject::Create("Instruction");
  auto* board = banner->AddComponent<ScreenPicture>(MakePanel("dino.instruction", 560, 110), Rect{232, 18, 560, 110});
  board->canvas = Vector2(kW, kH);
  GameObject* words = GameObject::Create("DialogText", banner->transform());
  auto* dialog = words->AddComponent<ScreenText>();
  dialog->canvas = Vector2(kW, kH);
  dialog->pixelRect = {252, 24, 520, 98};
  dialog->fontSize = 20;
  dialog->color = look.text;
  dialog->wordWrap = true;
  dialog->alignment = TextAnchor::MiddleCenter;
  // The instruction stays up the whole mission: what to kill, and how, is
  // still worth reading when the first dinosaur has gone down.
  c.DialogText = dialog;

  c.radar = BuildRadar();

  GameObject* pauseGo = GameObject::Create("pauseBt");
  auto* pause = pauseGo->AddComponent<PanelButtons>();
  PanelButtons::Button pb;
  pb.rect = {kW - 110, 20, 90, 90};
  pb.style = MakeIconButtonStyle("dino.pause", 90, Icon::Pause);
  pb.style.focusable = false;  // Escape and the pad's Start pause; the focus keeps off the HUD
  pb.onPress = call(&GameplayController::pauseBtn);
  pause->buttons.push_back(pb);
  c.pauseBt = pauseGo;

  const float row = kH / 2 + 40, bw = 200, bh = 64;
  const std::string mission = "Mission " + std::to_string(c.currentLevel);
  PanelButtons* fail = MakePanelObject("failPanel", "MISSION FAILED", 420, mission + ": the dinosaurs won this time");
  AddButton(*fail, {kW / 2 - 220, row, bw, bh}, "dino.retry", "RETRY", ButtonTone::Primary,
            call(&GameplayController::restart));
  AddButton(*fail, {kW / 2 + 20, row, bw, bh}, "dino.home", "HOME", ButtonTone::Secondary,
            call(&GameplayController::menu));
  c.failPanel = fail->gameObject();

  PanelButtons* done = MakePanelObject("completePanel", "MISSION COMPLETE", 480, mission + " cleared!");
  GameObject* next = GameObject::Create("nextBtn1", done->transform());
  AddButton(*done, {kW / 2 - 100, row - 90, bw, bh}, "dino.next", "NEXT", ButtonTone::Primary,
            call(&GameplayController::nextBtn), next);
  AddButton(*done, {kW / 2 - 220, row + 10, bw, bh}, "dino.replay", "REPLAY", ButtonTone::Secondary,
            call(&GameplayController::levelCompleteRestart));
  AddButton(*done, {kW / 2 + 20, row + 10, bw, bh}, "dino.home", "HOME", ButtonTone::Secondary,
            call(&GameplayController::menu));
  c.completePanel = done->gameObject();
  c.nextBtn1 = next;

  PanelButtons* paused = MakePanelObject("pausePanel", "PAUSED", 360, mission);
  AddButton(*paused, {kW / 2 - 100, row - 90, bw, bh}, "dino.resume", "RESUME", ButtonTone::Primary,
            call(&GameplayController::resume));
  paused->buttons.back().style.backAction = true;  // Escape or B play on
  AddButton(*paused, {kW / 2 - 220, row + 10, bw, bh}, "dino.retry", "RETRY", ButtonTone::Secondary,
            call(&GameplayController::restart));
  AddButton(*paused, {kW / 2 + 20, row + 10, bw, bh}, "dino.home", "HOME", ButtonTone::Secondary,
            call(&GameplayController::menu));
  c.pausePanel = paused->gameObject();
}

// The first hunt's tips, as in any hunt, told this mode's phases by its own
// controller: it has no start panel, and a dinosaur that reaches the hunter
// ends the mission, so there is no health to watch.
void CoachDinoMission(GameObject& player, GameplayController& c) {
  auto* coach = player.GetComponent<CoachMarks>();
  if (!coach) return;
  coach->host.health = {};
  coach->host.skip = {kW / 2 - 125, 140, 250, 44};  // under the instruction
  Ref<GameplayController> ctl = &c;
  coach->host.phase = [ctl] {
    const GameplayController* g = ctl.get();
    if (!g) return CoachMarks::Phase::NoHunt;
    if (g->decided()) return CoachMarks::Phase::Ended;
    return g->paused() ? CoachMarks::Phase::Waiting : CoachMarks::Phase::Running;
  };
}

void BuildDinoJungle(Scene&) {
  // The dinosaur menu hands over straight from the main menu, which equips no
  // rifle: a fresh player would stand here empty-handed.
  progress::DefaultGun();
  Shared s;
  s.ground = BuildHuntingGround("Jungle");
  if (!s.ground.land) return;
  BuildAmbientBed("Jungle");
  s.knoll = s.ground.spot();
  s.facing = Bearing(s.knoll, s.ground.middle());
  PlayerRig rig = BuildPlayerRig(s.knoll + Vector3(0, 1.7f, 0), s.facing);
  const int gun = Prefs::GetInt(keys::Gun);
  if (gun >= 1 && gun <= static_cast<int>(rig.rifles.size())) {
    s.gun = rig.rifles[static_cast<std::size_t>(gun - 1)];
    s.gun->tag = "Gun";
  }
  s.actionCam = rig.actionCamera;
  s.killLabel = MakeKillLabelPrefab();
  s.flesh = MakeImpactPrefab(ImpactKind::Flesh);
  s.hitSounds = {ContentCache::Get().GetAudioClip("HitFlesh")};

  GameObject* controllerGo = GameObject::Create("GameController");
  controllerGo->tag = "GameController";
  auto* controller = controllerGo->AddComponent<GameplayController>();
  // The panels name the mission: the one the controller will read at creation.
  controller->currentLevel = dino::PlayableMission(Prefs::GetInt(keys::DinoMission));
  BuildScreens(*controller);
  for (int m = 1; m <= dino::kMissionCount; ++m) controller->levels.emplace_back(BuildLayout(s, m));
  CoachDinoMission(*rig.player, *controller);
}

}  // namespace

void RegisterDinoJungleScene() { RegisterScene("DinoJungle", BuildDinoJungle); }

}  // namespace game
