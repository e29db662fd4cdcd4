#pragma once
// The campaign map: 25 numbered level buttons on a painted map that changes as
// the campaign goes on. A level button appears once "LastLevel" has passed it;
// a press opens the level's description, from which the player plays it or,
// for levels 2 to 25, first unlocks it with cash. Back returns to "Newmenu".
#include <array>
#include <vector>

#include "menus/campaign_trail.h"

#include "platform/audio/audio.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/gui/gui.h"

namespace game {

class SelectLevelScript : public platform::Behaviour {
 public:
  float originalWidth = 1024, originalHeight = 768;
  platform::Vector3 scale{1, 1, 1};
  int completedlevels = 0;
  int levelchoose = 0;
  bool leveldes = false;
  bool buypopup = false;
  bool coinbox = false;
  int coin = 0;

  platform::TexturePtr map1, map2, map3, map4, lvldestex, warningpopup, success, inappbox;
  // levelstyle1 ... levelstyle25 at index 0 .. 24; their pictures carry the numbers.
  std::array<platform::GUIStyle, 25> levelstyle;
  platform::GUIStyle headlinestyle, coinstyle, Labelstyle, rewardstyle, warningstyle, inappstyle;
  platform::GUIStyle menustyle, playstyle, buytyle, closestyle;
  // The map's own look: a level not yet on the map is drawn locked (dimmed,
  // its number and a padlock, its price under it), and the cash sits on a
  // plaque with its coin. Without them a locked level is simply not drawn.
  platform::GUIStyle lockedlevelstyle, pricestyle;
  platform::TexturePtr lockedlevel, padlock, cashplaque, coinbadge;
  platform::TexturePtr unlockicon;  // the padlock on the unlock button, in the button's text colour
  // The trail's dots: bright up to the levels reached, dim on to the map's last.
  platform::TexturePtr trailDot, trailDotAhead;
  platform::AudioClipPtr btnaudio;

  static constexpr double kMenuWait = 1.0;
  static constexpr double kSuccessWait = 2.0;
  // The trail's dots: their size and the step between them, in canvas units.
  static constexpr float kTrailDotSize = 14, kTrailSpacing = 19;

  // Level k's button on the W x H canvas (1..25).
  platform::Rect LevelRect(int level) const;
  // Level k is on the map (level 1 always; k >= 2 once "LastLevel" is above k).
  bool IsShown(int level) const { return level == 1 || completedlevels > level; }
  // The map picture for the progress so far.
  const platform::TexturePtr& CurrentMap() const;
  // The last level the current map's trail reaches.
  int CurrentMapLastLevel() const;
  // The trail from level 1 to 25 on the W x H canvas (computed once).
  const std::vector<TrailLeg>& Trail();

  void Awake() override;
  void OnGUI() override;

  // A press on Play in level k's description.
  void Play(int level);
  // A press on the unlock button of level k: true when it was bought.
  bool Unlock(int level);

  platform::Routine waitformenusound();
  platform::Routine waitforsuccess();

 private:
  void DrawMap();
  void DrawLockedLevel(int level);
  void DrawDescription(int level);
  void DrawSuccessPopup();
  void DrawCashBox();
  void GoToMenu();
  void DrawTrail();
  void DrawCash();
  std::vector<TrailLeg> trail_;
  bool leaving_ = false;
  bool successPending_ = false;
};

}  // namespace game
