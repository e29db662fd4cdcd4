// "LevelSelection": the six animals' level screens, one object each, of which
// the one for the animal chosen last is switched on as the scene starts. Each
// screen has its own painted country, title and banner; the level buttons, the
// padlock and the back button are shared.
#include <string>
#include <vector>

#include "menus/animal_level_screen.h"
#include "menus/animal_level_screen_switch.h"
#include "platform/audio/audio.h"
#include "platform/services/services.h"
#include "content/content_cache.h"
#include "content/ui/menu_art.h"
#include "content/ui/ui_look.h"
#include "scenes/build_list.h"
#include "scenes/game_setup.h"
#include "scenes/menu_kit.h"

namespace game {

using namespace platform;
using keys::Animal;

namespace {

struct ScreenArt {
  Animal animal;
  MapTheme theme;
  const char* title;
  const char* banner;
};
const ScreenArt kScreens[keys::kAnimalCount] = {
    {Animal::Stag, MapTheme::Meadow, "STAG HUNT", "The herd grazes the high meadows"},
    {Animal::Rabbit, MapTheme::Spring, "RABBIT HUNT", "Quick ears in the spring grass"},
    {Animal::Wolf, MapTheme::Hills, "WOLF HUNT", "The pack roams the grey hills"},
    {Animal::Boar, MapTheme::Forest, "BOAR HUNT", "Tusks under the forest pines"},
    {Animal::Eagle, MapTheme::Peaks, "EAGLE HUNT", "Wings over the mountain peaks"},
    {Animal::Duck, MapTheme::Lake, "DUCK HUNT", "Dawn on the reed lake"},
};

// The map is painted at half the canvas and drawn stretched over it.
constexpr int kMapW = 512, kMapH = 384;

void BuildScreen(const ScreenArt& art, LevelsChoice& choice) {
  const UiLook& l = Look();
  const char* name = LevelScreenName(art.animal);
  GameObject* go = GameObject::Create(name);
  go->AddComponent<AudioSource>();
  auto* s = go->AddComponent<LevelSelectionScreen>();
  s->animal = art.animal;
  std::vector<Vector2> stops;
  for (int k = 1; k <= keys::kLevelsPerTrack; ++k) {
    const Rect r = s->LevelRect(k);
    stops.push_back({(r.x + r.width / 2) * kMapW / s->originalWidth, (r.y + r.height / 2) * kMapH / s->originalHeight});
  }
  const std::string key = std::string("levels.") + name;
  s->map1 = MakeLevelMap(key + ".map", art.theme, kMapW, kMapH, stops);
  s->tovrin = MakeTitle(key + ".title", art.title, 305, 64);
  s->labelBG = MakeTitle(key + ".banner", art.banner, 476, 67);
  s->cashbg = MakeCashPlaque("levels.cashbg", 282, 70);
  s->cashtexture = MakeCoinBadge("levels.coin", 220, 103);
  s->coinstyle = MakeTextStyle("Cash", l.bodySize + 6, l.gold, TextAnchor::MiddleLeft, true);
  for (int k = 1; k <= keys::kLevelsPerTrack; ++k)
    s->levelstyle[static_cast<std::size_t>(k - 1)] =
        MakeRoundButtonStyle("Level" + std::to_string(k), 112, std::to_string(k));
  s->lockedstyle = MakeIconButtonStyle("Locked", 112, Icon::Lock, ButtonTone::Locked);
  s->menustyle = MakeButtonStyle("Back", 200, 65, "BACK", ButtonTone::Secondary);
  s->menustyle.backAction = true;
  s->btnaudio = ContentCache::Get().GetAudioClip("ButtonClick");
  // The scene keeps the stag's screen on, so a stored choice out of range
  // still shows a screen rather than nothing.
  go->SetActive(art.animal == Animal::Stag);

  Ref<GameObject>* slots[keys::kAnimalCount] = {&choice.staglevel, &choice.rabbitlevel, &choice.wolflevel,
                                                &choice.boarlevel, &choice.eaglelevel,  &choice.ducklevel};
  *slots[static_cast<int>(art.animal)] = go;
}

void BuildLevelSelection(Scene&) {
  MakeFlatCamera({0.07f, 0.10f, 0.09f, 1});
  auto* choice = GameObject::Create("LevelsChoice")->AddComponent<LevelsChoice>();
  for (const ScreenArt& art : kScreens) BuildScreen(art, *choice);
  MakeMenuMusic();
}

}  // namespace

void RegisterLevelSelectionScene() { RegisterScene("LevelSelection", BuildLevelSelection); }

}  // namespace game
