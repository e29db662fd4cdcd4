// "Newmenu": the main menu. The hills roll slowly past behind it (the camera
// circles the hunting ground while a few stags graze), the logo sits on top
// and the buttons on the left: Play, the gun shop, the campaign, the dinosaur
// hunt and the statistics, with Rate, More, Privacy, Settings and Quit along the bottom. The
// dinosaur hunt opens a panel of twenty levels, locked ones under a padlock.
#include <cmath>
#include <string>

#include "effects/orbit_backdrop_camera.h"
#include "menus/main_menu_handlers.h"
#include "platform/anim/anim.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/render.h"
#include "platform/services/services.h"
#include "content/content_cache.h"
#include "content/creature_spawner.h"
#include "content/ui/menu_art.h"
#include "content/ui/ui_look.h"
#include "scenes/build_list.h"
#include "scenes/game_setup.h"
#include "scenes/hunting_scene.h"
#include "scenes/menu_kit.h"
#include "scenes/store_notice_overlay.h"

namespace game {

using namespace platform;

namespace {

constexpr int kDinoLevels = 20;

// The backdrop camera circles the hunting ground once in about three minutes:
// a PlanetMouseOrbit round the middle of the meadow whose yaw this drifts on.
// The pointer nudges the orbit a little as it crosses the menu, never so far
// that a tap on a button swings the hills away; the pitch and the distance
// stay as set (the wheel belongs to the dinosaur panel).
class BackdropDrift : public Behaviour {
 public:
  Ref<PlanetMouseOrbit> orbit;
  float degreesPerSecond = 2.0f;

 protected:
  void Update() override {
    if (PlanetMouseOrbit* o = orbit.get()) o->x += degreesPerSecond * Time::deltaTime;
  }
};

constexpr float kBackdropRadius = 70, kBackdropHeight = 18, kBackdropLookHeight = 6, kBackdropStartYaw = 200;

void BuildBackdrop() {
  // The hills drift by at two degrees a second: drawn fifteen times a second
  // they move as smoothly, for a quarter of the work.
  RenderSettings::backdropFrameRate = 15;
  HuntingGround ground = BuildHuntingGround("Meadow");
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 50;
  camera->nearClipPlane = 0.5f;
  camera->farClipPlane = 1400;
  cam->AddComponent<AudioListener>();
  if (!ground.land) return;
  GameObject* centre = GameObject::Create("BackdropCentre");
  centre->transform()->SetPosition(ground.middle() + Vector3(0, kBackdropLookHeight, 0));
  // Where the orbit starts: out at the start bearing, looking back and down at the centre.
  const float drop = kBackdropHeight - kBackdropLookHeight;
  const float pitch = std::atan2(drop, kBackdropRadius) * Mathf::Rad2Deg;
  cam->transform()->SetRotation(Euler(pitch, kBackdropStartYaw + 180, 0));
  auto* drift = cam->AddComponent<BackdropDrift>();
  auto* orbit = cam->AddComponent<PlanetMouseOrbit>();
  orbit->target = centre->transform();
  orbit->distance = std::sqrt(kBackdropRadius * kBackdropRadius + drop * drop);
  orbit->xSpeed = 5;
  orbit->ySpeed = 0;
  orbit->zoomRate = 0;
  orbit->yMinLimit = 2;
  orbit->yMaxLimit = 30;
  drift->orbit = orbit;
  const float spots[][3] = {{-10, 4, 30}, {8, -6, 200}, {2, 14, 110}};
  int n = 0;
  for (const auto& s : spots) {
    ++n;
    const Vector3 at = ground.Ground(ground.middle().x + s[0], ground.middle().z + s[1]);
    if (GameObject* stag =
            SpawnCreature("Stag#" + std::to_string(n), "BackdropStag" + std::to_string(n), at, Euler(0, s[2], 0)))
      if (auto* a = stag->GetComponent<Animation>()) a->Play(n % 2 ? "idle1" : "idle2");
  }
}

void BuildMenuPanel(MainMenu1* m) {
  GameObject* menu = GameObject::Create("Menu");
  Transform* t = menu->transform();
  MakePictureObject("Logo", MakeLogo("menu.logo", 520, 130), {252, 28, 520, 130}, t);
  MakePictureObject("MenuPanel", MakePanel("menu.panel", 380, 452), {58, 182, 380, 452}, t);
  MakeSceneButton(
      "Play", "PLAY", {88, 206, 320, 92}, ButtonTone::Primary, [m] { m->playBtn(); }, t);
  MakeSceneButton(
      "GunShop", "GUN SHOP", {88, 310, 320, 68}, ButtonTone::Secondary, [m] { m->back(); }, t);
  MakeSceneButton(
      "Campaign", "CAMPAIGN", {88, 388, 320, 68}, ButtonTone::Secondary, [m] { m->campaign(); }, t);
  MakeSceneButton(
      "Dinosaurs", "DINOSAURS", {88, 466, 320, 68}, ButtonTone::Secondary, [m] { m->showLevels(); }, t);
  MakeSceneButton(
      "Statistics", "STATISTICS", {88, 544, 320, 68}, ButtonTone::Secondary, [m] { m->statistics(); }, t);
  MakeSceneButton(
      "Rate", "RATE", {58, 676, 150, 60}, ButtonTone::Secondary, [m] { m->rateUs(); }, t);
  MakeSceneButton(
      "More", "MORE", {218, 676, 150, 60}, ButtonTone::Secondary, [m] { m->btnMore(); }, t);
  MakeSceneButton(
      "Privacy", "PRIVACY", {378, 676, 170, 60}, ButtonTone::Secondary, [m] { m->policy(); }, t);
  MakeSceneButton(
      "Settings", "SETTINGS", {572, 676, 220, 60}, ButtonTone::Secondary, [m] { m->settings(); }, t);
  // Escape (or B) on the main menu asks whether to leave, as QUIT does.
  AsBackButton(MakeSceneButton(
      "Quit", "QUIT", {816, 676, 150, 60}, ButtonTone::Danger, [m] { m->quit(); }, t));
  m->menu = menu;
}

// A padlock over a level button: it takes the pointer, so a locked level
// cannot be pressed.
TexturePtr LockOverlay(int size) {
  static TexturePtr made;
  if (made) return made;
  const UiLook& l = Look();
  const float f = static_cast<float>(size);
  Painter p(size, size);
  // The same body as the level buttons (a shadow below, the face above), in the locked grey.
  const Rect body{2, 2, f - 4, f - 8};
  p.DropShadow(body, l.cornerRadius, 4, {0, 3}, l.shadow);
  p.FillRoundedRect(body, l.cornerRadius, Paint::Vertical(body, l.lockedTop, l.lockedBottom));
  p.StrokeRoundedRect(body, l.cornerRadius, l.edgeWidth, Paint::Solid(l.lockedEdge));
  const float s = f * 0.44f;
  DrawIcon(p, Icon::Lock, {(f - s) / 2, (f - s) / 2 - 3, s, s}, l.textDim);
  return made = p.Finish("menu.dinolock");
}

void BuildDinoPanel(MainMenu1* m) {
  GameObject* panel = GameObject::Create("DinoLevels");
  Transform* t = panel->transform();
  MakePictureObject("DinoPanel", MakePanel("menu.dinopanel", 800, 560), {112, 130, 800, 560}, t);
  MakePictureObject("DinoTitle", MakeTitle("menu.dinotitle", "DINOSAUR HUNT", 440, 84), {292, 96, 440, 84}, t);
  const float size = 92, gapX = 46, gapY = 14;
  const float x0 = 112 + (800 - (5 * size + 4 * gapX)) / 2, y0 = 196;
  for (int level = 1; level <= kDinoLevels; ++level) {
    const int i = level - 1;
    const Rect r{x0 + (i % 5) * (size + gapX), y0 + (i / 5) * (size + gapY), size, size};
    MakeSceneButton(
        "DinoLevel" + std::to_string(level), std::to_string(level), r, ButtonTone::Primary,
        [m, level] { m->levelSelect(level); }, t);
    if (level > 1)
      m->lockButton.push_back(MakePictureObject("DinoLock" + std::to_string(level), LockOverlay(92), r, t));
  }
  AsBackButton(MakeSceneButton(
      "DinoBack", "BACK", {142, 618, 200, 58}, ButtonTone::Secondary, [m] { m->no(); }, t));
  panel->SetActive(false);
  m->levelselection = panel;

  GameObject* loading = GameObject::Create("DinoLoading");
  MakePictureObject("DinoLoadingShade", MakeShade("menu.shade", {0, 0, 0, 0.7f}), {0, 0, 1024, 768},
                    loading->transform());
  MakeTextObject("DinoLoadingText", "Into the jungle...", {262, 350, 500, 60}, 40, Look().gold,
                 TextAnchor::MiddleCenter, true, false, loading->transform());
  loading->SetActive(false);
  m->loadingScreen = loading;
}

GameObject* BuildQuestion(const std::string& name, const std::string& text, const std::string& yesName,
                          std::string_view yes, ButtonTone yesTone, std::function<void()> onYes,
                          const std::string& noName, std::string_view no, std::function<void()> onNo) {
  const UiLook& l = Look();
  GameObject* panel = GameObject::Create(name);
  Transform* t = panel->transform();
  MakePictureObject(name + "Shade", MakeShade("menu.shade", {0, 0, 0, 0.7f}), {0, 0, 1024, 768}, t);
  MakePictureObject(name + "Back", MakePanel("menu.question", 460, 270), {282, 250, 460, 270}, t);
  MakeTextObject(name + "Text", text, {312, 280, 400, 120}, 28, l.text, TextAnchor::MiddleCenter, true, true, t);
  MakeSceneButton(yesName, yes, {312, 420, 190, 70}, yesTone, std::move(onYes), t);
  // The safe answer is the back one and takes the focus as the question comes
  // up: Escape then Enter must not leave the game.
  SceneButton* answerNo =
      AsBackButton(MakeSceneButton(noName, no, {522, 420, 190, 70}, ButtonTone::Secondary, std::move(onNo), t));
  answerNo->GetComponent<platform::ScreenPicture>()->firstFocus = true;
  panel->SetActive(false);
  return panel;
}

void BuildNewmenu(Scene& scene) {
  BuildBackdrop();

  auto* m = GameObject::Create("MainMenu1")->AddComponent<MainMenu1>();
  BuildMenuPanel(m);
  BuildDinoPanel(m);
  m->quitPanel = BuildQuestion(
      "QuitPanel", "Leave Ridgeline?", "QuitYes", "YES", ButtonTone::Danger, [m] { m->quityes(); }, "QuitNo", "NO",
      [m] { m->no(); });
  m->rateusPanel = BuildQuestion(
      "RateUsPanel", "Enjoying the hunt? A rating in the store helps a lot.", "RateYes", "RATE", ButtonTone::Primary,
      [m] { m->rateUsYes(); }, "RateNo", "LATER", [m] { m->no(); });

  MakeMenuMusic();
  AddStoreNoticeOverlay(scene);  // last, so it is drawn over the menu
}

}  // namespace

void RegisterNewmenuScene() { RegisterScene("Newmenu", BuildNewmenu); }

}  // namespace game
