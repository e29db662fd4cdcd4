#include "scenes/rigs/ambient_rig.h"

#include <string>

#include "effects/ambient_bed.h"
#include "content/content_cache.h"
#include "content/sound_kit_ambient.h"

namespace game {

using platform::AudioClipPtr;
using When = AmbientBed::When;

namespace {

AudioClipPtr Clip(const char* name) { return ContentCache::Get().GetAudioClip(name); }

// The levels, set well under the shot (played at full volume) and the animals'
// calls: the bed is heard in the quiet, never over what matters.
constexpr float kWind = 0.16f, kOpenWind = 0.24f, kCrickets = 0.14f, kInsects = 0.16f, kWater = 0.14f;
constexpr float kBirds = 0.16f, kOwl = 0.22f;

}  // namespace

platform::GameObject* BuildAmbientBed(std::string_view landscape) {
  platform::GameObject* go = platform::GameObject::Create("AmbientBed");
  auto* bed = go->AddComponent<AmbientBed>();
  const bool open = landscape == "HillRange" || landscape == "Snowfield" || landscape == "Heath";
  bed->loops.push_back({Clip("Wind"), open ? kOpenWind : kWind, When::Always});
  if (landscape == "Jungle") {
    bed->loops.push_back({Clip("JungleInsects"), kInsects, When::Always});
  } else if (landscape != "Snowfield") {
    bed->loops.push_back({Clip("Crickets"), kCrickets, When::Night});
    bed->calls.push_back({{Clip("OwlHoot")}, kOwl, When::Night, 9, 20});
  }
  if (landscape == "Lakeside") bed->loops.push_back({Clip("Water"), kWater, When::Always});
  if (landscape != "Snowfield") {
    AmbientBed::Calls birds{{}, kBirds, When::Day, 4, 11};
    for (const std::string& name : BirdCallNames()) birds.clips.push_back(ContentCache::Get().GetAudioClip(name));
    bed->calls.push_back(std::move(birds));
  }
  return go;
}

}  // namespace game
