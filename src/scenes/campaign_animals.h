#pragma once
// The campaign's quarry as its level scenes place it: stags that flee, lions
// and snow bears that charge, a rabbit nibbling in the grass. Each stands at a
// spot given from the hunter's shooting spot (across to the right, out ahead),
// close enough to fill the first rifle's scope at its first step: the campaign
// is played with whichever rifle the player owns, and its first levels with the
// first one.
#include <string>

#include "platform/core/game_object.h"
#include "scenes/hunting_scene.h"

namespace platform {
class Transform;
}

namespace game {

struct CampaignHunt {
  const HuntingGround* ground = nullptr;
  platform::Transform* player = nullptr;
  platform::Transform* markers = nullptr;  // parent of the routes, escape and attack points
};

// Where an animal lives, from the shooting spot: `across` to the right and
// `out` ahead; where on its grazing loop it starts (degrees) and the loop's radius.
struct FieldSpot {
  float across, out;
  float turn = 0;
  float radius = 3;
};

// A stag (Stag_Controller, or with `snow` Stag_Controller_Snow) grazing its
// loop; once alarmed it flees away from the hunter in three legs.
platform::GameObject* PlaceCampaignStag(const CampaignHunt& hunt, const std::string& name, int variant,
                                        const FieldSpot& spot, bool snow);
// A lion (LionController): once shooting starts it stands, then charges in a
// zig-zag through two attack points and at the hunter, clawing within reach.
platform::GameObject* PlaceCampaignLion(const CampaignHunt& hunt, const std::string& name, int variant,
                                        const FieldSpot& spot);
// A wolf (Wolf_Controller): once shooting starts it looks round, then lopes
// in through five attack points, the last two straight at the hunter, biting within reach.
platform::GameObject* PlaceCampaignWolf(const CampaignHunt& hunt, const std::string& name, int variant,
                                        const FieldSpot& spot);
// A snow bear (Bear_Controller_Snow): once the hunter has fired and is within
// its 50 units it sniffs, then comes straight at the hunter.
platform::GameObject* PlaceCampaignBear(const CampaignHunt& hunt, const std::string& name, int variant,
                                        const FieldSpot& spot);
// A rabbit (Rabbit_Idle) sitting side-on to the hunter, nibbling until shot.
platform::GameObject* PlaceCampaignRabbit(const CampaignHunt& hunt, const std::string& name, int variant,
                                          const FieldSpot& spot);

}  // namespace game
