#include "content/content_cache.h"

#include <chrono>
#include <cstdlib>

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "content/content_textures.h"
#include "content/creature_builders.h"
#include "content/rifle_models.h"
#include "content/sky_presets.h"
#include "content/sound_kit.h"
#include "content/vegetation.h"

namespace game {

namespace {

// "Stag#3" -> ("Stag", 3); "Stag" -> ("Stag", 0).
std::pair<std::string, std::uint64_t> SplitVariant(std::string_view name) {
  std::size_t hash = name.find('#');
  if (hash == std::string_view::npos) return {std::string(name), 0};
  return {std::string(name.substr(0, hash)), std::strtoull(std::string(name.substr(hash + 1)).c_str(), nullptr, 10)};
}

std::shared_ptr<const Rig> MakeRig(std::string_view name) {
  if (name.rfind("Rifle", 0) == 0 && name.size() == 6) {
    int n = name[5] - '0';
    if (n >= 1 && n <= 7) return std::make_shared<const Rig>(BuildRifle(n));
    return nullptr;
  }
  auto [base, variant] = SplitVariant(name);
  Rig rig = BuildCreature(base, variant);
  if (rig.parts.empty()) return nullptr;
  if (variant) rig.name = std::string(name);
  return std::make_shared<const Rig>(std::move(rig));
}

std::shared_ptr<const platform::MeshData> MakeMesh(std::string_view name) {
  if (name.rfind("Plant/", 0) == 0) {
    std::string_view rest = name.substr(6);
    bool far = false;
    if (rest.size() > 4 && rest.substr(rest.size() - 4) == "/Far") {
      far = true;
      rest = rest.substr(0, rest.size() - 4);
    }
    auto [kind, variant] = SplitVariant(rest);
    for (int k = 0; k < kPlantKindCount; ++k) {
      if (kind == PlantName(static_cast<PlantKind>(k))) {
        return std::make_shared<const platform::MeshData>(
            BuildPlant(static_cast<PlantKind>(k), static_cast<std::uint32_t>(variant), far));
      }
    }
    return nullptr;
  }
  if (name.rfind("Sky/", 0) == 0) {
    std::string_view preset = name.substr(4);
    for (const SkyPreset& p : SkyPresets()) {
      if (p.name == preset) return std::make_shared<const platform::MeshData>(BuildSkyDome(p, 900.0f, 1));
    }
    return nullptr;
  }
  if (name.rfind("Water/", 0) == 0) {
    float radius = std::strtof(std::string(name.substr(6)).c_str(), nullptr);
    if (radius <= 0) return nullptr;
    return std::make_shared<const platform::MeshData>(BuildWater(radius, 1));
  }
  return nullptr;
}

}  // namespace

ContentCache& ContentCache::Get() {
  static ContentCache cache;
  return cache;
}

template <class T, class Make>
std::shared_ptr<const T> ContentCache::Find(std::unordered_map<std::string, std::shared_ptr<const T>>& map,
                                            std::string_view name, Make make) {
  std::string key(name);
  auto it = map.find(key);
  if (it != map.end()) {
    ++stats_.shared;
    return it->second;
  }
  auto t0 = std::chrono::steady_clock::now();
  std::shared_ptr<const T> made = make(name);
  stats_.buildMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  if (!made) {
    if (!missing_[key]) platform::Debug::Log("content", "nothing is made under the name \"" + key + "\"");
    missing_[key] = true;
    return nullptr;
  }
  ++stats_.built;
  map.emplace(std::move(key), made);
  return made;
}

std::shared_ptr<const Rig> ContentCache::GetRig(std::string_view name) { return Find(rigs_, name, MakeRig); }

std::shared_ptr<const platform::MeshData> ContentCache::GetMesh(std::string_view name) {
  return Find(meshes_, name, MakeMesh);
}

std::shared_ptr<const SoundData> ContentCache::GetSound(std::string_view name) {
  return Find(sounds_, name, [](std::string_view n) -> std::shared_ptr<const SoundData> {
    SoundData s = BuildSound(n);
    if (s.samples.empty()) return nullptr;
    return std::make_shared<const SoundData>(std::move(s));
  });
}

platform::AudioClipPtr ContentCache::GetAudioClip(std::string_view name) {
  std::string key(name);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  if (platform::AudioSystem::Instance().silentRun() && HasSound(name)) {
    // Nothing is heard in this run: a named clip without samples, over at once.
    platform::AudioClipPtr clip = platform::AudioClip::Create(key, {}, kSampleRate);
    clips_.emplace(std::move(key), clip);
    return clip;
  }
  std::shared_ptr<const SoundData> sound = GetSound(name);
  if (!sound) return nullptr;
  platform::AudioClipPtr clip = platform::AudioClip::Create(key, sound->samples, sound->sampleRate);
  clips_.emplace(std::move(key), clip);
  return clip;
}

std::shared_ptr<const Landscape> ContentCache::GetLandscape(std::string_view name) {
  return Find(landscapes_, name, [](std::string_view n) -> std::shared_ptr<const Landscape> {
    const LandscapeDesc* d = FindLandscapeDesc(n);
    if (!d) return nullptr;
    return std::make_shared<const Landscape>(BuildLandscape(*d));
  });
}

platform::TexturePtr ContentCache::GetTexture(std::string_view name) {
  // Textures are handed out mutable because the renderer keeps its upload handle
  // in them; the pixels are never changed after they are made.
  std::string key(name);
  auto it = textures_.find(key);
  if (it != textures_.end()) {
    ++stats_.shared;
    return it->second;
  }
  auto t0 = std::chrono::steady_clock::now();
  platform::TexturePtr t = BuildTexture(name);
  stats_.buildMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  if (!t) {
    if (!missing_[key]) platform::Debug::Log("content", "no texture is made under the name \"" + key + "\"");
    missing_[key] = true;
    return nullptr;
  }
  ++stats_.built;
  textures_.emplace(std::move(key), t);
  return t;
}

void ContentCache::BuildAll() {
  for (const std::string& n : CreatureNames()) GetRig(n);
  for (int i = 1; i <= 7; ++i) GetRig("Rifle" + std::to_string(i));
  for (const std::string& n : SoundNames()) GetSound(n);
  for (const LandscapeDesc& d : LandscapeDescs()) GetLandscape(d.name);
  for (const SkyPreset& p : SkyPresets()) GetMesh("Sky/" + p.name);
  for (const std::string& n : TextureNames()) GetTexture(n);
}

void ContentCache::Clear() {
  rigs_.clear();
  meshes_.clear();
  sounds_.clear();
  landscapes_.clear();
  textures_.clear();
  clips_.clear();
  missing_.clear();
  stats_ = {};
}

}  // namespace game
