#pragma once
// The mission controller of every hunting level: the start panel with the
// mission text, the countdown clock, the HUD, the pause screen and the result
// screens with their reward. It does not count kills or watch health: the kill
// counter, the health component and the animals raise the flags below and it
// reacts to them.
#include <string>

#include "platform/audio/audio.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/gui/gui.h"
#include "platform/render/render.h"

namespace game {

class GUI_Controller : public platform::Behaviour {
 public:
  // --- class-level: the mission definition, written by a menu before it loads
  // the level and never reset by the level, so Retry replays the same mission ---
  static inline std::string hint;    // the start panel's mission text
  static inline int time_Limit = 0;  // seconds
  // --- class-level: mission progress, reset when the level's controller is created ---
  static inline bool timerstop = false;  // the kill target is reached; the clock stops
  static inline bool pause = false;      // the pause screen is up
  static inline bool resume = false;     // running, not paused: the Pause button is offered
  static inline bool missionsuccess = false;
  static inline bool missionfailed = false;
  static inline bool gameover = true;   // play is halted: animals and controls stand still
  static inline bool adstatus = false;  // the result is still to be processed
  static inline int Reward = 0;         // the reward the campaign map announced
  // Start, on the 1024 x 728 canvas: just below the briefing card, clear of
  // its edge, its pill right of the ZOOM button.
  static constexpr platform::Rect kStartButton{100, 728 - 180, 242, 64};
  static inline int adcount = 0;  // Upgrade and Retry presses on the failure screen
  // The settings screen is up over the pause screen (its Back clears this).
  static inline bool settingsOpen = false;
  // The HUD's clock and health panel (kept to the top-left corner of the
  // 1024 x 728 canvas) and its health row, which the first hunt's tips point at.
  static constexpr platform::Rect kClockPanel{10, 100, 236, 170}, kHealthRow{10, 190, 236, 70};
  // The first hunt's tips hold the clock while they wait for the first look and zoom.
  static inline bool clockHeld = false;

  // --- the design canvas ---
  float originalWidth = 1024;
  float originalHeight = 728;
  platform::Vector3 scale{1, 1, 1};

  // --- state ---
  bool start = true;        // the start panel phase: the clock has not started
  bool hidestart = false;   // the start panel has been dismissed
  bool upgradeshow = true;  // the upgrade hint may be shown
  int a = 0;                // whole seconds of game time at which the clock started
  int timeCount = 0;        // seconds left
  int bonus = 0, headbonus = 0, otherbonus = 0, total = 0;
  int earn = 0;               // cash after the last result
  int failureKills = 0;       // the kills the failure board shows and pays for, as the failure was processed
  std::string failureReason;  // "Time is up", "You were killed": the failure board's line under its title
  int campaignReward = 0;     // the campaign level's reward paid with the last success (0 on track levels)
  int level = 0;              // build index of the level scene + 1, set on success
  int savedlevel = 1;         // the level to beat before "LastLevel" is written

  // --- scene-authored look and sound ---
  platform::AudioClipPtr btnaudio, completesound, failedsound;
  platform::Ref<platform::GameObject> timeraudio;  // the ticking object, on in the last seconds
  platform::TexturePtr Startbg, counterbg, healthbg, upgradeweapongtexture, pausedTexture, tovrin, gameoverTexture,
      completedtext, failedtext;
  // The failure screen's backdrop when it should differ from the success
  // screen's (its rows are other figures); gameoverTexture when unset.
  platform::TexturePtr failedbackdrop;
  // The success screen's backdrop on a campaign level, with a row for the
  // level's reward above the total; gameoverTexture when unset.
  platform::TexturePtr campaignbackdrop;
  // Dims the play behind a result board over the whole screen (the boards
  // themselves are clear round their panel).
  platform::TexturePtr resultveil;
  // The strip under the success board listing the mission's kills, and its text.
  platform::TexturePtr killsbackdrop;
  platform::GUIStyle killstyle;
  // Replay on the success screen (shown only when the mission's last kill shot
  // was filmed), and what is drawn while a replay holds the view.
  platform::GUIStyle replaystyle, skipstyle, replaycaption;
  platform::GUIStyle textstyle, startstyle, Timerstyle, countstyle, pausebtn, resumestyle, retrystyle, homestyle,
      nextstyle, rewardstyle, upgradebtn, settingsstyle;
  platform::GUIStyle reasonstyle;  // the failure board's reason line

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnGUI() override;

  // Ends the start phase (0.5 s after Start is pressed).
  void overmethod();
  // Hides the upgrade hint by clearing the miss counter (2 s after it was drawn).
  void waittoshow();
  // Saves `money` as the cash if it is more than the cash now.
  void earnings(int money);
  // Writes "LastLevel" when `level` beats `savedlevel`. Nothing in the mission calls it.
  void CheckLevel();

  // Every writer of the result flags goes through these. A result is final once
  // it has been processed: a kill counted on the frame the clock ran out, or a
  // success still on its way when health ran out, changes neither the flags nor
  // the screen. Both raised before the next GUI pass: success wins there.
  static void RaiseSuccess();                   // the kill counter, two seconds after the target
  static void RaiseFailure(bool clearSuccess);  // the clock (false) and the health check (true)

  // The scene's mission controller, if it has one.
  static GUI_Controller* InScene();

  // The pause screen goes up, as its button does; only while the mission runs.
  // Escape, a gamepad's Start and the window losing the focus call it.
  void Pause();
  // Back to play from the pause screen, as Resume does.
  void Resume();
  // The mission is running: started, not paused, no result up.
  bool Running() const;

 private:
  void DrawStartPanel();
  void DrawHud();
  void DrawPauseScreen();
  void DrawSuccessScreen();
  void DrawFailureScreen();
  void DrawKillRows(bool campaign);
  // While a replay plays: a caption and Skip, nothing of the mission's screens.
  void DrawReplayCaption();
  void DrawResultVeil();
  void ProcessSuccess();
  void ProcessFailure();
  // Plays `clip` once through the controller's own audio source when "FX" is 1.
  void PlayEffect(const platform::AudioClipPtr& clip);
  bool ClickButton(const platform::Rect& rect, const platform::GUIStyle& style);
  void LoadWithIndicator(int buildIndex);
  void LoadWithIndicator(const char* sceneName);

  platform::Ref<platform::AudioSource> audio_;
  // The result this controller has processed, held on every later pass.
  enum class Result { None, Success, Failure } processed_ = Result::None;
  bool hintResetPending_ = false;  // one waittoshow at a time
  double resultShownAt_ = 0;       // real time the result board first showed: its figures count up from it
  double SecondsShown() const;
  bool wasFocused_ = true;
  bool padWasThere_ = false;
};

}  // namespace game
