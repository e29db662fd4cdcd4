#include "menus/menu_music.h"

#include "platform/core/game_object.h"
#include "platform/store/prefs.h"
#include "progress/progress_keys.h"

namespace game {

void bgmusic::Update() {
  auto* source = GetComponent<platform::AudioSource>();
  if (!source) return;
  source->group = platform::AudioGroup::Music;  // the music volume of the settings scales it
  const int music = platform::Prefs::GetInt(keys::Music);
  if (music == 1 && !source->isPlaying()) {
    // The clip is started on the source alone: a one-shot beside it would
    // sound the same music twice, out of step.
    source->clip = bgmusicaud;
    source->loop = true;
    source->Play();
  } else if (music == 2 && source->isPlaying()) {
    source->Stop();
  }
}

}  // namespace game
