// "Range": a practice range for the rifle, by hand
// (ridgeline --scene Range) and in scripts. The player stands on the meadow's
// shooting spot facing a line of targets down the range: knock-down targets,
// steel plates, mannequins on posts with a body and a head zone, and earth
// backstops behind them that catch what misses. There is no mission: the controls
// are live from the first frame and nothing ends. Keys 1 to 7 change rifle.
//
// Scripts find things by name: "Target25", "Target60", "Target100" (knock-down
// targets at those distances), "Plate40", "Plate80" (steel plates), "Dummy30",
// "Dummy50", "Dummy120" (the mannequins' body zones, their heads "Dummy30Head"
// ...; each on a post "Dummy30Post"), the backstops "Berm1" ... and the rig's
// "Player", "Main Camera", "RifleCamera", "ActionCamera", "FireButton".
#include <cmath>
#include <string>

#include "content/contact_shadow.h"
#include "mission/mission_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/shared_state.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "platform/store/prefs.h"
#include "player/hunt_touch_controls.h"
#include "player/rifle_holder.h"
#include "progress/progress_keys.h"
#include "progress/progress_rules.h"
#include "content/content_cache.h"
#include "content/landscape_setup.h"
#include "content/rifle_models.h"
#include "content/ui/ui_art.h"
#include "content/ui/ui_look.h"
#include "scenes/build_list.h"
#include "scenes/game_setup.h"
#include "scenes/rigs/ambient_rig.h"
#include "scenes/rigs/player_rig.h"
#include "scenes/rigs/target_prefabs.h"

namespace game {
namespace {

using namespace platform;

// The range has no mission controller: it puts the shared play state the
// controls read into "playing" as the level opens, and writes what the range
// board shows.
// The rifle picked on the range with the number keys (0: none yet).
int rangeRifle = 0;

class RangeOfficer : public Behaviour {
 public:
  GUIStyle board, caption;
  TexturePtr panel;
  Ref<GunHanddle> holder;

  void Awake() override {
    GUI_Controller::gameover = false;
    GUI_Controller::pause = false;
    GUI_Controller::missionsuccess = false;
    GUI_Controller::missionfailed = false;
    Time::timeScale = 1;
  }

  // The rifle tried on the range stays the range's: leaving hands the saved
  // "Gun" back to every other scene.
  void OnDestroy() override { progress::SetSessionRifle(0); }

  void Update() override {
    // A rifle change reloads the range with the new rifle, as the shop's equip would.
    for (int n = 1; n <= 7; ++n) {
      if (!Input::GetKeyDown(KeyCode::Alpha0 + n)) continue;
      rangeRifle = n;
      SceneManager::LoadScene("Range");
    }
  }

  void OnGUI() override {
    const Matrix4x4 saved = GUI::matrix;
    GUI::matrix = CanvasMatrix(1024, 768);
    std::string rifle = "no rifle", zoom;
    if (GunHanddle* h = holder.get())
      if (Gun* g = h->CurrentGun.get()) {
        rifle = GetRifleInfo(h->GunIndex + 1).name;
        zoom = "Zoom " + std::to_string(g->IndexZoom + 1) + " of " + std::to_string(g->ZoomFOVLists.size());
      }
    GUI::DrawTexture({12, 12, 420, 116}, panel);
    GUI::Label({34, 26, 380, 22}, "PRACTICE RANGE", caption);
    GUI::Label({34, 52, 380, 30}, rifle, board);
    GUI::Label({34, 88, 180, 24}, "Misses  " + std::to_string(FPSInputController::firecount), caption);
    GUI::Label({214, 88, 190, 24}, zoom, caption);
    GUI::matrix = saved;
  }
};

// Turns a target placed at `at` to face the shooter at `from` (targets face their +Z).
Quaternion Facing(Vector3 at, Vector3 from) {
  Vector3 d = from - at;
  d.y = 0;
  return LookRotation(glm::length(d) > 1e-4f ? glm::normalize(d) : vec3::back);
}

void BuildRange(Scene&) {
  // The range opens with the equipped rifle (the first on a fresh store), or the
  // one last picked here with the number keys, for this session only.
  progress::DefaultGun();
  progress::SetSessionRifle(rangeRifle != 0 ? rangeRifle : Prefs::GetInt(keys::Gun));
  // And with its sounds, as the main menu switches them on for a fresh store.
  progress::DefaultSoundSwitches();

  auto land = ContentCache::Get().GetLandscape("Meadow");
  LandscapeObjects ground = BuildLandscapeObjects(land);
  BuildAmbientBed("Meadow");
  const SkyPreset& sky = GetSkyPreset("Day");
  ApplySky(sky, CreateSkyLights(sky));
  auto groundAt = [&](float x, float z) {
    return Vector3(x, ground.terrain ? ground.terrain->SampleHeight({x, 0, z}) : 0.0f, z);
  };

  // Down the range: from the shooting spot toward the middle of the hunting ground.
  const Vector3 spot = land ? land->shootingSpot : Vector3(0);
  Vector3 down = land ? land->playCenter - spot : Vector3(0, 0, 1);
  down.y = 0;
  down = glm::length(down) > 1e-3f ? glm::normalize(down) : Vector3(0, 0, 1);
  const Vector3 across{down.z, 0, -down.x};
  const float yaw = std::atan2(down.x, down.z) * Mathf::Rad2Deg;
  const Vector3 eye = groundAt(spot.x, spot.z) + Vector3(0, 1.7f, 0);
  auto lane = [&](float distance, float side) {
    const Vector3 p = spot + down * distance + across * side;
    return groundAt(p.x, p.z);
  };

  struct Placed {
    const char* name;
    float distance, side;
  };
  // Each target stands in front of a backstop of its own that catches what
  // misses it; a long berm at the end of the range catches the rest.
  int berm = 0;
  auto backstop = [&](float distance, float side, platform::Vector3 size) {
    const Vector3 at = lane(distance, side);
    GameObject* go = Instantiate(MakeBulletCatcherPrefab(size, true), at, Facing(at, eye));
    go->name = "Berm" + std::to_string(++berm);
    ContactShadow::AddTo(*go, false);
  };
  const Prefab target = MakeDummyTargetPrefab();
  for (const Placed& t : {Placed{"Target25", 25, -3}, Placed{"Target60", 60, 4}, Placed{"Target100", 100, -6}}) {
    const Vector3 at = lane(t.distance, t.side);
    GameObject* go = Instantiate(target, at, Facing(at, eye));
    go->name = t.name;
    ContactShadow::AddTo(*go);  // it falls when hit: the blob follows
    backstop(t.distance + 3, t.side, {3, 1.6f, 1});
  }
  const Prefab plate = MakeSteelPlatePrefab();
  for (const Placed& t : {Placed{"Plate40", 40, 7}, Placed{"Plate80", 80, -10}}) {
    const Vector3 at = lane(t.distance, t.side);
    GameObject* go = Instantiate(plate, at, Facing(at, eye));
    go->name = t.name;
    ContactShadow::AddTo(*go);
    backstop(t.distance + 3, t.side, {2.4f, 2, 1});
  }
  for (const Placed& t : {Placed{"Dummy30", 30, 2}, Placed{"Dummy50", 50, -1}, Placed{"Dummy120", 120, 3}}) {
    const Vector3 at = lane(t.distance, t.side);
    ContactShadow::AddTo(*Instantiate(MakeZonePostPrefab(t.name), at, Facing(at, eye)), false);
    backstop(t.distance + 3, t.side, {2.4f, 2.4f, 1});
  }
  backstop(150, 0, {60, 4, 3});

  // The view opens looking down the middle of the range.
  const Vector3 middle = lane(60, 0) + Vector3(0, 1, 0);
  const float pitch = std::atan2(middle.y - eye.y, glm::length(Vector3(middle.x - eye.x, 0, middle.z - eye.z)));
  PlayerRig rig = BuildPlayerRig(eye, yaw, pitch * Mathf::Rad2Deg);

  auto* officer = GameObject::Create("RangeOfficer")->AddComponent<RangeOfficer>();
  // The range's board in the HUD's look: a panel with a small caption over the rifle and the misses.
  officer->board = MakeTextStyle("range.board", Look().bodySize, Look().text, TextAnchor::MiddleLeft, true);
  officer->caption = MakeTextStyle("range.caption", Look().smallSize, Look().textDim, TextAnchor::MiddleLeft, true);
  officer->panel = MakePanel("range.panel", 420, 116);
  officer->holder = rig.player->GetComponent<GunHanddle>();
}

}  // namespace

void RegisterRangeScene() {
  RegisterScene("Range", BuildRange);
  // The range's pick outlives its scene on purpose (a rifle change reloads it);
  // tests start from none.
  platform::SharedState::RegisterReset("Range.rifle", [] {
    rangeRifle = 0;
    progress::SetSessionRifle(0);
  });
}

}  // namespace game
