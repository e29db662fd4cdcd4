#include "menus/campaign_map_screen.h"

#include <string>

#include "menus/campaign_levels.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/services/services.h"
#include "platform/store/prefs.h"
#include "progress/progress_keys.h"
#include "progress/progress_rules.h"
#include "progress/wallet.h"

namespace game {

using platform::GUI;
using platform::Prefs;
using platform::Rect;

namespace {
void ShowLoading() {
  platform::ActivityIndicator::Show();
  platform::ActivityIndicator::Start();
}
}  // namespace

void SelectLevelScript::Awake() {
  // The map is a road into the levels of its own: a fresh store that comes
  // here first, past the shop and the animal showcase, must still hunt with
  // the first rifle rather than with none.
  progress::DefaultGun();
  completedlevels = Prefs::GetInt(keys::LastLevel);
  leveldes = buypopup = coinbox = false;
  levelchoose = 0;
}

Rect SelectLevelScript::LevelRect(int level) const {
  const float W = originalWidth, H = originalHeight;
  // x from the left edge (absolute) or from the middle (relative), then y from the middle.
  struct Spot {
    bool fromMiddle;
    float x, y;
  };
  // Level 15 stands 12 units in from where it once stood, across the map's frame.
  static const Spot spots[25] = {
      {false, 20, -200},  {false, 100, -120}, {false, 80, -20},   {true, -350, -200}, {false, 180, -20},
      {true, -240, -110}, {true, 50, -195},   {true, 70, -70},    {true, 140, -130},  {true, 175, -230},
      {true, 250, -120},  {true, 300, -250},  {true, 340, -100},  {true, 410, -210},  {true, 423, -90},
      {true, -275, -280}, {true, -180, -320}, {true, -100, -300}, {true, -200, -200}, {true, -130, -200},
      {true, -270, 45},   {true, -300, 140},  {true, -220, 110},  {true, -150, 140},  {true, -190, 230},
  };
  const Spot& s = spots[level - 1];
  const bool small = level >= 21;
  return {s.fromMiddle ? W / 2 + s.x : s.x, H / 2 + s.y, small ? 67.0f : 72.0f, small ? 93.0f : 98.0f};
}

const std::vector<TrailLeg>& SelectLevelScript::Trail() {
  if (trail_.empty()) {
    std::vector<Rect> nodes;
    for (int k = 1; k <= kCampaignLevelCount; ++k) nodes.push_back(LevelRect(k));
    trail_ = CampaignTrail(nodes, {14, 14, originalWidth - 28, originalHeight - 28}, kTrailSpacing);
  }
  return trail_;
}

int SelectLevelScript::CurrentMapLastLevel() const {
  if (completedlevels <= 6) return 6;
  if (completedlevels <= 16) return 16;
  if (completedlevels <= 21) return 21;
  return kCampaignLevelCount;
}

const platform::TexturePtr& SelectLevelScript::CurrentMap() const {
  if (completedlevels <= 6) return map1;
  if (completedlevels <= 16) return map2;
  if (completedlevels <= 21) return map3;
  return map4;
}

void SelectLevelScript::OnGUI() {
  const float W = originalWidth, H = originalHeight;
  scale = {platform::CanvasScale(W, H), platform::CanvasScale(W, H), 1};
  const platform::Matrix4x4 saved = GUI::matrix;
  GUI::matrix = platform::CanvasMatrix(W, H);

  platform::DrawCanvasBackdrop(W, H, CurrentMap());
  DrawCash();
  if (!leveldes && !buypopup) DrawMap();
  if (coinbox) {
    DrawCashBox();
  } else if (leveldes) {
    DrawDescription(levelchoose);
  } else if (buypopup) {
    DrawSuccessPopup();
  }
  GUI::matrix = saved;
}

void SelectLevelScript::DrawCash() {
  const float W = originalWidth, H = originalHeight;
  auto edge = platform::AtEdge({W - 210, 25, 158, 36}, W, H);
  // The cash on its plaque, its coin at the left (the figure keeps its place).
  if (cashplaque) GUI::DrawTexture({W - 262, 14, 250, 58}, cashplaque);
  if (coinbadge) GUI::DrawTexture({W - 256, 19, 48, 48}, coinbadge);
  GUI::Label({W - 210, 25, 158, 36}, std::to_string(wallet::Cash()), coinstyle);
}

void SelectLevelScript::DrawMap() {
  const float W = originalWidth;
  coinbox = false;
  // Centred on the canvas: the rect reaches as far right of the middle as left.
  GUI::Label({W / 2 - 200, 5, 400, 80}, "Select Level", headlinestyle);
  DrawTrail();
  for (int k = 1; k <= kCampaignLevelCount; ++k) {
    if (!IsShown(k)) {
      if (k <= CurrentMapLastLevel()) DrawLockedLevel(k);
      continue;
    }
    if (GUI::Button(LevelRect(k), "", levelstyle[static_cast<std::size_t>(k - 1)])) {
      levelchoose = k;
      leveldes = true;
    }
  }
  if (auto edge = platform::AtEdge({5, 5, 91, 78}, W, originalHeight); GUI::Button({5, 5, 91, 78}, "", menustyle))
    GoToMenu();
}

void SelectLevelScript::DrawTrail() {
  if (!trailDot || !trailDotAhead) return;
  const int last = CurrentMapLastLevel();
  for (const TrailLeg& leg : Trail()) {
    if (leg.toLevel > last) break;
    const bool walked = IsShown(leg.toLevel);
    const float size = walked ? kTrailDotSize : kTrailDotSize * 0.8f;
    for (const platform::Vector2& at : leg.dots)
      GUI::DrawTexture({at.x - size / 2, at.y - size / 2, size, size}, walked ? trailDot : trailDotAhead);
  }
}

void SelectLevelScript::DrawLockedLevel(int k) {
  if (!lockedlevel) return;
  // The stops lie close together: the number, the padlock and the price all
  // stay on the level's own marker.
  const Rect r = LevelRect(k);
  GUI::DrawTexture(r, lockedlevel);
  GUI::Label({r.x, r.y + 4, r.width, r.height * 0.5f}, std::to_string(k), lockedlevelstyle);
  if (padlock) GUI::DrawTexture({r.x + r.width / 2 - 13, r.y + r.height * 0.5f, 26, 26}, padlock);
  if (const CampaignLevel* level = FindCampaignLevel(k))
    GUI::Label({r.x + 2, r.y + r.height * 0.5f + 22, r.width - 4, 20}, std::to_string(level->price), pricestyle);
}

void SelectLevelScript::GoToMenu() {
  if (leaving_) return;
  leaving_ = true;
  if (progress::EffectsOn()) {
    StartCoroutine(waitformenusound());
    return;
  }
  ShowLoading();
  platform::SceneManager::LoadScene("Newmenu");
}

void SelectLevelScript::DrawDescription(int k) {
  const float W = originalWidth, H = originalHeight;
  platform::DrawCanvasBackdrop(W, H, lvldestex);
  // The cash stays in sight while the player weighs an unlock.
  DrawCash();
  // On the title band of the briefing's card.
  GUI::Label({62, H / 2 - 164, 576, 68}, "Level " + std::to_string(k), headlinestyle);
  if (auto edge = platform::AtEdge({5, 5, 91, 78}, W, H); GUI::Button({5, 5, 91, 78}, "", menustyle)) {
    leveldes = false;
    return;
  }
  const CampaignLevel* level = FindCampaignLevel(k);
  if (!level) return;
  GUI::Label({80, H / 2 - 80, 600, 100}, level->shown, Labelstyle);
  const float noteWidth = (k >= 3 && k <= 18) ? 600.0f : 740.0f;
  GUI::Label({80, H / 2 - 40, noteWidth, 100}, "Complete in time to get more reward.", Labelstyle);
  GUI::Label({80, H / 2, 600, 100}, "Reward : " + std::to_string(level->reward) + ".", Labelstyle);
  GUI::Label({W - 135, H / 2 - 170, 130, 20}, std::to_string(level->count), rewardstyle);
  GUI::Label({W - 135, H / 2 - 137, 130, 20}, "$ " + std::to_string(level->reward), rewardstyle);
  GUI::Label({W - 135, H / 2 - 102, 130, 20}, "00 : " + std::to_string(level->time), rewardstyle);
  GUI::Label({W - 320, H / 2 - 12, 290, 40}, CampaignGround(*level), Labelstyle);
  const Rect action{W - 260, H - 150, 220, 70};
  const bool open = k == 1 || Prefs::GetInt(keys::CampaignUnlockKey(k)) == 1;
  if (open) {
    if (GUI::Button(action, "", playstyle)) Play(k);
  } else {
    const bool bought = GUI::Button(action, " " + std::to_string(level->price), buytyle);
    // The price is what unlocks it: a padlock at the button's left says so.
    if (unlockicon) GUI::DrawTexture({action.x + 24, action.y + 22, 26, 26}, unlockicon);
    if (bought && Unlock(k)) DrawSuccessPopup();
  }
}

void SelectLevelScript::DrawSuccessPopup() {
  const float W = originalWidth, H = originalHeight;
  leveldes = false;
  GUI::DrawTexture({W / 2 - 225, H / 2 - 150, 450, 300}, warningpopup);
  GUI::DrawTexture({W / 2 - 160, H / 2 - 140, 300, 40}, success);
  GUI::Label({W / 2 - 175, H / 2 - 70, 300, 100}, "Level unlocked successfully.", warningstyle);
  GUI::Label({W / 2 - 175, H / 2 - 30, 300, 100}, "Play previous Levels to ", warningstyle);
  GUI::Label({W / 2 - 175, H / 2 - 10, 300, 100}, "earn more cash.", warningstyle);
  // One wait per unlock: a wait started on every pass would keep reopening the
  // description for two seconds after the player had gone back to the map.
  if (!successPending_) {
    successPending_ = true;
    StartCoroutine(waitforsuccess());
  }
}

void SelectLevelScript::DrawCashBox() {
  const float W = originalWidth, H = originalHeight;
  GUI::DrawTexture({W / 2 - 464.5f, H / 2 - 230, 929, 460}, inappbox);
  GUI::Label({145, H / 2 - 90, 300, 100}, "You have insufficent cash.", inappstyle);
  if (GUI::Button({W - 110, H / 2 - 253, 74, 78}, "", closestyle)) {
    leveldes = false;
    coinbox = false;
  }
}

void SelectLevelScript::Play(int k) {
  const CampaignLevel* level = FindCampaignLevel(k);
  if (!level || leaving_) return;
  leaving_ = true;
  ShowLoading();
  BeginCampaignMission(*level);
  platform::SceneManager::LoadScene(level->scene);
}

bool SelectLevelScript::Unlock(int k) {
  const CampaignLevel* level = FindCampaignLevel(k);
  if (!level) return false;
  coin = wallet::Cash();
  // The cash must exceed the price: cash equal to it is not enough.
  if (coin < level->price + 1) {
    coinbox = true;
    return false;
  }
  if (auto left = wallet::Spend(level->price, {{keys::CampaignUnlockKey(k), 1}})) coin = *left;
  buypopup = true;
  leveldes = false;
  return true;
}

platform::Routine SelectLevelScript::waitformenusound() {
  if (auto* source = GetComponent<platform::AudioSource>(); source && btnaudio) source->PlayOneShot(btnaudio);
  co_await platform::Wait(kMenuWait);
  ShowLoading();
  platform::SceneManager::LoadScene("Newmenu");
}

platform::Routine SelectLevelScript::waitforsuccess() {
  co_await platform::Wait(kSuccessWait);
  leveldes = true;
  buypopup = false;
  successPending_ = false;
}

}  // namespace game
