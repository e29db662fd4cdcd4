// "Settings": the settings screen on its own, opened from the main menu. A
// plain dark ground with the panel of settings in the middle; Back (or Escape)
// goes back to the main menu.
#include "scenes/settings_scene.h"

#include "menus/settings_screen.h"
#include "platform/audio/audio.h"
#include "scenes/build_list.h"
#include "content/content_cache.h"
#include "content/ui/menu_art.h"
#include "content/ui/ui_art.h"
#include "content/ui/ui_look.h"
#include "scenes/game_setup.h"
#include "scenes/menu_kit.h"

namespace game {

using namespace platform;

void DressSettingsScreen(SettingsScreen& s) {
  const UiLook& l = Look();
  s.shade = MakeShade("settings.shade", {0, 0, 0, 0.72f});
  s.panel = MakePanel("settings.panel", 720, 688);
  s.title = MakeTitle("settings.title", "SETTINGS", 440, 84);
  s.labelstyle = MakeTextStyle("settings.label", l.bodySize, l.text, TextAnchor::MiddleLeft);
  s.valuestyle = MakeTextStyle("settings.value", l.bodySize, l.gold, TextAnchor::MiddleCenter, true);
  s.lessstyle = MakeButtonStyle("settings.less", 64, 56, "\u2212", ButtonTone::Secondary);
  s.morestyle = MakeButtonStyle("settings.more", 64, 56, "+", ButtonTone::Secondary);
  // A switch's word is drawn over a plain button, so one picture serves ON and OFF.
  s.togglestyle = MakeButtonStyle("settings.switch", 264, 56, "", ButtonTone::Secondary);
  s.togglestyle.fontSize = static_cast<int>(l.FontSize(l.bodySize));
  s.togglestyle.bold = true;
  s.togglestyle.alignment = TextAnchor::MiddleCenter;
  s.togglestyle.normal.textColor = s.togglestyle.hover.textColor = s.togglestyle.active.textColor = l.text;
  s.resetstyle = MakeButtonStyle("settings.reset", 320, 68, "RESET TO DEFAULTS", ButtonTone::Secondary);
  s.backstyle = MakeButtonStyle("settings.back", 220, 68, "BACK");
  s.backstyle.backAction = true;
  s.tabstyle = MakeButtonStyle("settings.tab", 160, 48, "", ButtonTone::Secondary);
  s.tabonstyle = MakeButtonStyle("settings.tabon", 160, 48, "", ButtonTone::Primary);
  for (GUIStyle* tab : {&s.tabstyle, &s.tabonstyle}) {
    tab->fontSize = static_cast<int>(l.FontSize(l.smallSize));
    tab->bold = true;
    tab->alignment = TextAnchor::MiddleCenter;
    tab->normal.textColor = tab->hover.textColor = tab->active.textColor = l.text;
  }
  ControlsPage& c = s.controls;
  c.labelstyle = MakeTextStyle("controls.label", l.smallSize, l.text, TextAnchor::MiddleLeft);
  c.headstyle = MakeTextStyle("controls.head", l.smallSize, l.textDim, TextAnchor::MiddleCenter, true);
  c.slotstyle = MakeButtonStyle("controls.slot", 130, 38, "", ButtonTone::Secondary);
  c.waitstyle = MakeButtonStyle("controls.wait", 130, 38, "", ButtonTone::Primary);
  for (GUIStyle* slot : {&c.slotstyle, &c.waitstyle}) {
    slot->fontSize = static_cast<int>(l.FontSize(l.smallSize));
    slot->bold = true;
    slot->alignment = TextAnchor::MiddleCenter;
    slot->normal.textColor = slot->hover.textColor = slot->active.textColor = l.text;
  }
  c.resetstyle = MakeButtonStyle("controls.reset", 320, 68, "DEFAULT CONTROLS", ButtonTone::Secondary);
  s.btnaudio = ContentCache::Get().GetAudioClip("ButtonClick");
}

namespace {

void BuildSettings(Scene&) {
  MakeFlatCamera({0.07f, 0.10f, 0.09f, 1});
  GameObject* go = GameObject::Create("Settings");
  go->AddComponent<AudioSource>();
  auto* screen = go->AddComponent<SettingsScreen>();
  screen->place = SettingsScreen::Place::Scene;
  DressSettingsScreen(*screen);
  screen->shade = nullptr;  // nothing under it to shade
  MakeMenuMusic();
}

}  // namespace

void RegisterSettingsScene() { RegisterScene("Settings", BuildSettings); }

}  // namespace game
