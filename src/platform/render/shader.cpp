#include "platform/render/shader.h"

#include <map>
#include <memory>
#include <string>

#include "platform/core/log.h"
#include "platform/render/shader_sources.h"

namespace platform {

namespace {

// Never freed, like the library: materials may still be touched while the process ends.
std::map<std::string, int, std::less<>>& PropertyIds() {
  static auto* ids = new std::map<std::string, int, std::less<>>();
  return *ids;
}
std::vector<std::string>& PropertyNames() {
  static auto* names = new std::vector<std::string>();
  return *names;
}

ShaderProperty Col(const char* n, float r, float g, float b, float a = 1) {
  return {n, PropertyKind::Color, {r, g, b, a}};
}
ShaderProperty Vec(const char* n, float x, float y, float z, float w) {
  return {n, PropertyKind::Vector, {x, y, z, w}};
}
ShaderProperty Flt(const char* n, float v) { return {n, PropertyKind::Float, {v, 0, 0, 0}}; }
ShaderProperty Tex(const char* n) { return {n, PropertyKind::Texture, {1, 1, 1, 1}}; }

}  // namespace

struct ShaderLibrary {
  std::vector<std::unique_ptr<Shader>> owned;
  std::vector<Shader*> all;
  std::map<std::string, Shader*, std::less<>> byName;

  // The shader's index is its place in `all`. The unique_ptr keeps its address fixed while the
  // vectors grow, so the plain pointers stay good. A name or alias used twice would go to the
  // later shader.
  Shader* Add(Shader::Desc d, std::initializer_list<const char*> aliases = {}) {
    owned.push_back(std::make_unique<Shader>(std::move(d)));
    Shader* s = owned.back().get();
    s->index_ = static_cast<int>(all.size());
    all.push_back(s);
    byName[s->name()] = s;
    for (const char* a : aliases) byName[a] = s;
    return s;
  }

  ShaderLibrary() {
    using namespace shader_src;
    const std::vector<ShaderProperty> surface = {Col("_Color", 1, 1, 1), Tex("_MainTex"),
                                                 Vec("_MainTex_ST", 1, 1, 0, 0)};
    // Lit by the scene's directional lights and ambient light, with fog.
    Add({"Standard", RenderQueue::Geometry, BlendMode::Opaque, true, true, false, surface, kStandardVS, kLitFS},
        {"Diffuse", "Legacy Shaders/Diffuse", "Mobile/Diffuse", "Lit"});
    // Like Standard, but drawn from both sides (leaves, thin boards, flags).
    Add({"Standard Two Sided", RenderQueue::Geometry, BlendMode::Opaque, true, false, false, surface, kStandardVS,
         kLitFS});
    Add({"Terrain",
         RenderQueue::Geometry,
         BlendMode::Opaque,
         true,
         true,
         false,
         {Col("_Color", 0.40f, 0.52f, 0.24f), Col("_RockColor", 0.46f, 0.43f, 0.39f), Tex("_MainTex"),
          Vec("_MainTex_ST", 0.25f, 0.25f, 0, 0)},
         kTerrainVS,
         kTerrainFS});
    Add({"Lit/Synchronized",
         RenderQueue::Geometry,
         BlendMode::Opaque,
         true,
         true,
         false,
         {Col("_Color", 1, 1, 1), Tex("_MainTex"), Vec("_MainTex_ST", 1, 1, 0, 0), Vec("_LightDirection0", 0, 1, 0, 0),
          Vec("_LightDirection1", 0, 1, 0, 0), Col("_MyLightColor0", 1, 1, 1), Col("_MyLightColor1", 0, 0, 0)},
         kSynchronizedVS,
         kLitFS});
    Add({"Unlit", RenderQueue::Geometry, BlendMode::Opaque, true, true, false, surface, kUnlitVS, kLitFS},
        {"Unlit/Color", "Unlit/Texture"});
    // See-through and lit like Standard: water and glass that darken with the scene.
    Add({"Standard Transparent", RenderQueue::Transparent, BlendMode::Alpha, false, false, false, surface, kStandardVS,
         kLitFS},
        {"Lit/Transparent"});
    Add({"Unlit/Transparent", RenderQueue::Transparent, BlendMode::Alpha, false, false, false, surface, kUnlitVS,
         kLitFS},
        {"Transparent"});
    Add({"Additive", RenderQueue::Transparent, BlendMode::Additive, false, false, false, surface, kUnlitVS,
         kAdditiveFS},
        {"Particles/Additive"});
    // _Tint 0.5 grey leaves the sky as it is; black darkens it fully.
    const std::vector<ShaderProperty> sky = {Col("_SkyColor", 0.24f, 0.46f, 0.82f),
                                             Col("_HorizonColor", 0.72f, 0.82f, 0.92f),
                                             Col("_GroundColor", 0.36f, 0.34f, 0.30f),
                                             Col("_SunColor", 1.0f, 0.92f, 0.75f),
                                             Flt("_SunSize", 0.0015f),
                                             Col("_MoonColor", 0, 0, 0),
                                             Vec("_MoonDirection", -0.35f, 0.45f, 0.82f, 0),
                                             Flt("_MoonSize", 0.0009f),
                                             Flt("_Stars", 0),
                                             Col("_Tint", 0.5f, 0.5f, 0.5f, 0.5f)};
    Add({"Skybox", RenderQueue::Background, BlendMode::Opaque, false, false, true, sky, kSkyVS, SkyFSParts(7)},
        {"Sky", "Skybox/Procedural"});
    // The renderer draws a sky with the one of these that leaves out what it lacks.
    for (int parts = 0; parts < 8; ++parts)
      Add({"Hidden/Sky " + std::to_string(parts), RenderQueue::Background, BlendMode::Opaque, false, false, true, sky,
           kSkyVS, SkyFSParts(parts)});
    Add({"Image Effects/Night Vision",
         RenderQueue::Overlay,
         BlendMode::Opaque,
         false,
         false,
         true,
         {Tex("_MainTex"), Vec("lum", 0.6f, 0.6f, 0.6f, 0.6f), Flt("noiseFactor", 0.005f), Flt("time", 0)},
         kFullScreenVS,
         kNightVisionFS,
         kNightVisionTint});
    // Full-screen passes that read one picture: copying a frame out, and smoothing its edges.
    const auto fullScreenPass = [&](const char* name, const char* fragment) {
      Add({name,
           RenderQueue::Overlay,
           BlendMode::Opaque,
           false,
           false,
           true,
           {Tex("_MainTex")},
           kFullScreenVS,
           fragment});
    };
    fullScreenPass("Hidden/Blit", kBlitFS);
    fullScreenPass("Hidden/Copy", kCopyFS);
    fullScreenPass("Hidden/Edge Smooth", kEdgeSmoothFS);
    Add({"Hidden/GUI", RenderQueue::Overlay, BlendMode::Alpha, false, false, false, {Tex("_MainTex")}, kGuiVS, kGuiFS});
  }
};

namespace {
// Building the library calls PropertyToID, which must not call Library() in turn: re-entering a
// static's initialisation is undefined.
ShaderLibrary& Library() {
  static auto* lib = new ShaderLibrary();
  return *lib;
}
}  // namespace

Shader::Shader(Desc d)
    : name_(std::move(d.name)),
      queue_(d.queue),
      blend_(d.blend),
      zWrite_(d.zWrite),
      cullBack_(d.cullBack),
      fullScreen_(d.fullScreen),
      properties_(std::move(d.properties)),
      vertex_(d.vertex),
      fragment_(d.fragment),
      tint_(d.tint) {
  // Read from properties_, since d.properties has been moved from. Both lists keep the same order,
  // which FindProperty relies on.
  for (auto& p : properties_) propertyIds_.push_back(PropertyToID(p.name));
}

// Aliases find the same object: "Diffuse" gives the shader named "Standard". An unknown name is
// logged on each call and gives null.
Shader* Shader::Find(std::string_view name) {
  auto& lib = Library();
  auto it = lib.byName.find(name);
  if (it != lib.byName.end()) return it->second;
  Debug::Log("render", "no shader named '" + std::string(name) + "'");
  return nullptr;
}

const std::vector<Shader*>& Shader::All() { return Library().all; }

// Ids count up from 0 in order of first use, each being the name's index in PropertyNames. They
// can differ between runs, so store names, not ids.
int Shader::PropertyToID(std::string_view name) {
  auto& ids = PropertyIds();
  auto it = ids.find(name);
  if (it != ids.end()) return it->second;
  int id = static_cast<int>(PropertyNames().size());
  PropertyNames().emplace_back(name);
  ids.emplace(std::string(name), id);
  return id;
}

// An id out of range gives the empty string. The reference points into a growing vector, so adding
// a new property name may invalidate it.
const std::string& Shader::PropertyName(int id) {
  static const std::string none;
  auto& names = PropertyNames();
  return id >= 0 && id < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(id)] : none;
}

// Gives null when this shader does not declare the property.
const ShaderProperty* Shader::FindProperty(int id) const {
  for (std::size_t i = 0; i < propertyIds_.size(); ++i)
    if (propertyIds_[i] == id) return &properties_[i];
  return nullptr;
}

}  // namespace platform
