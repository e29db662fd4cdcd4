#include "scenes/gallery_scene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "content/contact_shadow.h"
#include "platform/anim/anim.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/render/render.h"
#include "platform/services/services.h"
#include "scenes/build_list.h"
#include "content/content_cache.h"
#include "content/creature_spawner.h"
#include "content/creature_builders.h"
#include "content/landscape_setup.h"
#include "content/mesh_kit.h"
#include "content/rifle_models.h"
#include "content/rifle_view_model.h"
#include "content/sound_kit.h"
#include "scenes/game_setup.h"

namespace game {

using namespace platform;

namespace {

// Lives outside the scene, so it survives the reload that NextSky and NextLandscape trigger and
// carries their choice to the next build.
GalleryStart g_start;

// The order is shared with GalleryViewNames and indexes the director's poses, so a new view needs
// an entry in both. The first three values double as performer modes.
enum View { kCreatures = 0, kMoving, kDown, kRifles, kVehicles, kPlace, kViewCount };

// Matches whole names, case included. A death clip not listed here would play without its cry and
// leave a flyer hovering at full height.
bool IsDeathClip(const std::string& c) {
  return c == "death" || c == "die" || c == "4LegsDeath" || c == "Die" || c == "hitTheGround" ||
         c == "FallingToHitTheFloor";
}

// A creature on show: plays its clips in turn (or the one the view asks for),
// with its name and the clip over its head.
class GalleryPerformer : public Behaviour {
 public:
  std::string title;
  std::vector<std::string> clips;
  std::string moveClip, deathClip;
  Ref<Text3D> label;
  Ref<Transform> labelAnchor;
  // Sampled once at spawn; the hover height is measured from it, so it holds while the creature
  // stays on its spot.
  float ground = 0;  // ground height under it
  float flight = 0;  // how high it hovers while flying (birds)
  int mode = kCreatures;
  std::string callSound, deathSound;

  // Both SetMode and the timed cycle in Update come through here, so motion, label and sound
  // change together.
  void Show(const std::string& clip) {
    current_ = clip;
    if (auto* animator = GetComponent<Animator>()) {
      animator->Play(clip);
    } else if (auto* animation = GetComponent<Animation>()) {
      animation->Play(clip);
    }
    if (Text3D* t = label.get()) t->text = title + "\n" + clip;
    // Deaths cry and attacks call, so the sounds can be heard beside the motion.
    auto* source = GetComponent<AudioSource>();
    const bool attack = clip == "howl" || clip == "standBite" || clip == "clawsAttackCombo" ||
                        clip == "2LegsBiteAttack" || clip == "Growl";
    // Death is tested before attack; other clips refer to the empty member, which the next test
    // treats as silence.
    const std::string& sound = IsDeathClip(clip) ? deathSound : attack ? callSound : empty_;
    // Sounds are limited to the cycling mode, since the "Down" view starts the death clip of all
    // performers at once. SetMode stores the mode before calling Show, so this sees the new one.
    if (source && !sound.empty() && mode == kCreatures) {
      if (AudioClipPtr c = ContentCache::Get().GetAudioClip(sound)) source->PlayOneShot(c, 0.6f);
    }
  }

  // Restarts from the first clip with a fresh timer. Modes other than moving and down fall through
  // to the cycle.
  void SetMode(int m) {
    mode = m;
    timer_ = 0;
    index_ = 0;
    if (m == kMoving) Show(moveClip);
    else if (m == kDown) Show(deathClip);
    else if (!clips.empty()) Show(clips[0]);
  }

  void Start() override { SetMode(mode); }

  void Update() override {
    // The moving and down modes never advance: they keep the clip SetMode chose.
    if (mode == kCreatures && !clips.empty()) {
      timer_ += Time::deltaTime;
      // 2.6 seconds is a floor under the hold time. With the builder's rule, a 0.8 second one-shot
      // asks for 2.4 seconds and gets 2.6.
      if (timer_ >= std::max(2.6f, holdFor(current_))) {
        timer_ = 0;
        index_ = (index_ + 1) % static_cast<int>(clips.size());
        Show(clips[static_cast<std::size_t>(index_)]);
      }
    }
    // Birds and flyers hover while flying and come down for their deaths.
    if (flight > 0) {
      // Idle counts as down too, so a bird settles to stand and rises again with its next flying
      // clip.
      bool down = IsDeathClip(current_) || current_ == "idle";
      float target = ground + (down ? 0.12f : flight);
      Vector3 p = transform()->position();
      // Closes a share of the remaining gap per frame: at 60 frames a second, a tenth on the way
      // down and a thirtieth on the way up. The cap at 1 stops a long frame from overshooting the
      // target.
      p.y += (target - p.y) * std::min(1.0f, Time::deltaTime * (down ? 6.0f : 2.0f));
      transform()->SetPosition(p);
    }
  }

  // How long a clip is shown: long enough for one or two cycles of it.
  std::function<float(const std::string&)> holdFor = [](const std::string&) { return 3.0f; };

 private:
  std::string current_;
  std::string empty_;
  float timer_ = 0;
  int index_ = 0;
};

// Labels turn to face the camera, darken on bright skies so they stay readable,
// and keep one size on screen whatever they name and however far off it stands.
class GalleryBillboard : public Behaviour {
 public:
  // Shared by all labels: SetSky writes it once and each label copies it in its next LateUpdate.
  static inline Color colour{1.0f, 0.95f, 0.75f};
  static constexpr float kSizePerMetre = 0.02f;  // character size per metre from the camera
  // Runs after the Update calls, so a camera the director has just moved is followed in the same
  // frame.
  void LateUpdate() override {
    Camera* cam = Camera::main();
    if (cam) {
      // Uses the camera's heading, not the direction to the camera, so labels stay parallel.
      // Dropping the vertical part keeps them upright.
      Vector3 f = cam->transform()->forward();
      f.y = 0;
      // A camera looking straight up or down leaves no heading to turn to; the label then keeps
      // its last rotation.
      if (glm::length(f) > 1e-4f) transform()->SetRotation(LookRotation(f));
    }
    if (auto* t = GetComponent<Text3D>()) {
      t->color = colour;
      // At 10 metres this gives 0.2, at 20 metres 0.4. It replaces the size AddLabel set as soon
      // as there is a main camera.
      if (cam) t->characterSize = kSizePerMetre * Distance(cam->transform()->position(), transform()->position());
    }
  }
};

// Turns about the world's vertical, so a tilted object still spins level. At 18 degrees a second a
// full turn takes 20 seconds.
class GalleryTurntable : public Behaviour {
 public:
  float degreesPerSecond = 25;
  void Update() override { transform()->Rotate(Vector3(0, 1, 0), degreesPerSecond * Time::deltaTime, Space::World); }
};

// The jeep's wheels turn as its wheel spinner turns them in the car chase.
class GalleryWheels : public Behaviour {
 public:
  std::vector<Ref<Transform>> wheels;
  void Update() override {
    for (auto& w : wheels) {
      // The axle is the wheel's own X axis, hence Space::Self; 240 degrees a second is a turn
      // every 1.5 seconds.
      if (Transform* t = w.get()) t->Rotate(Vector3(1, 0, 0), 240.0f * Time::deltaTime, Space::Self);
    }
  }
};

// A bullet streaking past again and again, with its faint tracer.
class GalleryStreak : public Behaviour {
 public:
  Vector3 from{0}, to{0};
  float speed = 30;
  // Distance travelled along the path, not seconds or a fraction.
  float t = 0;
  void Update() override {
    float len = glm::length(to - from);
    t += Time::deltaTime * speed;
    // Running 10 past the end makes a pause between passes. At speed 8 over 20 metres, the bullet
    // flies for 2.5 seconds and then waits at the end for 1.25.
    if (t > len + 10) t = 0;
    // The lower bound on the divisor avoids dividing by zero when both ends coincide.
    transform()->SetPosition(from + (to - from) * (std::min(t, len) / std::max(len, 1e-3f)));
    transform()->SetRotation(LookRotation(to - from));
  }
};

class GalleryDirector : public Behaviour {
 public:
  // A camera position and the point it looks at, both in world space. Inside this class the name
  // hides game::Pose, the rig pose.
  struct Pose {
    Vector3 eye, target;
  };
  Pose poses[kViewCount];
  std::vector<Ref<GalleryPerformer>> performers;
  Ref<ScreenText> hud;
  SkyLights lights;
  int view = 0, sky = 0, landscape = 0;
  std::string landscapeName;

  // Adding the count before the remainder lets -1 wrap to the last view: (-1 + 6) % 6 is 5.
  void Go(int v) {
    view = (v + kViewCount) % kViewCount;
    for (auto& p : performers) {
      // Views without a creature mode of their own, such as the rifles, put the performers back to
      // cycling.
      if (GalleryPerformer* g = p.get()) g->SetMode(view == kMoving ? kMoving : view == kDown ? kDown : kCreatures);
    }
    if (Camera* cam = Camera::main()) {
      cam->transform()->SetPosition(poses[view].eye);
      cam->transform()->SetRotation(LookRotation(poses[view].target - poses[view].eye));
    }
  }
  // Changes the sky in place, lights and label colour included, without a reload.
  void SetSky(int s) {
    const auto& presets = SkyPresets();
    sky = (s + static_cast<int>(presets.size())) % static_cast<int>(presets.size());
    ApplySky(presets[static_cast<std::size_t>(sky)], lights);
    GalleryBillboard::colour =
        presets[static_cast<std::size_t>(sky)].name == "Snow" ? Color(0.12f, 0.1f, 0.08f) : Color(1.0f, 0.95f, 0.75f);
  }
  // The next sky; one that only ever hangs over a place of its own (snow over
  // the snowfield) brings that place with it.
  void NextSky() {
    const auto& presets = SkyPresets();
    const int next = (sky + 1) % static_cast<int>(presets.size());
    const std::string& name = presets[static_cast<std::size_t>(next)].name;
    // An empty home means the sky suits any landscape and can be applied directly.
    const std::string home = name == "Snow" ? "Snowfield" : "";
    if (home.empty() || home == landscapeName) {
      SetSky(next);
      return;
    }
    // Starts from a copy, so if no landscape has the home's name the stored index stays as it was.
    GalleryStart start = g_start;
    for (std::size_t i = 0; i < LandscapeDescs().size(); ++i)
      if (LandscapeDescs()[i].name == home) start.landscape = static_cast<int>(i);
    // Carried over so that the reloaded scene opens on the view being looked at.
    start.view = view;
    start.sky = next;
    SetGalleryStart(start);
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
  }
  void NextLandscape() {
    GalleryStart next = g_start;
    // Steps from the index actually built, which the builder has clamped, and wraps from the last
    // landscape to the first.
    next.landscape = (landscape + 1) % static_cast<int>(LandscapeDescs().size());
    next.view = view;
    // Lets the new landscape choose its own sky instead of keeping the present one.
    next.sky = -1;
    SetGalleryStart(next);
    SceneManager::LoadScene(SceneManager::GetActiveScene().name);
  }

  // The builder sets the opening view and sky as plain numbers; this is where the camera is first
  // posed and the label colour first matched to the sky.
  void Start() override {
    Go(view);
    SetSky(sky);
  }

  void Update() override {
    if (Input::GetKeyDown(KeyCode::RightArrow)) Go(view + 1);
    if (Input::GetKeyDown(KeyCode::LeftArrow)) Go(view - 1);
    // Letter keys are reached by offset from A, so K is A + 10 and L is A + 11.
    if (Input::GetKeyDown(KeyCode::A + ('k' - 'a'))) NextSky();
    if (Input::GetKeyDown(KeyCode::A + ('l' - 'a'))) NextLandscape();
    for (int i = 0; i < Input::touchCount(); ++i) {
      Touch t = Input::GetTouch(i);
      // A finger held down steps once, on the frame it lands.
      if (t.phase != TouchPhase::Began) continue;
      float third = static_cast<float>(Screen::width) / 3.0f;
      if (t.position.x < third) Go(view - 1);
      else if (t.position.x > 2 * third) Go(view + 1);
      else NextSky();
    }
    if (ScreenText* h = hud.get()) {
      h->text = "Gallery: " + GalleryViewNames()[static_cast<std::size_t>(view)] + "   " + landscapeName + ", " +
                SkyPresets()[static_cast<std::size_t>(sky)].name + "   " +
                std::to_string(Renderer::Instance().lastFrame().triangles) +
                " triangles\n"
                "Left / Right: views   K: sky   L: landscape";
    }
  }
};

// Gives the mesh as it stands in the rest pose, which the builder measures to place a creature's
// label.
MeshData BakeRest(const Rig& rig) {
  game::Pose rest;
  rig.RestPose(rest);
  return BakePose(rig, rest);
}

// The height is in the owner's local units, so it grows with the owner's scale: 0.1 over the
// bullet at scale 3 is 0.3 metres.
Text3D* AddLabel(GameObject& owner, const std::string& text, float height, float size) {
  GameObject* go = GameObject::Create("Label", owner.transform());
  go->transform()->localPosition = {0, height, 0};
  auto* t = go->AddComponent<Text3D>();
  t->text = text;
  t->characterSize = size;
  t->color = GalleryBillboard::colour;
  t->bold = true;
  go->AddComponent<GalleryBillboard>();
  return t;
}

}  // namespace

// Has no effect on a gallery already built; the next load picks it up.
void SetGalleryStart(const GalleryStart& start) { g_start = start; }
// Refers to the stored state itself, so a caller who keeps the reference sees later changes.
const GalleryStart& GetGalleryStart() { return g_start; }

// Listed in the order of View, whose values index it directly.
const std::vector<std::string>& GalleryViewNames() {
  static const std::vector<std::string> names = {"Creatures", "On the move", "Down", "Rifles", "Vehicles", "The place"};
  return names;
}

void BuildGalleryContent(Scene&) {
  const auto& descs = LandscapeDescs();
  // An index past the end falls back to the last landscape and a negative one to the first; there
  // must be at least one.
  const int landIndex = std::clamp(g_start.landscape, 0, static_cast<int>(descs.size()) - 1);
  std::shared_ptr<const Landscape> land =
      ContentCache::Get().GetLandscape(descs[static_cast<std::size_t>(landIndex)].name);
  // Without a landscape there is nothing to measure from, so the scene is left without camera or
  // exhibits.
  if (!land) return;
  LandscapeObjects place = BuildLandscapeObjects(land);
  Terrain* terrain = place.terrain;
  auto groundAt = [&](Vector3 p) { return terrain ? terrain->SampleHeight(p) : 0.0f; };

  // The stage: on the hunting ground, a little way out from the shooting spot.
  Vector3 dir = land->playCenter - land->shootingSpot;
  // Flattened before normalizing so that distances along it are level metres. The two points must
  // differ in plan, or there is no direction to normalize.
  dir.y = 0;
  dir = glm::normalize(dir);
  // Up crossed with the viewing direction: looking along +Z, this is +X.
  const Vector3 right = glm::normalize(glm::cross(Vector3(0, 1, 0), dir));
  Vector3 stage = land->shootingSpot + dir * 32.0f;
  stage.y = groundAt(stage);

  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  auto* cam = camGo->AddComponent<Camera>();
  cam->fieldOfView = 55;
  cam->nearClipPlane = 0.1f;
  cam->farClipPlane = 1400;
  camGo->AddComponent<AudioListener>();

  GameObject* directorGo = GameObject::Create("GalleryDirector");
  auto* director = directorGo->AddComponent<GalleryDirector>();
  director->landscape = landIndex;
  director->landscapeName = land->name;
  director->view = std::clamp(g_start.view, 0, kViewCount - 1);
  int sky = g_start.sky;
  // Looks up the landscape's own sky by name. If no preset matches, sky stays -1 and the first
  // preset is used below.
  if (sky < 0) {
    for (std::size_t i = 0; i < SkyPresets().size(); ++i) {
      if (SkyPresets()[i].name == land->sky) sky = static_cast<int>(i);
    }
  }
  director->sky = std::max(sky, 0);
  director->lights = CreateSkyLights(SkyPresets()[static_cast<std::size_t>(director->sky)]);

  // The creatures: small ones at the ends nearest the camera, the big ones behind.
  struct Entry {
    const char* rig;
    float along, out, flight;  // metres along the row, toward the far side, hover height
  };
  const Entry front[] = {{"Duck", -8.0f, 1.0f, 1.6f}, {"Rabbit", -6.0f, -2.5f, 0}, {"Wolf", -4.4f, 0, 0},
                         {"Boar", -2.2f, 0, 0},       {"Stag", 0.3f, 0.5f, 0},     {"Lion", 3.1f, 0, 0},
                         {"Bear", 5.9f, 0, 0},        {"Eagle", 8.4f, 1.0f, 2.2f}};
  const Entry back[] = {{"WalkingDino", -4.0f, 11.0f, 0}, {"FlyingDino", 5.0f, 11.0f, 4.5f}};
  // A rig that cannot be loaded or spawned leaves a gap in the row and the others still appear.
  auto spawn = [&](const Entry& e) {
    std::shared_ptr<const Rig> rig = ContentCache::Get().GetRig(e.rig);
    if (!rig) return;
    Vector3 at = stage + right * e.along + dir * e.out;
    float g = groundAt(at);
    at.y = g + e.flight;
    // Side on to the camera, facing along the row: how a walk reads best.
    GameObject* go = SpawnRig(rig, e.rig, at, LookRotation(right));
    if (!go) return;
    // Played without position, so calls sound equally loud from all camera poses.
    go->AddComponent<AudioSource>()->spatialBlend = 0.0f;
    auto* perf = go->AddComponent<GalleryPerformer>();
    perf->title = e.rig;
    perf->ground = g;
    perf->flight = e.flight;
    for (const ClipInfo& c : rig->clips) perf->clips.push_back(c.name);
    // Takes the first listed name the rig has, so order is preference: a rig with both "walk" and
    // "fly" walks. Failing that, its first clip, or an empty name if it has none.
    auto first = [&](std::initializer_list<const char*> names) {
      for (const char* n : names) {
        if (rig->HasClip(n)) return std::string(n);
      }
      return rig->clips.empty() ? std::string() : rig->clips[0].name;
    };
    perf->moveClip = first({"walk", "flyNormal", "fly", "Walk", "Fly"});
    perf->deathClip = first({"death", "4LegsDeath", "FallingToHitTheFloor", "hitTheGround", "Die"});
    // The performer outlives this function, so the lambda holds its own share of the rig rather
    // than a reference to a local.
    std::shared_ptr<const Rig> shared = rig;
    perf->holdFor = [shared](const std::string& clip) {
      int i = shared->FindClip(clip);
      if (i < 0) return 3.0f;
      const ClipInfo& c = shared->clips[static_cast<std::size_t>(i)];
      // A 2 second loop is shown for 4 seconds, a 1 second loop for 3; a 1 second one-shot stays
      // for 2.6.
      return c.loop ? std::max(3.0f, c.length * 2.0f) : c.length + 1.6f;
    };
    CreatureSounds sounds = CreatureSoundNames(e.rig);
    perf->callSound = sounds.call;
    perf->deathSound = sounds.death;
    float radius = rig->Radius();
    game::Bounds box = ComputeBounds(BakeRest(*rig));
    perf->label = AddLabel(*go, e.rig, box.max.y + 0.35f, std::clamp(radius * 0.16f, 0.14f, 0.45f));
    director->performers.push_back(perf);
  };
  for (const Entry& e : front) spawn(e);
  for (const Entry& e : back) spawn(e);

  // The rifles on turning stands, off to one side of the stage: four above, three below.
  Vector3 rack = stage + right * 40.0f - dir * 4.0f;
  rack.y = groundAt(rack);
  const Color post(0.35f, 0.3f, 0.25f);
  auto postMesh = [&](float height) {
    MeshData m = Merge({Cylinder(0.035f, height, 8, post), Cylinder(0.28f, 0.05f, 12, Shade(post, 0.8f))});
    FlatShade(m);
    return Mesh::Create(std::move(m));
  };
  MeshPtr tall = postMesh(1.85f), low = postMesh(0.85f);
  for (int n = 1; n <= 7; ++n) {
    const bool top = n <= 4;
    // Centres both rows on the rack: rifles 1 to 4 get -1.5 to 1.5, rifles 5 to 7 get -1 to 1, in
    // steps of 1.9 metres.
    const float slot = top ? static_cast<float>(n) - 2.5f : static_cast<float>(n - 4) - 2.0f;
    Vector3 at = rack + right * (slot * 1.9f) + dir * (top ? 0.9f : 0.0f);
    at.y = groundAt(at);
    // Slightly above the post meshes of 1.85 and 0.85, so the turntable clears the top.
    const float height = top ? 1.9f : 0.9f;
    GameObject* stand = GameObject::Create("RifleStand" + std::to_string(n));
    stand->transform()->SetPosition(at);
    stand->AddComponent<MeshRenderer>(top ? tall : low, ContentMaterial(""));
    GameObject* table = GameObject::Create("Turntable", stand->transform());
    table->transform()->localPosition = {0, height, 0};
    // Staggers the starting angles by 25 degrees, from 95 for the first rifle to 245 for the last.
    table->transform()->localRotation = Euler(0, 70.0f + static_cast<float>(n) * 25.0f, 0);
    table->AddComponent<GalleryTurntable>()->degreesPerSecond = 18.0f;
    SpawnRifleDisplay(n, {0, 0, -0.25f}, Quaternion(1, 0, 0, 0), table->transform());
    // Hung on the stand, not the turntable, so the name does not swing round with the rifle.
    AddLabel(*stand, std::to_string(n) + ". " + GetRifleInfo(n).name, height + 0.32f, 0.1f);
  }

  // The jeep, a bullet with its tracer, a spent case.
  Vector3 yard = stage - right * 38.0f - dir * 2.0f;
  yard.y = groundAt(yard);
  if (GameObject* jeep = SpawnCreature("Jeep", "Jeep", yard, LookRotation(right))) {
    if (auto* a = jeep->GetComponent<Animation>()) a->Play("drive");
    auto* wheels = jeep->AddComponent<GalleryWheels>();
    for (const char* w : {"Body/WheelFL", "Body/WheelFR", "Body/WheelRL", "Body/WheelRR"}) {
      // Wheels are found by path under the jeep; one that is missing is skipped.
      if (Transform* t = jeep->transform()->Find(w)) wheels->wheels.push_back(t);
    }
    AddLabel(*jeep, "Jeep", 2.4f, 0.3f);
  }
  // The bullet and the case on a table beside it, drawn larger than life so they show.
  Vector3 table = yard + right * 3.2f - dir * 4.0f;
  table.y = groundAt(table);
  MeshPtr tableMesh = Mesh::Create([&] {
    MeshData m = Merge({Transformed(Cylinder(0.05f, 1.0f, 8, Color(0.35f, 0.3f, 0.25f)), {0, 0, 0}),
                        Transformed(Cylinder(0.45f, 0.05f, 14, Color(0.45f, 0.38f, 0.3f)), {0, 1.0f, 0})});
    FlatShade(m);
    return m;
  }());
  GameObject* tableGo = GameObject::Create("PropTable");
  tableGo->transform()->SetPosition(table);
  tableGo->AddComponent<MeshRenderer>(tableMesh, ContentMaterial(""));
  ContactShadow::AddTo(*tableGo, false);
  SpawnOptions tabled;
  tabled.shadow = false;
  if (GameObject* bullet = SpawnCreature("Bullet", "Bullet", table + Vector3(0.05f, 1.2f, -0.1f), LookRotation(right),
                                         nullptr, tabled)) {
    // The scale is repeated in the label's text, so change both together; the same goes for the
    // case below.
    bullet->transform()->localScale = Vector3(3.0f);
    AddLabel(*bullet, "Bullet and tracer (x3)", 0.1f, 0.025f);
  }
  if (GameObject* shell = SpawnCreature("Shell", "Shell", table + Vector3(0.22f, 1.12f, 0.05f), Quaternion(1, 0, 0, 0),
                                        nullptr, tabled)) {
    shell->transform()->localScale = Vector3(4.0f);
    shell->AddComponent<GalleryTurntable>()->degreesPerSecond = 60;
    AddLabel(*shell, "Case (x4)", 0.03f, 0.02f);
  }
  // And one streaking past with its tracer, as the action camera sees it.
  if (GameObject* flying = SpawnCreature("Bullet", "FlyingBullet", yard, Quaternion(1, 0, 0, 0), nullptr, tabled)) {
    flying->transform()->localScale = Vector3(3.0f);
    auto* streak = flying->AddComponent<GalleryStreak>();
    // The path runs 10 metres either side of the yard, level at 2.4 metres above it and a metre
    // nearer the camera.
    streak->from = yard - right * 10.0f - dir * 1.0f + Vector3(0, 2.4f, 0);
    streak->to = yard + right * 10.0f - dir * 1.0f + Vector3(0, 2.4f, 0);
    streak->speed = 8;
  }

  // Where the camera stands for each view.
  auto eyeAt = [&](Vector3 p, float up) {
    p.y = groundAt(p) + up;
    return p;
  };
  director->poses[kCreatures] = {eyeAt(stage - dir * 13.5f, 2.6f), stage + Vector3(0, 1.6f, 0) + dir * 3.0f};
  // A copy, so it must come after the creatures' pose is set.
  director->poses[kMoving] = director->poses[kCreatures];
  director->poses[kDown] = {eyeAt(stage - dir * 11.0f, 4.2f), stage + Vector3(0, 0.4f, 0) + dir * 2.0f};
  director->poses[kRifles] = {eyeAt(rack - dir * 4.9f, 1.75f), rack + Vector3(0, 1.35f, 0) + dir * 0.4f};
  director->poses[kVehicles] = {eyeAt(yard - dir * 9.0f + right * 1.5f, 2.2f),
                                yard + Vector3(0, 1.0f, 0) + right * 1.5f};
  // Uses the landscape's own heights for both points instead of sampling the ground.
  director->poses[kPlace] = {land->shootingSpot + Vector3(0, 1.7f, 0), land->playCenter + Vector3(0, 1.0f, 0)};

  auto* hud = GameObject::Create("GalleryHud")->AddComponent<ScreenText>();
  hud->canvas = Vector2(1024, 768);
  // Measured in units of the 1024 by 768 canvas above.
  hud->pixelRect = {16, 10, 1000, 60};
  hud->fontSize = 20;
  hud->bold = true;
  hud->color = Color(1, 1, 1, 1);
  director->hud = hud;
}

}  // namespace game

namespace game {

void RegisterGalleryScene() { RegisterScene("Gallery", BuildGalleryContent); }

}  // namespace game
