// "AnimalSelection": the six animals of the hunting tracks, one at a time on a
// meadow, each playing its idle clip while the camera circles it. Arrows page
// through them, Hunt picks the one on show, Back returns to the main menu.
#include <algorithm>
#include <string>

#include "menus/animal_showcase_screen.h"
#include "platform/anim/anim.h"
#include "platform/audio/audio.h"
#include "platform/core/transform.h"
#include "platform/render/render.h"
#include "platform/services/services.h"
#include "menus/showcase_orbit_camera.h"
#include "content/content_cache.h"
#include "content/creature_spawner.h"
#include "content/rig.h"
#include "content/ui/menu_art.h"
#include "content/ui/ui_art.h"
#include "content/ui/ui_look.h"
#include "scenes/build_list.h"
#include "scenes/game_setup.h"
#include "scenes/menu_kit.h"
#include "scenes/hunting_scene.h"

namespace game {

using namespace platform;

namespace {

struct ShowcaseAnimal {
  const char* rig;
  const char* clip;
  const char* title;
  const char* line;
  float markerHeight;  // the camera's aim above the ground
  float distance;      // how far the camera circles
};
// In the order "SelectedAnimal" counts them.
const ShowcaseAnimal kAnimals[6] = {
    {"Stag", "idle1", "STAG", "Grazes in herds and bolts at the first shot.", 1.2f, 6.0f},
    {"Rabbit", "idle1", "RABBIT", "Small and quick: a steady hand wins.", 0.2f, 2.0f},
    {"Wolf", "idleNormal", "WOLF", "Hunts in packs and charges the hunter.", 0.7f, 4.6f},
    {"Boar", "idle1", "BOAR", "Heavy, short-tempered, hard to drop.", 0.6f, 4.4f},
    {"Eagle", "idle", "EAGLE", "Soars high over the ridges: lead your shot.", 0.4f, 3.4f},
    {"Duck", "idle", "DUCK", "Takes off from the lake in a rush of wings.", 0.2f, 2.2f},
};

// How far above the ground a rig's origin stands so that its lowest point in
// the clip's pose rests on it: nothing for an animal built standing on its
// feet, a bird's legs for a bird (whose origin is its body's centre).
float StandingLift(const char* rigName, const char* clip) {
  auto rig = ContentCache::Get().GetRig(rigName);
  if (!rig) return 0;
  Pose pose;
  rig->Evaluate(rig->FindClip(clip), 0, pose);
  const MeshData baked = BakePose(*rig, pose);
  float lowest = 0;
  for (const Vector3& v : baked.positions) lowest = std::min(lowest, v.y);
  return -lowest;
}

// The showcase's own touches: the camera draws nearer to small animals, and
// the animal's name and a word on it sit in the frame's top band.
class ShowcaseCaption : public Behaviour {
 public:
  Ref<AnimalSecletion> screen;
  Ref<Cameramove_New> orbit;
  GUIStyle titleStyle, lineStyle;

  void Update() override {
    auto* s = screen.get();
    auto* o = orbit.get();
    if (s && o && s->counter >= 0 && s->counter < 6) o->distance = kAnimals[s->counter].distance;
  }
  void OnGUI() override {
    auto* s = screen.get();
    if (!s || s->counter < 0 || s->counter >= 6) return;
    const Matrix4x4 saved = GUI::matrix;
    GUI::matrix = CanvasMatrix(1024, 768);
    GUI::Label({212, 14, 600, 56}, kAnimals[s->counter].title, titleStyle);
    GUI::Label({162, 64, 700, 30}, kAnimals[s->counter].line, lineStyle);
    GUI::Label({412, 104, 200, 24}, std::to_string(s->counter + 1) + " / 6", lineStyle);
    GUI::matrix = saved;
  }
};

void BuildAnimalSelection(Scene&) {
  const UiLook& l = Look();
  HuntingGround ground = BuildHuntingGround("Meadow");

  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 50;
  camera->nearClipPlane = 0.1f;
  camera->farClipPlane = 1400;
  cam->AddComponent<AudioListener>();

  GameObject* screenGo = GameObject::Create("AnimalSecletion");
  auto* screen = screenGo->AddComponent<AnimalSecletion>();
  screenGo->AddComponent<AudioSource>();
  screen->bg = MakeShowcaseFrame("select.frame", 1024, 768);
  screen->huntbtn = MakeButtonStyle("Hunt", 200, 62, "HUNT");
  screen->RightArrowStyle = MakeIconButtonStyle("Next", 53, 71, Icon::Next);
  screen->LeftArrowStyle = MakeIconButtonStyle("Previous", 53, 71, Icon::Back);
  screen->backbutton = MakeButtonStyle("Back", 196, 62, "BACK", ButtonTone::Secondary);
  screen->backbutton.backAction = true;
  screen->btnClick = ContentCache::Get().GetAudioClip("ButtonClick");

  // The six stand apart along the meadow, each over its marker.
  const Vector3 middle = ground.land ? ground.middle() : Vector3(0);
  Ref<GameObject>* slots[6] = {&screen->stag, &screen->rabbit, &screen->wolf,
                               &screen->boar, &screen->eagle,  &screen->duck};
  for (int i = 0; i < 6; ++i) {
    const ShowcaseAnimal& a = kAnimals[i];
    const float x = middle.x - 50 + 20.0f * i, z = middle.z;
    const Vector3 at = ground.land ? ground.Ground(x, z) : Vector3(x, 0, z);
    GameObject* marker = GameObject::Create(std::string("Marker") + std::to_string(i));
    marker->tag = std::to_string(i);
    marker->transform()->SetPosition(at + Vector3(0, a.markerHeight, 0));
    GameObject* animal = SpawnCreature(a.rig, a.rig, at + Vector3(0, StandingLift(a.rig, a.clip), 0), Euler(0, 150, 0));
    if (!animal) continue;
    if (auto* clips = animal->GetComponent<Animation>()) clips->Play(a.clip);
    *slots[i] = animal;
    animal->SetActive(i == 0);
  }
  // The camera starts on the first marker and its first frame already frames it.
  auto* orbit = cam->AddComponent<Cameramove_New>();
  orbit->distance = kAnimals[0].distance;

  auto* caption = GameObject::Create("ShowcaseCaption")->AddComponent<ShowcaseCaption>();
  caption->screen = screen;
  caption->orbit = orbit;
  caption->titleStyle = MakeTextStyle("select.title", l.titleSize, l.gold, TextAnchor::MiddleCenter, true);
  caption->lineStyle = MakeTextStyle("select.line", l.bodySize, l.text, TextAnchor::MiddleCenter);
  MakeMenuMusic();
}

}  // namespace

void RegisterAnimalSelectionScene() { RegisterScene("AnimalSelection", BuildAnimalSelection); }

}  // namespace game
