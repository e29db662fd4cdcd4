// "CampaignMap": the campaign's 25 levels as numbered markers along a dotted
// trail over a painted country. The map grows with the campaign: its first picture shows
// the trail through the first six levels, the later ones carry it on into the
// hills, the woods and the snowfields. A marker opens the level's description
// on a dark board, with its goal, reward, count and time, and Play or Unlock.
#include <string>
#include <vector>

#include "menus/campaign_map_screen.h"
#include "platform/audio/audio.h"
#include "scenes/build_list.h"
#include "content/content_cache.h"
#include "content/ui/menu_art.h"
#include "content/ui/painter.h"
#include "content/ui/ui_art.h"
#include "content/ui/ui_look.h"
#include "scenes/game_setup.h"
#include "scenes/menu_kit.h"

namespace game {

using namespace platform;

namespace {

// The maps are painted at half the canvas and drawn stretched over it.
constexpr int kMapW = 512, kMapH = 384;

// The markers of levels 1 .. last, in map pixels.
std::vector<Vector2> TrailStops(const SelectLevelScript& map, int last) {
  std::vector<Vector2> stops;
  for (int k = 1; k <= last; ++k) {
    const Rect r = map.LevelRect(k);
    stops.push_back(
        {(r.x + r.width / 2) * kMapW / map.originalWidth, (r.y + r.height / 2) * kMapH / map.originalHeight});
  }
  return stops;
}

// The screen's trail up to level `last`, in map pixels: the worn ground under it.
std::vector<Vector2> TrailPath(SelectLevelScript& map, int last) {
  std::vector<Vector2> path;
  for (const TrailLeg& leg : map.Trail()) {
    if (leg.toLevel > last) break;
    for (const Vector2& at : leg.path)
      path.push_back({at.x * kMapW / map.originalWidth, at.y * kMapH / map.originalHeight});
  }
  return path;
}

// The level's briefing, in the look of the mission's own panels: a board
// over the whole canvas with, on it, a card for the level's name and its
// lines (where the screen writes them, from y = H/2 - 80), and a card at the
// right for the three figures with their captions beside them (at canvas y
// H/2 - 170, - 137, - 102, 20 high), and one under it for the hunting ground.
TexturePtr DescriptionBoard() {
  const UiLook& l = Look();
  constexpr float W = 1024, H = 768;
  Painter p(static_cast<int>(W), static_cast<int>(H));
  const Rect board{8, 8, W - 16, H - 16};
  p.FillRoundedRect(board, l.cornerRadius, Paint::Vertical(board, {0.10f, 0.14f, 0.12f, 1}, {0.05f, 0.07f, 0.06f, 1}));
  p.StrokeRoundedRect(board, l.cornerRadius, 2, Paint::Solid(l.panelEdge));
  auto card = [&](const Rect& r) {
    p.DropShadow(r, l.cornerRadius * 0.7f, 10, {0, 5}, l.shadow);
    p.FillRoundedRect(r, l.cornerRadius * 0.7f, Paint::Vertical(r, l.panelTop, l.panelBottom));
    p.StrokeRoundedRect(r, l.cornerRadius * 0.7f, l.edgeWidth, Paint::Solid(l.panelEdge));
  };
  // The name and the lines: the title band the name is written on, a rule under it.
  const Rect lines{48, H / 2 - 196, 604, 330};
  card(lines);
  const Rect band{lines.x + 14, H / 2 - 164, lines.width - 28, 68};
  p.FillRoundedRect(band, band.height * 0.5f,
                    Paint::Vertical(band, Color(0.2f, 0.27f, 0.22f, 1), Color(0.1f, 0.14f, 0.12f, 1)));
  p.StrokeRoundedRect(band, band.height * 0.5f, 2, Paint::Solid(l.panelEdge));
  p.Line({lines.x + 28, H / 2 - 84}, {lines.x + lines.width - 28, H / 2 - 84}, 1, Paint::Solid({1, 1, 1, 0.14f}));
  // Where the level is hunted, on a card under the figures (the screen writes
  // the place at y H/2 + 2).
  const Rect ground{W - 344, H / 2 - 52, 328, 96};
  card(ground);
  p.Text("HUNTING GROUND", {ground.x + 24, ground.y + 10, 280, 28}, l.FontSize(l.smallSize), true,
         Paint::Solid(l.textDim), TextAnchor::MiddleLeft);
  // The figures, each on a row of its own with its caption.
  const Rect figures{W - 344, H / 2 - 196, 328, 128};
  card(figures);
  const char* captions[] = {"TARGET", "REWARD", "TIME"};
  const float ys[] = {H / 2 - 170, H / 2 - 137, H / 2 - 102};
  for (int i = 0; i < 3; ++i) {
    p.Text(captions[i], {figures.x + 24, ys[i] - 4, 150, 28}, l.FontSize(l.smallSize), true, Paint::Solid(l.textDim),
           TextAnchor::MiddleLeft);
    if (i < 2)
      p.Line({figures.x + 20, ys[i] + 24}, {figures.x + figures.width - 20, ys[i] + 24}, 1,
             Paint::Solid({1, 1, 1, 0.10f}));
  }
  return p.Finish("campaign.description");
}

void BuildCampaignMap(Scene&) {
  const UiLook& l = Look();
  MakeFlatCamera({0.07f, 0.10f, 0.09f, 1});
  GameObject* go = GameObject::Create("CampaignMap");
  go->AddComponent<AudioSource>();
  auto* map = go->AddComponent<SelectLevelScript>();

  // Each stage's picture shows the trail as far as the levels it is used for.
  const int lasts[4] = {6, 16, 21, 25};
  const char* names[4] = {"campaign.map1", "campaign.map2", "campaign.map3", "campaign.map4"};
  const MapTheme themes[4] = {MapTheme::Meadow, MapTheme::Hills, MapTheme::Forest, MapTheme::Peaks};
  TexturePtr* maps[4] = {&map->map1, &map->map2, &map->map3, &map->map4};
  for (int i = 0; i < 4; ++i)
    *maps[i] = MakeLevelMap(names[i], themes[i], kMapW, kMapH, TrailStops(*map, lasts[i]), TrailPath(*map, lasts[i]));
  map->trailDot = MakeTrailDot("campaign.trail", 32, Color(0.96f, 0.88f, 0.62f, 1));
  map->trailDotAhead = MakeTrailDot("campaign.trailahead", 32, Color(0.72f, 0.7f, 0.64f, 0.85f));
  map->lvldestex = DescriptionBoard();
  map->warningpopup = MakePanel("campaign.popup", 450, 300);
  map->success = MakeTitle("campaign.success", "UNLOCKED", 300, 40);
  map->inappbox = MakePanel("campaign.cashbox", 930, 460);
  for (int k = 1; k <= 25; ++k) {
    const bool small = k >= 21;
    map->levelstyle[static_cast<std::size_t>(k - 1)] =
        MakeButtonStyle("CampaignLevel" + std::to_string(k), small ? 67 : 72, small ? 93 : 98, std::to_string(k));
  }
  // A level still to be reached: the level button's body in the locked grey, its number dim.
  map->lockedlevelstyle = MakeTextStyle("CampaignLevelLocked", l.bodySize + 6, l.text, TextAnchor::MiddleCenter, true);
  map->lockedlevel = MakeButtonPicture("campaign.lockedlevel", 72, 98, "", ButtonTone::Locked);
  map->padlock = MakeIconPicture("campaign.padlock", Icon::Lock, 26, l.gold);
  map->unlockicon = MakeIconPicture("campaign.unlockicon", Icon::Lock, 26, l.text);
  map->pricestyle = MakeTextStyle("CampaignPrice", l.smallSize - 2, l.gold, TextAnchor::MiddleCenter, true);
  map->cashplaque = MakeCashPlaque("campaign.cashplaque", 250, 58);
  map->coinbadge = MakeCoinBadge("campaign.coin", 48, 48);
  map->headlinestyle = MakeTextStyle("Headline", l.titleSize * 0.8f, l.text, TextAnchor::MiddleCenter, true);
  map->coinstyle = MakeTextStyle("Cash", l.bodySize + 6, l.gold, TextAnchor::MiddleLeft, true);
  map->Labelstyle = MakeTextStyle("Description", l.bodySize + 2, l.text, TextAnchor::MiddleLeft);
  map->rewardstyle = MakeTextStyle("Figure", l.bodySize, l.gold, TextAnchor::MiddleRight, true);
  map->rewardstyle.padding.right = 24;  // off the figures' card edge
  map->warningstyle = MakeTextStyle("PopupLine", l.bodySize, l.text, TextAnchor::MiddleCenter);
  map->inappstyle = MakeTextStyle("CashLine", l.bodySize + 4, l.text, TextAnchor::MiddleLeft, true);
  map->menustyle = MakeIconButtonStyle("Back", 78, Icon::Back);
  map->menustyle.backAction = true;
  map->playstyle = MakeButtonStyle("Play", 220, 70, "PLAY");
  map->buytyle = MakeButtonStyle("Unlock", 220, 70, "");
  map->closestyle = MakeIconButtonStyle("Close", 78, Icon::Close, ButtonTone::Danger);
  map->closestyle.backAction = true;  // drawn over Back while a level's panel is up, so it goes first
  map->btnaudio = ContentCache::Get().GetAudioClip("ButtonClick");
  MakeMenuMusic();
}

}  // namespace

void RegisterCampaignMapScene() { RegisterScene("CampaignMap", BuildCampaignMap); }

}  // namespace game
