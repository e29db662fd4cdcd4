#pragma once
// What the set-ups of the scenes that play by night share (LevelController,
// Level_2_Controller, DuckLevelController): switching the scene to night or
// to day, and the night-vision control drawn during a night level's mission.
//
// The control sits at the right edge on a 1024 x 768 canvas: while the goggles
// are off a label "equip nightvision goggles" beside a button; a press turns
// both effect components (the hunter's view and the bullet's slow-motion
// camera, so the shot is seen in the dark too) on or off together, and the
// label goes while they are on. It is not drawn while play is halted
// (`gameover`: paused, result screens).
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/gui/gui.h"
#include "platform/render/render.h"

namespace game {

class NightLevelSetup : public platform::Behaviour {
 public:
  float originalWidth = 1024, originalHeight = 768;
  platform::Vector3 scale{1, 1, 1};
  platform::Ref<platform::GameObject> mainlight;
  // The sky preset a day level takes its haze and sunlight from, for a scene
  // built under another sky (the forest is built for the night, so its fog is
  // near black and its main light dark). Empty: the haze and light as built.
  std::string daySky;
  platform::GUIStyle nightstyle, textstyle;
  bool nightmode = false;
  // The two night-vision image effects; held as plain behaviours, since all
  // the control does is switch them.
  platform::Ref<platform::Behaviour> nightvision, nightvision1;
  // Materials drawn brighter while the goggles are on (the animals'), so a grey
  // wolf stands out from the grey rocks and the dark ground round it in the
  // green picture; back to plain when the goggles come off or the level ends.
  std::vector<platform::MaterialPtr> brightened;
  float goggleGain = 6.0f;

  static constexpr const char* kLabel = "equip nightvision goggles";

 protected:
  void OnGUI() override;
  void OnDestroy() override { Brighten(false); }
  // Groups of night keys. In a group of several keys the first that reads 1
  // shows the control; a group of one key is that key's own test.
  virtual const std::vector<std::vector<const char*>>& NightKeys() const = 0;

  // Night: the night sky, the dim ambient light, the main light off, and fog
  // off when `fogOff` (otherwise fog as the scene has it).
  void ApplyNight(const platform::MaterialPtr& sky, bool fogOff);
  // Day: the day sky, daylight ambient, the main light on and fog on; with a
  // `daySky`, that preset's fog colour, fog density and sunlight too.
  void ApplyDay(const platform::MaterialPtr& sky);

 private:
  void DrawControl(const char* key);
  void Brighten(bool on);
};

}  // namespace game
