#pragma once
// The score counter: reset when the level is created; nothing shows it.
#include "platform/core/component.h"

namespace game {

class GUI_Score : public platform::Behaviour {
 public:
  static inline int score = 0;

  void Awake() override { score = 0; }
};

}  // namespace game
