#pragma once
// The menu music: plays while "Music" is 1, stops when it is 2. The clip loops
// on the object's own source, so exactly one voice of music sounds however
// long the menu stays up.
#include "platform/audio/audio.h"

namespace game {

class bgmusic : public platform::Behaviour {
 public:
  platform::AudioClipPtr bgmusicaud;

  void Update() override;
};

}  // namespace game
