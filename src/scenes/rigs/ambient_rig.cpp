#include "scenes/rigs/ambient_rig.h"

#include <string>
#include <vector>

#include "effects/ambient_bed.h"
#include "content/content_cache.h"
#include "content/sound_kit_ambient.h"

namespace game {

using platform::AudioClipPtr;
using When = AmbientBed::When;

namespace {

AudioClipPtr Clip(const char* name) { return ContentCache::Get().GetAudioClip(name); }

// The levels, set well under the shot (played at full volume) and the animals'
// calls: the bed is heard in the quiet, never over what matters. Calls come
// from round the listener, 4 to 80 units off, and fade with the distance, so
// they are set higher than the flat loops.
constexpr float kWind = 0.16f, kOpenWind = 0.24f, kCrickets = 0.12f, kInsects = 0.16f, kWater = 0.14f;
constexpr float kBirds = 0.4f, kNearCrickets = 0.18f, kOwl = 0.6f, kJungle = 0.4f;

std::vector<AudioClipPtr> Clips(const std::vector<std::string>& names) {
  std::vector<AudioClipPtr> clips;
  for (const std::string& n : names)
    if (AudioClipPtr c = ContentCache::Get().GetAudioClip(n)) clips.push_back(c);
  return clips;
}

}  // namespace

platform::GameObject* BuildAmbientBed(std::string_view landscape) {
  platform::GameObject* go = platform::GameObject::Create("AmbientBed");
  auto* bed = go->AddComponent<AmbientBed>();
  const bool open = landscape == "HillRange" || landscape == "Snowfield" || landscape == "Heath";
  bed->loops.push_back({Clip("Wind"), open ? kOpenWind : kWind, When::Always});
  if (landscape == "Jungle") {
    bed->loops.push_back({Clip("JungleInsects"), kInsects, When::Always});
    AmbientBed::Calls callers{Clips(JungleCallNames()), kJungle, When::Always, 3, 10};
    callers.highest = 15;
    bed->calls.push_back(std::move(callers));
  } else if (landscape != "Snowfield") {
    bed->loops.push_back({Clip("Crickets"), kCrickets, When::Night});
    // A cricket or two close by in the grass, and owls farther off in the trees.
    AmbientBed::Calls near{Clips(CricketNames()), kNearCrickets, When::Night, 2, 7};
    near.nearest = 4, near.farthest = 14, near.lowest = -1.5f, near.highest = -1;
    bed->calls.push_back(std::move(near));
    AmbientBed::Calls owls{Clips(OwlNames()), kOwl, When::Night, 9, 24};
    owls.nearest = 30, owls.farthest = 80, owls.lowest = 4, owls.highest = 14, owls.answerChance = 0.15f;
    bed->calls.push_back(std::move(owls));
  }
  if (landscape == "Lakeside") bed->loops.push_back({Clip("Water"), kWater, When::Always});
  if (landscape != "Snowfield") {
    AmbientBed::Calls birds{Clips(BirdCallNames()), kBirds, When::Day, 3, 9};
    birds.lowest = 3, birds.highest = 12;
    bed->calls.push_back(std::move(birds));
  }
  return go;
}

}  // namespace game
