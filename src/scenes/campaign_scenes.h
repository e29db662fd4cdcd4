#pragma once
// The campaign levels played in the track scenes: each adds the animals its
// campaign levels need that the track does not have (or not near enough for
// the first rifle), held back as the scene is built so the track levels look
// as they did, and a CampaignLevelSetup with the scene's campaign rows. Call
// after the mission rig, so a night row can fit its goggles.
namespace game {

class DuckLevelController;
class LevelController;
struct HuntingGround;
struct HunterStand;

// "Level1", the night forest: a bear by day and by night, two wolves and a lion by night.
void AddForestCampaign(const HuntingGround& ground, const HunterStand& stand, LevelController& track);
// "Level3", the lake: a duck by day, three stags and four ducks by night.
void AddLakeCampaign(const HuntingGround& ground, const HunterStand& stand, DuckLevelController& track);
// "Level6", the dusk hills: eagles, bears and wolves.
void AddHillCampaign(const HuntingGround& ground, const HunterStand& stand);

}  // namespace game
