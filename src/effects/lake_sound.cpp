#include "effects/lake_sound.h"

#include "platform/core/game_object.h"
#include "platform/store/prefs.h"

namespace game {

using namespace platform;

void waterSound::Start() {
  if (AudioSource* s = source.get()) s->SetEnabled(Prefs::GetInt("FX") == 1);
}

}  // namespace game
