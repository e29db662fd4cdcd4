#pragma once
// Content is made once and shared: the first scene that asks for the stag's rig,
// the meadow or the rifle report builds it, every later one gets the same
// object. Everything handed out is const, so sharing is safe.
//
// Names:
//   rigs        "Stag", "Stag#3" (a varied member of the herd), "Jeep", "Rifle1" ... "Rifle7"
//   meshes      "Plant/Conifer#2", "Plant/Conifer#2/Far", "Sky/Night", "Water/40"
//   sounds      any of SoundNames()
//   landscapes  "Meadow", "ForestNight", "Lakeside", "HillRange", "Snowfield", "Jungle"
//   textures    any of TextureNames()
// An unknown name is logged once under the tag "content" and gives null.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/audio/audio.h"
#include "platform/render/render.h"
#include "content/landscape.h"
#include "content/rig.h"
#include "content/sound_synth.h"

namespace game {

class ContentCache {
 public:
  static ContentCache& Get();

  std::shared_ptr<const Rig> GetRig(std::string_view name);
  std::shared_ptr<const platform::MeshData> GetMesh(std::string_view name);
  std::shared_ptr<const SoundData> GetSound(std::string_view name);
  // The same sound as a clip an audio source plays (made once from GetSound).
  platform::AudioClipPtr GetAudioClip(std::string_view name);
  std::shared_ptr<const Landscape> GetLandscape(std::string_view name);
  platform::TexturePtr GetTexture(std::string_view name);

  // Builds everything the kit knows (for a loading screen, and to measure it).
  void BuildAll();
  void Clear();

  struct Stats {
    int built = 0;       // items made
    int shared = 0;      // requests served from the cache
    double buildMs = 0;  // time spent making them
  };
  const Stats& stats() const { return stats_; }

 private:
  template <class T, class Make>
  std::shared_ptr<const T> Find(std::unordered_map<std::string, std::shared_ptr<const T>>& map, std::string_view name,
                                Make make);

  std::unordered_map<std::string, std::shared_ptr<const Rig>> rigs_;
  std::unordered_map<std::string, std::shared_ptr<const platform::MeshData>> meshes_;
  std::unordered_map<std::string, std::shared_ptr<const SoundData>> sounds_;
  std::unordered_map<std::string, std::shared_ptr<const Landscape>> landscapes_;
  std::unordered_map<std::string, std::shared_ptr<platform::Texture>> textures_;
  std::unordered_map<std::string, platform::AudioClipPtr> clips_;
  std::unordered_map<std::string, bool> missing_;
  Stats stats_;
};

}  // namespace game
