#pragma once
// The campaign's set-up of a shared level scene. The campaign plays its levels
// in scenes that also serve the animal tracks (or that it has to itself), and
// each campaign level wants only its own quarry out: one bear, two lions, four
// stags in the snow. When a campaign level is in play and one of the scene's
// campaign keys reads 1, that row is applied at start: the light it names (day,
// night, or the scene as built), the player to its camera point when it names
// one, and of every animal the scene lists exactly the row's animals active,
// track animals included. With no campaign level in play the scene is left to
// its track set-up (or as built): the campaign's keys share names with track
// keys ("Staglevel1", "Wolflevel1"), so a stale one alone must not take over a
// track level.
//
// A night row also brings the night-vision control during its mission, unless
// the scene's own set-up already draws it for that key (the row's `goggles` off).
#include <string>
#include <vector>

#include "mission/night_level_setup.h"
#include "platform/core/transform.h"
#include "platform/render/render.h"

namespace game {

class CampaignLevelSetup : public NightLevelSetup {
 public:
  enum class Light { AsBuilt, Day, Night };
  struct Row {
    std::string key;
    Light light = Light::AsBuilt;
    std::vector<platform::Ref<platform::GameObject>> active;
    platform::Ref<platform::Transform> campoint;  // null: the player stays where the scene put it
    bool goggles = true;                          // a night row draws the night-vision control
  };

  // Every object a row switches on or off: the scene's hunted animals and any
  // scenery that belongs to some levels only.
  std::vector<platform::Ref<platform::GameObject>> objects;
  std::vector<Row> rows;
  platform::MaterialPtr skyboxday, skyboxnight;
  bool nightFogOff = false;  // night also turns the fog off (the scene's fog is a day haze)
  platform::Ref<platform::Transform> player;

  // The row applied at start, or null when the scene kept its state.
  const Row* applied() const { return applied_; }

 protected:
  void Start() override;
  const std::vector<std::vector<const char*>>& NightKeys() const override { return nightKeys_; }

 private:
  void Apply(const Row& row);

  const Row* applied_ = nullptr;
  std::vector<std::vector<const char*>> nightKeys_;
};

}  // namespace game
