// The statistics screen: the hunter's record over a plain backdrop, reached
// from the main menu and returned to after watching a best shot.
#include "menus/statistics_screen.h"
#include "platform/core/game_object.h"
#include "scenes/build_list.h"
#include "content/ui/ui_art.h"
#include "content/ui/ui_look.h"
#include "scenes/game_setup.h"
#include "scenes/menu_kit.h"

namespace game {

using namespace platform;

namespace {

void BuildStatistics(Scene&) {
  const UiLook& l = Look();
  MakeFlatCamera({0.07f, 0.10f, 0.09f, 1});
  auto* s = GameObject::Create("Statistics")->AddComponent<StatisticsScreen>();
  s->banner = MakeTitle("stats.title", "STATISTICS", 440, 84);
  s->panel = MakePanel("stats.panel", 460, 308);
  s->heading = MakeTextStyle("stats.heading", l.bodySize, l.gold, TextAnchor::MiddleLeft, true);
  s->label = MakeTextStyle("stats.label", l.bodySize, l.text, TextAnchor::MiddleLeft, false);
  s->value = MakeTextStyle("stats.value", l.bodySize, l.gold, TextAnchor::MiddleRight, true);
  s->dim = MakeTextStyle("stats.dim", l.bodySize, l.textDim, TextAnchor::UpperLeft, false, true);
  s->back = MakeButtonStyle("stats.back", 170, 60, "BACK", ButtonTone::Secondary);
  s->watch = MakeButtonStyle("stats.watch", 150, 48, "WATCH", ButtonTone::Primary);
  MakeMenuMusic();
}

}  // namespace

void RegisterStatisticsScene() { RegisterScene("Statistics", BuildStatistics); }

}  // namespace game
