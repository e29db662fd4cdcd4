#include "scenes/rigs/mission_rig.h"

#include "menus/settings_screen.h"
#include "mission/cash_mirror.h"
#include "mission/kill_counter.h"
#include "mission/mission_controller.h"
#include "mission/score_counter.h"
#include "mission/player_health.h"
#include "platform/audio/audio.h"
#include "content/content_cache.h"
#include "content/ui/mission_layout.h"
#include "content/ui/painter.h"
#include "content/ui/ui_art.h"
#include "content/ui/ui_look.h"
#include "scenes/settings_scene.h"

namespace game {

using platform::Color;
using platform::GUIStyle;
using platform::TextAnchor;
using platform::Texture;
using platform::TexturePtr;

namespace {

// A full-screen veil behind the pause and result screens: the world stays visible.
TexturePtr MakeVeil(const std::string& name, Color top, Color bottom) {
  Painter p(64, 64);
  p.FillRect({0, 0, 64, 64}, Paint::Vertical({0, 0, 64, 64}, top, bottom));
  return p.Finish(name);
}

TexturePtr PaintResultBoard(const std::string& name, const std::vector<const char*>& rows, float firstRowY, int w,
                            int h) {
  const UiLook& look = Look();
  Painter p(w, h, Color::clear());
  // Five rows fill the board; each further row makes it one row taller.
  const float extraRows = rows.size() > 5 ? float(rows.size() - 5) : 0.0f;
  platform::Rect board{w / 2.0f - layout::kBoardHalfWidth, layout::kBoardTop, 2 * layout::kBoardHalfWidth,
                       380 + layout::kRow * extraRows};
  p.DropShadow(board, look.cornerRadius, 18, {0, 8}, look.shadow);
  p.FillRoundedRect(board, look.cornerRadius, Paint::Vertical(board, look.panelTop, look.panelBottom));
  p.StrokeRoundedRect(board, look.cornerRadius, look.edgeWidth, Paint::Solid(look.panelEdge));
  float y = firstRowY;
  for (const char* caption : rows) {
    p.Text(caption, {board.x + layout::kPad, y - 4, 300, 28}, look.FontSize(look.bodySize), false,
           Paint::Solid(look.textDim), TextAnchor::MiddleLeft);
    p.Line({board.x + layout::kPad, y + 30}, {board.x + board.width - layout::kPad, y + 30}, 1,
           Paint::Solid({1, 1, 1, 0.12f}));
    y += layout::kRow;
  }
  return p.Finish(name);
}

// The result screen's board: rows of figures with their captions painted in.
// Painted when first shown: three full-screen boards were a quarter of the time
// from launch to a mission's first frame.
TexturePtr MakeResultBoard(const std::string& name, std::vector<const char*> rows, float firstRowY) {
  constexpr int w = 1024, h = 728;
  return Texture::Deferred(name, w, h, [name, rows = std::move(rows), firstRowY](Texture& out) {
    out.pixels() = PaintResultBoard(name, rows, firstRowY, w, h)->pixels();
  });
}

// The start panel: a card on the grid inside the panel's picture (drawn at
// (0, H/2 - 275), 500 x 550), the word MISSION on a band at its top, clear
// round it so the ZOOM button below stays in sight.
TexturePtr MakeStartCard(const std::string& name) {
  const UiLook& look = Look();
  const float originY = layout::kCanvasH / 2 - 275;
  Painter p(500, 550);
  const platform::Rect card{layout::kStartCard.x, layout::kStartCard.y - originY, layout::kStartCard.width,
                            layout::kStartCard.height};
  p.DropShadow(card, look.cornerRadius, 10, {0, 6}, look.shadow);
  p.FillRoundedRect(card, look.cornerRadius, Paint::Vertical(card, look.panelTop, look.panelBottom));
  p.StrokeRoundedRect(card, look.cornerRadius, look.edgeWidth, Paint::Solid(look.panelEdge));
  const platform::Rect band{card.x + 14, card.y + 14, card.width - 28, layout::kStartTitleH - 14};
  p.FillRoundedRect(band, band.height * 0.5f,
                    Paint::Vertical(band, Color(0.2f, 0.27f, 0.22f, 1), Color(0.1f, 0.14f, 0.12f, 1)));
  p.StrokeRoundedRect(band, band.height * 0.5f, 2, Paint::Solid(look.panelEdge));
  p.Text("MISSION", band, look.FontSize(look.bodySize * 1.25f), true, Paint::Solid(look.gold));
  p.Line({card.x + layout::kPad, card.y + 180}, {card.x + card.width - layout::kPad, card.y + 180}, 1,
         Paint::Solid({1, 1, 1, 0.14f}));
  return p.Finish(name);
}

// A HUD panel with small captions at the left, beside where the figures go.
TexturePtr MakeCaptionedPanel(const std::string& name, int w, int h,
                              const std::vector<std::pair<const char*, float>>& captions) {
  const UiLook& look = Look();
  Painter p(w, h);
  platform::Rect r{2, 2, float(w) - 4, float(h) - 4};
  p.FillRoundedRect(r, look.cornerRadius * 0.6f, Paint::Vertical(r, look.panelTop, look.panelBottom));
  p.StrokeRoundedRect(r, look.cornerRadius * 0.6f, look.edgeWidth * 0.7f, Paint::Solid(look.panelEdge));
  for (auto [text, y] : captions)
    p.Text(text, {14, y, 90, 60}, look.FontSize(look.smallSize), true, Paint::Solid(look.textDim),
           TextAnchor::MiddleLeft);
  return p.Finish(name);
}

}  // namespace

void DressMissionController(GUI_Controller& c) {
  const UiLook& look = Look();
  c.Startbg = MakeStartCard("mission.startpanel");
  c.counterbg = MakeCaptionedPanel("mission.counterpanel", 236, 170, {{"TIME", 15}, {"HP", 95}});
  c.healthbg = MakeCaptionedPanel("mission.healthpanel", 236, 96, {{"KILLS", 20}});
  c.upgradeweapongtexture = MakeTitle("mission.upgradehint", "UPGRADE YOUR RIFLE", 280, 140);
  c.resultveil = MakeVeil("mission.resultveil", {0, 0, 0, 0.55f}, {0, 0, 0, 0.55f});
  c.pausedTexture = MakeVeil("mission.pauseveil", {0.02f, 0.04f, 0.03f, 0.55f}, {0.02f, 0.04f, 0.03f, 0.8f});
  c.tovrin = MakeTitle("mission.pausedtitle", "PAUSED", 478, 84);
  c.completedtext = MakeTitle("mission.completedtitle", "MISSION COMPLETE", 471, 65);
  c.failedtext = MakeTitle("mission.failedtitle", "MISSION FAILED", 370, 60);
  // The result boards: captions on the rows where the controller writes its
  // figures (success: five rows from H/2 - 45, failure: four).
  c.gameoverTexture = MakeResultBoard(
      "mission.successboard", {"Head shot bonus", "Body shot bonus", "Time bonus", "Total", "Cash"}, 728 / 2.0f - 45);
  c.campaignbackdrop =
      MakeResultBoard("mission.campaignboard",
                      {"Head shot bonus", "Body shot bonus", "Time bonus", "Reward", "Total", "Cash"}, 728 / 2.0f - 45);
  c.failedbackdrop = MakeResultBoard("mission.failureboard", {"Kills", "Time bonus", "Total", "Cash"}, 728 / 2.0f - 45);

  c.textstyle = MakeTextStyle("mission.text", look.bodySize, look.text, TextAnchor::MiddleLeft, false, true);
  c.textstyle.padding = {40, 120, 0, 0};
  c.Timerstyle = MakeTextStyle("mission.timer", look.bodySize, look.text, TextAnchor::MiddleLeft, true);
  // Left-aligned, the kills, the "/" and the target start 30 apart, so "0 / 2"
  // reads as one figure (centred, the three bunch as "0/  2"); a size under
  // the title's keeps a digit inside its 30.
  c.countstyle = MakeTextStyle("mission.count", look.titleSize * 0.6f, look.gold, TextAnchor::MiddleLeft, true);
  c.rewardstyle = MakeTextStyle("mission.reward", look.bodySize, look.gold, TextAnchor::MiddleRight, true);
  // Under the failure title: "Time is up", "You were killed".
  c.reasonstyle = MakeTextStyle("mission.failreason", look.bodySize, look.text, TextAnchor::MiddleCenter, true);
  c.killsbackdrop = MakePanel("mission.killspanel", 524, 108);
  c.killstyle = MakeTextStyle("mission.killrow", look.smallSize, look.text, TextAnchor::MiddleLeft, false);

  // Start's rect (100, H - 180, 242, 64) reaches over the ZOOM button: its pill starts right of it.
  c.startstyle = MakeButtonStyle("mission.start", 242, 64, "START", ButtonTone::Primary,
                                 {layout::kStartPillLeft - 100, 0, 242 - (layout::kStartPillLeft - 100), 64});
  c.pausebtn = MakeIconButtonStyle("mission.pause", 96, Icon::Pause);
  // Escape and the pad's Start pause; the focus keeps off the HUD while playing.
  c.pausebtn.focusable = false;
  c.resumestyle = MakeButtonStyle("mission.resume", 200, 64, "RESUME");
  c.resumestyle.backAction = true;  // Escape or B on the pause screen plays on
  c.settingsstyle = MakeButtonStyle("mission.settings", 200, 64, "SETTINGS", ButtonTone::Secondary);
  c.retrystyle = MakeButtonStyle("mission.retry", 200, 64, "RETRY", ButtonTone::Secondary);
  c.homestyle = MakeButtonStyle("mission.home", 200, 64, "HOME", ButtonTone::Secondary);
  c.nextstyle = MakeButtonStyle("mission.next", 200, 64, "NEXT");
  // Upgrade's rect (W/2 + 190, H/2 - 20, 300, 150) starts inside the board's
  // column: the pill starts past the board's edge, a row and a half high.
  c.upgradebtn = MakeButtonStyle(
      "mission.upgrade", 300, 150, "UPGRADE", ButtonTone::Primary,
      {layout::kUpgradePillLeft - (1024 / 2.0f + 190), 27, 300 - (layout::kUpgradePillLeft - (1024 / 2.0f + 190)), 96});
  c.replaystyle = MakeButtonStyle("mission.replay", 200, 64, "REPLAY", ButtonTone::Secondary);
  c.skipstyle = MakeButtonStyle("mission.skipreplay", 200, 64, "SKIP", ButtonTone::Secondary);
  c.replaycaption = MakeTextStyle("mission.replaycaption", look.bodySize, look.gold, TextAnchor::MiddleLeft, true);
}

platform::GameObject* BuildMissionRig() {
  platform::GameObject* rig = platform::GameObject::Create("MissionController");
  rig->AddComponent<platform::AudioSource>();

  // The ticking object: a looping tick that sounds while it is active.
  platform::GameObject* tick = platform::GameObject::Create("timeraudio", rig->transform());
  auto* tickSource = tick->AddComponent<platform::AudioSource>();
  tickSource->clip = ContentCache::Get().GetAudioClip("ClockTick");
  tickSource->loop = true;
  tickSource->playOnAwake = true;
  tick->SetActive(false);

  auto* controller = rig->AddComponent<GUI_Controller>();
  DressMissionController(*controller);
  controller->btnaudio = ContentCache::Get().GetAudioClip("ButtonClick");
  controller->completesound = ContentCache::Get().GetAudioClip("MissionComplete");
  controller->failedsound = ContentCache::Get().GetAudioClip("MissionFailed");
  controller->timeraudio = tick;
  // The settings screen over the pause screen: after the controller, so it is drawn over it.
  auto* settings = rig->AddComponent<SettingsScreen>();
  settings->place = SettingsScreen::Place::OverPause;
  DressSettingsScreen(*settings);

  rig->AddComponent<DragonCounter>();
  rig->AddComponent<PlayerHealth>();
  rig->AddComponent<Coins>();
  rig->AddComponent<GUI_Score>();
  return rig;
}

}  // namespace game
