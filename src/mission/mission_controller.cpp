#include "mission/mission_controller.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "mission/cash_mirror.h"
#include "mission/kill_counter.h"
#include "mission/hunt_flags.h"
#include "mission/hunt_record.h"
#include "mission/mission_rules.h"
#include "mission/player_health.h"
#include "mission/replay_desk.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/shared_state.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "platform/store/prefs.h"
#include "progress/campaign_progress.h"
#include "progress/control_bindings.h"
#include "progress/progress_keys.h"
#include "progress/progress_rules.h"
#include "progress/wallet.h"

namespace game {

using platform::GUI;
using platform::GUIStyle;
using platform::Prefs;
using platform::Rect;
using platform::TextAnchor;
using platform::Time;

namespace {
int WholeSecondsOfGameTime() { return static_cast<int>(std::floor(Time::time)); }
}  // namespace

void GUI_Controller::Awake() {
  hidestart = false;
  headbonus = otherbonus = bonus = total = 0;
  failureKills = 0;
  failureReason.clear();
  DragonCounter::counting = true;
  upgradeshow = true;
  start = true;
  Time::timeScale = 1;
  timerstop = false;
  gameover = false;
  pause = false;
  resume = true;
  missionfailed = false;
  missionsuccess = false;
  adstatus = true;
  audio_ = GetComponent<platform::AudioSource>();
  processed_ = Result::None;
  hintResetPending_ = false;
  HuntRecord::StartMission();
  settingsOpen = false;
  wasFocused_ = platform::Application::isFocused();
}

bool GUI_Controller::Running() const { return !start && resume && !pause && !missionfailed && !missionsuccess; }

void GUI_Controller::Pause() {
  if (!Running()) return;
  gameover = true;
  Time::timeScale = 0;
  resume = false;
  pause = true;
}

void GUI_Controller::Resume() {
  if (!pause) return;
  gameover = false;
  Time::timeScale = 1;
  resume = true;
  pause = false;
  settingsOpen = false;
}

void GUI_Controller::RaiseSuccess() {
  if (!adstatus) return;
  missionsuccess = true;
  missionfailed = false;
}

void GUI_Controller::RaiseFailure(bool clearSuccess) {
  if (!adstatus) return;
  if (clearSuccess) missionsuccess = false;
  missionfailed = true;
}

GUI_Controller* GUI_Controller::InScene() {
  platform::GameObject* holder = platform::Engine::Instance().scene().FindObject(
      [](platform::GameObject& go) { return go.GetComponent<GUI_Controller>() != nullptr; });
  return holder ? holder->GetComponent<GUI_Controller>() : nullptr;
}

void GUI_Controller::Start() { earn = 0; }

void GUI_Controller::Update() {
  using platform::GamepadButton;
  using platform::Input;
  // 0. A desktop player pauses with Escape or the pad's Start (or what the
  // player bound to Pause), and a mission never runs on behind another window. Start again resumes (Escape on the
  // pause screen is its Resume button's, as every screen's way back).
  const bool focused = platform::Application::isFocused();
  const bool focusLost = wasFocused_ && !focused;
  wasFocused_ = focused;
  // The pad pulled out mid-hunt pauses it too, as losing the window does.
  const bool padThere = Input::gamepadConnected();
  const bool padLost = padWasThere_ && !padThere;
  padWasThere_ = padThere;
  const ControlBinding pauseBinding = bindings::Read()[ControlAction::Pause];
  const bool pauseDown = bindings::WentDown(pauseBinding);
  const bool padPauseDown = pauseBinding.pad >= 0 && pauseBinding.pad < platform::kGamepadButtonCount &&
                            Input::GetGamepadButtonDown(static_cast<GamepadButton>(pauseBinding.pad));
  if (Running() && (focusLost || padLost || pauseDown)) {
    Pause();
  } else if (pause && padPauseDown && !settingsOpen) {
    Resume();
  }
  // 1. While the start panel is up (or the first hunt's tips wait for the
  // player) the clock holds, its start point following game time.
  if (start || clockHeld) {
    a = WholeSecondsOfGameTime();
    return;
  }
  // 2. The clock counts down unless play is halted or the target is met.
  if (!gameover && !timerstop) timeCount = rules::SecondsLeft(time_Limit, WholeSecondsOfGameTime(), a);
  // 3. Out of time (tested even while the clock is frozen).
  if (timeCount <= 0) RaiseFailure(false);
  // 4. The ticking object, in the last seconds of a running mission.
  if (progress::EffectsOn()) {
    if (auto* tick = timeraudio.get()) tick->SetActive(!(pause || gameover) && rules::TickingShown(timeCount));
  }
}

void GUI_Controller::overmethod() {
  start = false;
  gameover = false;
  // The clock started this frame: show the full limit on the first HUD pass
  // instead of the 0 left over from before the mission began.
  timeCount = rules::SecondsLeft(time_Limit, WholeSecondsOfGameTime(), a);
}

void GUI_Controller::waittoshow() {
  HuntFlags::firecount = 0;
  hintResetPending_ = false;
}

void GUI_Controller::earnings(int money) { wallet::RaiseTo(money); }

void GUI_Controller::CheckLevel() {
  if (level > savedlevel) Prefs::SetInt(keys::LastLevel, level);
}

void GUI_Controller::PlayEffect(const platform::AudioClipPtr& clip) {
  if (!clip || !progress::EffectsOn()) return;
  if (auto* source = audio_.get()) source->PlayOneShot(clip);
}

bool GUI_Controller::ClickButton(const Rect& rect, const platform::GUIStyle& style) {
  if (!GUI::Button(rect, "", style)) return false;
  PlayEffect(btnaudio);
  return true;
}

void GUI_Controller::LoadWithIndicator(int buildIndex) {
  platform::ActivityIndicator::Show();
  platform::ActivityIndicator::Start();
  platform::SceneManager::LoadScene(buildIndex);
}

void GUI_Controller::LoadWithIndicator(const char* sceneName) {
  platform::ActivityIndicator::Show();
  platform::ActivityIndicator::Start();
  platform::SceneManager::LoadScene(sceneName);
}

// The GUI pass, in the order the screens stack: start panel, HUD, then the
// pause and result screens over it. Every branch is tested in the same pass.
void GUI_Controller::OnGUI() {
  platform::Matrix4x4 saved = GUI::matrix;
  scale = {platform::CanvasScale(originalWidth, originalHeight), platform::CanvasScale(originalWidth, originalHeight),
           1};
  GUI::matrix = platform::CanvasMatrix(originalWidth, originalHeight);

  // Behind the start panel and a result board the world is a backdrop, still
  // as behind the pause screen (turning the view still redraws it); a replay is
  // the world itself.
  platform::RenderSettings::worldIsBackdrop =
      !ReplayDesk::playing && ((start && !hidestart) || missionsuccess || missionfailed);
  // A replay holds the whole screen; the mission's screens come back as they were.
  if (ReplayDesk::playing) {
    DrawReplayCaption();
    GUI::matrix = saved;
    return;
  }
  if (start && !hidestart) DrawStartPanel();
  if (!start) {
    DrawHud();
    if (resume && !missionfailed && !missionsuccess) {
      if (platform::AnchoredCanvas edge(originalWidth, originalHeight, platform::kAnchorTopRight);
          ClickButton(platform::UiScaledRect({originalWidth - 120, 100, 108, 96}, {originalWidth, 0}), pausebtn))
        Pause();
      if (HuntFlags::firecount > 1 && upgradeshow) {
        platform::AnchoredCanvas edge(originalWidth, originalHeight, platform::kAnchorLeft);
        GUI::DrawTexture({10, originalHeight / 2 - 70, 280, 140}, upgradeweapongtexture);
        // One reset per showing: a pile of them, one per pass, would go on
        // wiping the misses made for two seconds after the hint has gone.
        if (!hintResetPending_) {
          hintResetPending_ = true;
          Invoke(&GUI_Controller::waittoshow, 2);
        }
      }
    }
    // The settings screen takes the pause screen's place while it is up.
    if (pause && !settingsOpen) DrawPauseScreen();
    // A processed result holds, whatever was written to the flags since.
    if (processed_ != Result::None) {
      missionsuccess = processed_ == Result::Success;
      missionfailed = processed_ == Result::Failure;
    }
    // Success is tested first and clears the failure flag, so it wins a tie.
    if (missionsuccess) {
      gameover = true;
      missionfailed = false;
      if (adstatus) ProcessSuccess();
      if (processed_ == Result::None) resultShownAt_ = platform::Time::unscaledTime;
      processed_ = Result::Success;
      DrawSuccessScreen();
    }
    if (missionfailed) {
      gameover = true;
      if (adstatus) ProcessFailure();
      if (processed_ == Result::None) resultShownAt_ = platform::Time::unscaledTime;
      processed_ = Result::Failure;
      DrawFailureScreen();
    }
  }
  GUI::matrix = saved;
}

void GUI_Controller::DrawStartPanel() {
  const float H = originalHeight;
  // The panel keeps to the left edge, where the ZOOM button its clear corner leaves room for sits.
  platform::AnchoredCanvas edge(originalWidth, H, platform::kAnchorLeft);
  GUI::DrawTexture({0, H / 2 - 275, 500, 550}, Startbg);
  GUI::Label({15, H / 2 - 120, 600, 80}, hint, textstyle);
  GUI::Label({15, H / 2 - 30, 600, 80}, "Upgrade your weapon for better\nperformance.", textstyle);
  // No click here: the panel just goes.
  if (GUI::Button(kStartButton, "", startstyle)) {
    Invoke(&GUI_Controller::overmethod, 0.5);
    hidestart = true;
  }
}

void GUI_Controller::DrawHud() {
  const float W = originalWidth;
  // The clock and health panel keeps to the top-left corner, the kills to the
  // top-right; the player's UI scale grows each from the corner it keeps to.
  std::optional<platform::AnchoredCanvas> edge;
  edge.emplace(W, originalHeight, platform::kAnchorTopLeft);
  GUI::matrix = platform::UiScaledAbout(GUI::matrix, {0, 0});
  GUI::DrawTexture(kClockPanel, counterbg);
  GUI::Label({130, 115, 60, 60}, std::to_string(timeCount), Timerstyle);
  // As wide as the panel leaves it, so "100 / 100" stays on one line on it.
  GUI::Label({90, 195, 150, 60}, platform::FormatFloat(std::max(0.0f, PlayerHealth::playerhealth)) + " / 100",
             Timerstyle);
  edge.reset();
  edge.emplace(W, originalHeight, platform::kAnchorTopRight);
  GUI::matrix = platform::UiScaledAbout(GUI::matrix, {W, 0});
  GUI::DrawTexture({W / 2 + 170, 100, 236, 96}, healthbg);
  const int kills =
      rules::KillsShown(DragonCounter::headshoots, DragonCounter::bodyshoots, DragonCounter::killedanimals);
  // The three keep their places, but each figure is set the same few pixels
  // off the "/" so that "0/2" and "12/15" read as one figure: laid from their
  // left edges, the "/" sat by the kills and far from the target.
  const Rect killsAt{W / 2 + 280, 120, 50, 60}, slashAt{W / 2 + 310, 120, 20, 60}, targetAt{W / 2 + 340, 120, 50, 60};
  const float slashMiddle = slashAt.x + slashAt.width / 2, offSlash = 10;  // half the glyph and the gap
  GUIStyle killsStyle = countstyle, slashStyle = countstyle, targetStyle = countstyle;
  killsStyle.alignment = TextAnchor::MiddleRight;
  killsStyle.padding.right += killsAt.x + killsAt.width - (slashMiddle - offSlash);
  slashStyle.alignment = TextAnchor::MiddleCenter;
  targetStyle.padding.left += slashMiddle + offSlash - targetAt.x;
  GUI::Label(killsAt, std::to_string(kills), killsStyle);
  GUI::Label(slashAt, "/", slashStyle);
  GUI::Label(targetAt, std::to_string(DragonCounter::totalanimals), targetStyle);
}

void GUI_Controller::DrawPauseScreen() {
  const float W = originalWidth, H = originalHeight;
  GUI::DrawTexture(platform::ScreenRectOnCanvas(GUI::matrix), pausedTexture);
  GUI::DrawTexture({W / 2 - 239, 260, 478, 84}, tovrin);
  if (ClickButton({40, H - 270, 200, 64}, resumestyle)) {
    platform::Debug::Log("pause", "resumed from the pause screen");
    Resume();
  }
  if (ClickButton({W / 2 - 100, H - 270, 200, 64}, retrystyle))
    LoadWithIndicator(platform::SceneManager::GetActiveScene().buildIndex);
  if (ClickButton({W - 240, H - 270, 200, 64}, homestyle)) {
    HuntFlags::gamestart = false;
    LoadWithIndicator("Newmenu");
  }
  if (ClickButton({W / 2 - 100, H - 180, 200, 64}, settingsstyle)) settingsOpen = true;
}

void GUI_Controller::ProcessSuccess() {
  // Cash, the level or campaign map opened and the win counted are one save:
  // killed at any write, a win is there whole or not at all.
  platform::SaveTogether result;
  DragonCounter::counting = false;  // the board is paid from the counts as they stand now
  PlayEffect(completesound);
  rules::Reward r = rules::SuccessReward(DragonCounter::headshoots, DragonCounter::bodyshoots,
                                         DragonCounter::killedanimals, timeCount);
  headbonus = r.headbonus;
  bonus = r.bonus;
  otherbonus = r.otherbonus;
  total = r.total;
  // A campaign level pays the reward its map announced, moves the map on, and
  // leaves the tracks' completion keys alone; a track level pays no reward.
  const int campaignLevel = progress::campaignLevelInPlay;
  campaignReward = campaignLevel > 0 ? std::max(0, Reward) : 0;
  total = wallet::Sum(total, campaignReward);
  earn = wallet::Sum(Coins::earning, total);
  earnings(earn);
  platform::SceneInfo scene = platform::SceneManager::GetActiveScene();
  level = scene.buildIndex + 1;
  if (campaignLevel > 0) {
    progress::RaiseCampaignProgress(campaignLevel);
  } else {
    for (const auto& raise : rules::CompletionRaises(scene.name, [](const std::string& k) { return Prefs::GetInt(k); }))
      Prefs::SetInt(raise.completionKey, raise.value);
  }
  HuntRecord::NoteResult(true);
  adstatus = false;
}

void GUI_Controller::ProcessFailure() {
  platform::SaveTogether result;
  DragonCounter::counting = false;  // the board is paid from the counts as they stand now
  failureKills = rules::KillsShown(DragonCounter::headshoots, DragonCounter::bodyshoots, DragonCounter::killedanimals);
  failureReason = rules::FailureReason(PlayerHealth::playerhealth, timeCount);
  rules::Reward r = rules::FailureReward(failureKills, timeCount);
  bonus = r.bonus;
  total = r.total;
  earn = wallet::Sum(Coins::earning, total);
  earnings(earn);
  PlayEffect(failedsound);
  HuntRecord::NoteResult(false);
  adstatus = false;
}

void GUI_Controller::DrawSuccessScreen() {
  const float W = originalWidth, H = originalHeight;
  const bool campaign = progress::campaignLevelInPlay > 0;
  DrawResultVeil();
  GUI::DrawTexture({0, 0, W, H}, campaign && campaignbackdrop ? campaignbackdrop : gameoverTexture);
  GUI::Label({W / 2 + 60, H / 2 - 45, 130, 20}, std::to_string(headbonus), rewardstyle);
  GUI::Label({W / 2 + 60, H / 2 + 10, 130, 20}, std::to_string(otherbonus), rewardstyle);
  GUI::Label({W / 2 + 60, H / 2 + 65, 130, 20}, std::to_string(bonus), rewardstyle);
  // A campaign level's reward has a row of its own, so the rows below move down one.
  const float shift = campaign ? 55.0f : 0.0f;
  if (campaign) GUI::Label({W / 2 + 60, H / 2 + 120, 130, 20}, std::to_string(campaignReward), rewardstyle);
  // The total and the cash count up as the board comes in.
  const double shown = SecondsShown();
  GUI::Label({W / 2 + 60, H / 2 + 120 + shift, 130, 20}, std::to_string(rules::CountedUp(0, total, shown)),
             rewardstyle);
  GUI::Label({W / 2 + 60, H / 2 + 175 + shift, 130, 20}, std::to_string(rules::CountedUp(earn - total, earn, shown)),
             rewardstyle);
  GUI::DrawTexture({W / 2 - 235.5f, H / 2 - 130, 471, 65}, completedtext);
  DrawKillRows(campaign);
  // Next goes on along the road the level came from.
  if (ClickButton({40, H - 80, 200, 64}, nextstyle)) LoadWithIndicator(campaign ? "CampaignMap" : "LevelSelection");
  if (ClickButton({W - 240, H - 80, 200, 64}, retrystyle))
    LoadWithIndicator(platform::SceneManager::GetActiveScene().buildIndex);
  if (ClickButton({W - 240, H - 250, 200, 64}, homestyle)) {
    HuntFlags::gamestart = false;
    LoadWithIndicator("Newmenu");
  }
  // Opposite Home, once the last kill shot's camera work is on film.
  if (ReplayDesk::lastKill && ClickButton({40, H - 250, 200, 64}, replaystyle)) ReplayDesk::requested = true;
}

double GUI_Controller::SecondsShown() const { return platform::Time::unscaledTime - resultShownAt_; }

void GUI_Controller::DrawResultVeil() {
  // The boards dim the play behind them over the whole screen, not just the canvas.
  GUI::DrawTexture(platform::ScreenRectOnCanvas(GUI::matrix), resultveil);
}

void GUI_Controller::DrawReplayCaption() {
  const float W = originalWidth, H = originalHeight;
  std::string caption = "REPLAY";
  if (const auto& shot = ReplayDesk::playing && ReplayDesk::staged ? ReplayDesk::staged : ReplayDesk::lastKill)
    caption += "   " + shot->species + "   " + std::to_string(record::WholeMetres(shot->distance)) + " m";
  {
    platform::AnchoredCanvas edge(W, H, platform::kAnchorTopLeft);
    GUI::Label({24, 18, 600, 40}, caption, replaycaption);
  }
  platform::AnchoredCanvas edge(W, H, platform::kAnchorBottomRight);
  if (ClickButton({W - 240, H - 80, 200, 64}, skipstyle)) ReplayDesk::skip = true;
}

void GUI_Controller::DrawKillRows(bool campaign) {
  // Below the board and between Next and Retry: the campaign board is a row
  // taller, so it leaves room for one kill and the count of the rest.
  const float W = originalWidth;
  const float rowHeight = 26;
  const std::vector<std::string> rows = record::ResultRows(HuntRecord::MissionKills(), campaign ? 1 : 3);
  if (rows.empty()) return;
  const float top = campaign ? 650.0f : 634.0f;
  const float height = rowHeight * static_cast<float>(rows.size()) + 14;
  GUI::DrawTexture({W / 2 - 262, top, 524, height}, killsbackdrop);
  // Each row's fields in columns of their own, so the rows line up under each other.
  static constexpr float kColumns[] = {0, 110, 190, 280, 400};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const float y = top + 7 + rowHeight * static_cast<float>(i);
    std::size_t at = 0, column = 0;
    while (at <= rows[i].size() && column < std::size(kColumns)) {
      std::size_t end = rows[i].find("   ", at);
      if (end == std::string::npos || column + 1 == std::size(kColumns)) end = rows[i].size();
      const float x = W / 2 - 236 + kColumns[column];
      GUI::Label({x, y, 140, rowHeight}, rows[i].substr(at, end - at), killstyle);
      at = end + 3;
      ++column;
    }
  }
}

void GUI_Controller::DrawFailureScreen() {
  const float W = originalWidth, H = originalHeight;
  DrawResultVeil();
  GUI::DrawTexture({0, 0, W, H}, failedbackdrop ? failedbackdrop : gameoverTexture);
  GUI::Label({W / 2 + 60, H / 2 - 45, 130, 20}, std::to_string(failureKills), rewardstyle);
  GUI::Label({W / 2 + 60, H / 2 + 10, 130, 20}, std::to_string(bonus), rewardstyle);
  const double shown = SecondsShown();
  GUI::Label({W / 2 + 60, H / 2 + 65, 130, 20}, std::to_string(rules::CountedUp(0, total, shown)), rewardstyle);
  GUI::Label({W / 2 + 60, H / 2 + 120, 130, 20}, std::to_string(rules::CountedUp(earn - total, earn, shown)),
             rewardstyle);
  GUI::DrawTexture({W / 2 - 185, H / 2 - 130, 370, 60}, failedtext);
  // Why, on the board's free row under the figures.
  if (!failureReason.empty()) GUI::Label({W / 2 - 185, H / 2 + 170, 370, 30}, failureReason, reasonstyle);
  if (ClickButton({W / 2 + 190, H / 2 - 20, 300, 150}, upgradebtn)) {
    ++adcount;
    LoadWithIndicator("GunSelection");
  }
  if (ClickButton({40, H - 80, 200, 64}, retrystyle)) {
    ++adcount;
    LoadWithIndicator(platform::SceneManager::GetActiveScene().buildIndex);
  }
  if (ClickButton({W - 240, H - 80, 200, 64}, homestyle)) {
    HuntFlags::gamestart = false;
    LoadWithIndicator("Newmenu");
  }
}

}  // namespace game
