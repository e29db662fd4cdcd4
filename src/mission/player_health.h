#pragma once
// The player's health: 100 when the level starts; at 0 or below the mission fails.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/render.h"

namespace game {

class PlayerHealth : public platform::Behaviour {
 public:
  static inline float playerhealth = 100;

  float originalWidth = 1024;
  float originalHeight = 768;
  platform::Vector3 scale{1, 1, 1};
  float healthbarsize = 0;  // 2.86 per health point
  platform::TexturePtr healthbg, healthtexture;

  void Start() override;
  void Update() override;
  void OnGUI() override;
};

}  // namespace game
