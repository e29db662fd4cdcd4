// "Zoo": one fenced pen for each family of animals, each
// animal running its real behaviour, for looking at them (ridgeline --scene
// Zoo) and for scripts. The hunter stands on the meadow's shooting spot with
// the rifle of the strongest scope; the pens fan out in front of him, each
// with a sign:
//
//   "BoarPen"   a boar walking its four-waypoint route ("boar1")
//   "StagPen"   a stag walking its route, with head and body zones ("Stag1")
//   "IdlePen"   a rabbit nibbling and a wolf standing ("Rabbit1", "wolf1")
//   "BearPen"   a bear on its tagged patrol ("bear1"); at the hunter's first
//               shot it charges the keeper's dummy ("Keeper") and bites it
//   "DuckPen"   a duck flying its waypoint loop ("Duck1"); shot, it falls
//   "EaglePen"  an eagle on its tagged patrol high up ("Eagle1"); shot, it
//               falls and counts when down
//
// There is no mission: the controls are live from the first frame, nothing
// ends, and kills show on the keeper's board.
#include <cmath>
#include <string>

#include "animals/bear_enemy.h"
#include "animals/idle_animal.h"
#include "animals/patrol_bird.h"
#include "animals/stag_walker.h"
#include "animals/waypoint_bird.h"
#include "animals/waypoint_walker.h"
#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/gui/gui.h"
#include "platform/render/render.h"
#include "player/hit_body.h"
#include "progress/progress_rules.h"
#include "scenes/animal_placing.h"
#include "scenes/build_list.h"
#include "content/content_cache.h"
#include "content/creature_spawner.h"
// The UI painter's Paint type comes before the mesh kit's Paint function.
#include "content/ui/ui_art.h"
#include "content/ui/ui_look.h"
#include "content/mesh_kit.h"
#include "content/sound_kit.h"
#include "scenes/game_setup.h"
#include "scenes/rigs/player_rig.h"
#include "scenes/rigs/target_prefabs.h"

namespace game {
namespace {

using namespace platform;

// Puts the shared play state the animals and controls read into "playing" as
// the zoo opens, and shows what has been shot.
class ZooKeeper : public Behaviour {
 public:
  GUIStyle board;

  void Awake() override {
    GUI_Controller::gameover = false;
    GUI_Controller::pause = false;
    GUI_Controller::missionsuccess = false;
    GUI_Controller::missionfailed = false;
    DragonCounter::killedanimals = DragonCounter::headshoots = DragonCounter::bodyshoots = 0;
    // Every animal of the zoo counts, whatever mission was played before.
    DragonCounter::quarry.clear();
    DragonCounter::counting = true;
    Hit_Body::name.clear();
    Time::timeScale = 1;
  }

  // The keeper's rifle is the zoo's own: leaving hands the saved "Gun" back to every other scene.
  void OnDestroy() override { progress::SetSessionRifle(0); }

  void OnGUI() override {
    const Matrix4x4 saved = GUI::matrix;
    GUI::matrix = CanvasMatrix(1024, 768);
    GUI::Label({20, 16, 700, 34}, "ZOO  fire once and the bear charges its keeper", board);
    GUI::Label({20, 48, 700, 30},
               "kills " + std::to_string(DragonCounter::killedanimals) + "   head shots " +
                   std::to_string(DragonCounter::headshoots) + "   body shots " +
                   std::to_string(DragonCounter::bodyshoots),
               board);
    GUI::matrix = saved;
  }
};

// Where the pens stand, seen from the hunter: metres out along the view and
// to its right, and the pen's radius.
struct PenSpot {
  const char* name;
  const char* sign;
  float out, side;
  float radius;
};
const PenSpot kBoar{"BoarPen", "BOAR  walks its route", 24, -14, 6};
const PenSpot kStag{"StagPen", "STAG  walks its route", 36, 16, 7};
const PenSpot kIdle{"IdlePen", "RABBIT and WOLF  stand idle", 26, 3, 4};
const PenSpot kBear{"BearPen", "BEAR  patrols, charges after a shot", 50, -2, 9};
const PenSpot kDuck{"DuckPen", "DUCK  flies its loop, falls when shot", 38, -20, 7};
const PenSpot kEagle{"EaglePen", "EAGLE  patrols high, falls when shot", 64, 24, 10};

struct Frame {
  Vector3 spot, down, across;
  Vector3 Flat(float out, float side) const { return spot + down * out + across * side; }
};

// A ring of weathered posts with two rails round the pen, merged into one mesh.
void BuildFence(const HuntingGround& ground, Vector3 centre, float radius, Transform* parent) {
  const Color wood(0.45f, 0.33f, 0.22f), rail(0.58f, 0.45f, 0.30f);
  const int posts = std::max(10, static_cast<int>(radius * 2.2f));
  MeshData fence;
  Vector3 last{};
  for (int i = 0; i <= posts; ++i) {
    const float a = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(posts);
    const Vector3 p = ground.Ground(centre.x + radius * std::sin(a), centre.z + radius * std::cos(a)) - centre;
    if (i < posts) Append(fence, Transformed(Cylinder(0.07f, 1.1f, 6, wood), p + Vector3(0, 0.55f, 0)));
    if (i > 0)
      for (float h : {0.45f, 0.95f})
        Append(fence, Tube(last + Vector3(0, h, 0), p + Vector3(0, h, 0), 0.035f, 0.035f, 5, rail));
    last = p;
  }
  FlatShade(fence);
  GameObject* go = GameObject::Create("Fence", parent);
  go->transform()->SetPosition(centre);
  go->AddComponent<MeshRenderer>(Mesh::Create(std::move(fence)), ContentMaterial(""));
}

// The pen's object on the ground at its centre, its fence and a sign high over
// its far edge, turned to the hunter, so the sign never hides the animal.
Transform* BuildPen(const HuntingGround& ground, const Frame& f, const PenSpot& pen, Vector3 eye) {
  const Vector3 flat = f.Flat(pen.out, pen.side);
  Transform* root = PlaceMarker(pen.name, ground.Ground(flat.x, flat.z), nullptr);
  BuildFence(ground, root->position(), pen.radius, root);
  GameObject* sign = GameObject::Create(std::string(pen.name) + "Sign", root);
  const Vector3 back = flat + f.down * pen.radius;
  sign->transform()->SetPosition(ground.Ground(back.x, back.z) + Vector3(0, 3.2f, 0));
  Vector3 toEye = eye - sign->transform()->position();
  toEye.y = 0;
  // 3D text reads from behind: the sign faces away from the hunter.
  sign->transform()->SetRotation(LookRotation(-toEye));
  auto* text = sign->AddComponent<Text3D>();
  text->text = pen.sign;
  text->fontSize = 64;
  text->bold = true;
  text->characterSize = 0.013f * Distance(eye, sign->transform()->position());
  text->color = Color(1.0f, 0.92f, 0.55f, 1);
  return root;
}

AudioClipPtr DeathCry(std::string_view creature) {
  return ContentCache::Get().GetAudioClip(CreatureSoundNames(creature).death);
}

// A loop round the pen's centre for a walker.
GrazingLoop PenLoop(Transform* pen, float radius) {
  const Vector3 c = pen->position();
  return GrazingLoop{c.x, c.z, 0, radius};
}

// The keeper's rifle: the one with the strongest scope, so the small animals
// can be looked at closely.
constexpr int kKeepersRifle = 7;

void BuildZoo(Scene&) {
  progress::DefaultGun();
  progress::SetSessionRifle(kKeepersRifle);
  progress::DefaultSoundSwitches();
  HuntingGround ground = BuildHuntingGround("Meadow", "Day");
  if (!ground.land) return;

  auto* keeper = GameObject::Create("ZooKeeper")->AddComponent<ZooKeeper>();
  keeper->board = MakeTextStyle("zoo.board", Look().bodySize, Look().text, TextAnchor::MiddleLeft, true);

  Frame f;
  f.spot = ground.spot();
  f.down = ground.middle() - f.spot;
  f.down.y = 0;
  f.down = glm::length(f.down) > 1e-3f ? glm::normalize(f.down) : Vector3(0, 0, 1);
  f.across = {f.down.z, 0, -f.down.x};
  const float yaw = std::atan2(f.down.x, f.down.z) * Mathf::Rad2Deg;
  const Vector3 eye = f.spot + Vector3(0, 1.7f, 0);

  Transform* markers = GameObject::Create("ZooPoints")->transform();
  const float square[4] = {0, 90, 180, 270};

  // Walkers.
  Transform* boarPen = BuildPen(ground, f, kBoar, eye);
  auto* boar =
      PlaceWalker<BoarController_Walk>("boar1", "Boar#1", ground, PenLoop(boarPen, kBoar.radius - 2), square, markers);
  boar->moveSpeed = 1.6f;
  boar->deathsound = DeathCry("Boar");
  Transform* stagPen = BuildPen(ground, f, kStag, eye);
  auto* stag = PlaceWalker<StagController_Walking>("Stag1", "Stag#1", ground, PenLoop(stagPen, kStag.radius - 2.5f),
                                                   square, markers);
  stag->moveSpeed = 1.8f;
  stag->deathsound = DeathCry("Stag");

  // Idle animals.
  Transform* idlePen = BuildPen(ground, f, kIdle, eye);
  const Vector3 idle = idlePen->position();
  const float facing = yaw + 180 + 50;  // side-on to the hunter
  // The rabbit sits toward the back of the pen, clear of the front rail.
  const Vector3 nibble = idle - 1.5f * f.across + 1.5f * f.down;
  PlaceIdle<Rabbit_Idle>("Rabbit1", "Rabbit#1", ground.Ground(nibble.x, nibble.z), facing)->deathsound =
      DeathCry("Rabbit");
  PlaceIdle<Wolf_Idle>("wolf1", "Wolf#1", ground.Ground(idle.x + 1.8f * f.across.x, idle.z + 1.8f * f.across.z),
                       facing - 100)
      ->deathsound = DeathCry("Wolf");

  // The charging bear and its keeper's dummy at the front of the pen.
  Transform* bearPen = BuildPen(ground, f, kBear, eye);
  const Vector3 bc = bearPen->position();
  Transform* bearArea = PlacePatrolArea("BearPatrol", ground, {bc.x, bc.z},
                                        {{-5 * f.across.x + 5 * f.down.x, -5 * f.across.z + 5 * f.down.z},
                                         {5 * f.across.x + 5 * f.down.x, 5 * f.across.z + 5 * f.down.z},
                                         {f.across.x + 2 * f.down.x, f.across.z + 2 * f.down.z}});
  bearArea->SetParent(bearPen);
  const Vector3 front = bc - f.down * (kBear.radius - 2);
  GameObject* dummy = Instantiate(MakeZonePostPrefab("Keeper"), ground.Ground(front.x, front.z), LookRotation(f.down));
  // It patrols the back of the pen, well out of biting reach of its keeper at the front.
  const Vector3 den = bc + 4.0f * f.down;
  auto* bear =
      PlacePatroller<BearEnemy1>("bear1", "Bear#1", ground.Ground(den.x, den.z), yaw, bearArea, dummy->transform());
  bear->Speed = 1.5f;
  bear->runspeed = 5;
  bear->deathsound = DeathCry("Bear");

  // Birds.
  Transform* duckPen = BuildPen(ground, f, kDuck, eye);
  const Vector3 dc = duckPen->position();
  auto* duck = PlaceBird<Duck_ControllerNew>("Duck1", "Duck#1", dc + Vector3(0, 6, 0), yaw);
  duck->moveSpeed = 1;  // a lazy loop, slow enough to hit without leading the shot
  const float heights[4] = {5, 8, 6, 9};
  Ref<Transform>* loop[4] = {&duck->starttarget, &duck->target2, &duck->target3, &duck->target4};
  for (int i = 0; i < 4; ++i) {
    const float a = Mathf::PI * 0.5f * static_cast<float>(i);
    const Vector3 p = ground.Ground(dc.x + 7 * std::sin(a), dc.z + 7 * std::cos(a)) + Vector3(0, heights[i], 0);
    *loop[i] = PlaceMarker("Duck1 loop" + std::to_string(i + 1), p, markers);
  }
  Transform* eaglePen = BuildPen(ground, f, kEagle, eye);
  const Vector3 ec = eaglePen->position();
  Transform* eagleArea = PlacePatrolArea("EaglePatrol", ground, {ec.x, ec.z},
                                         {{-9 * f.across.x, -9 * f.across.z},
                                          {9 * f.across.x + 5 * f.down.x, 9 * f.across.z + 5 * f.down.z},
                                          {4 * f.across.x - 8 * f.down.x, 4 * f.across.z - 8 * f.down.z}},
                                         14);
  eagleArea->SetParent(eaglePen);
  auto* eagle = PlacePatroller<Eagle_Controller>("Eagle1", "Eagle#1", ec + Vector3(0, 14, 0), yaw, eagleArea);
  eagle->Speed = 5;

  // The view opens on the middle of the pens.
  const Vector3 middle = f.Flat(30, -4);
  const Vector3 look = ground.Ground(middle.x, middle.z) + Vector3(0, 1.5f, 0);
  const float pitch = std::atan2(look.y - eye.y, glm::length(Vector3(look.x - eye.x, 0, look.z - eye.z)));
  BuildPlayerRig(eye, yaw, pitch * Mathf::Rad2Deg);
}

}  // namespace

void RegisterZooScene() { RegisterScene("Zoo", BuildZoo); }

}  // namespace game
