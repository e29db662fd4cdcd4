#pragma once
// A radar square in a corner of the screen (screen pixels, not a design
// canvas): a background, a blip for every tagged object within range, and a
// compass. World forward is up on the radar. With `MapRotation` the blips turn
// with the player's heading and the compass stays upright; without it the
// compass turns instead.
//
// The radar leaves the GUI as it found it: whatever is drawn after it in the
// pass is neither turned nor tinted.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/render.h"

namespace game {

enum class Alignment { None = 0, LeftTop = 1, RightTop = 2, LeftBot = 3, RightBot = 4, MiddleTop = 5, MiddleBot = 6 };

class RadarSystem : public platform::Behaviour {
 public:
  platform::Vector2 inposition{0, 0};
  float Size = 400;
  float Distance = 100;
  float Alpha = 0.5f;
  std::vector<platform::TexturePtr> Navtexture;
  // With the colour aid on, the blips by tag that tell by shape as well.
  std::vector<platform::TexturePtr> NavtextureAid;
  std::vector<std::string> EnemyTag;
  platform::TexturePtr NavCompass, NavBG;
  platform::Vector2 PositionOffset{0, 0};
  float Scale = 1;
  Alignment PositionAlignment = Alignment::None;
  bool MapRotation = false;
  platform::Ref<platform::GameObject> Player;
  bool Show = true;
  platform::Color ColorMult = platform::Color::white();

  // Where a world position lands on the radar, in screen pixels.
  platform::Vector2 RadarPoint(platform::Vector3 world) const;
  platform::Vector2 Centre() const { return {inposition.x + Size / 2, inposition.y + Size / 2}; }

 protected:
  void Start() override;
  void FixedUpdate() override;
  void OnGUI() override;

 private:
  platform::Vector3 PlayerPosition() const;
  float PlayerYaw() const;
};

}  // namespace game
