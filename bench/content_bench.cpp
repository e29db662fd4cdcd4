// How long content takes to make, and how heavy a scene it makes. The whole kit
// (every rig, rifle, sound, landscape, sky and texture) must come in under a
// second at start-up; a full hunting scene must stay under 150,000 triangles.
//   cmake --preset bench && cmake --build --preset bench && build-bench/ridgeline_bench --benchmark_filter=Content
#include <benchmark/benchmark.h>

#include <algorithm>

#include "content/content_cache.h"
#include "content/creature_builders.h"
#include "content/landscape.h"
#include "content/rifle_models.h"
#include "content/sky_presets.h"
#include "content/sound_kit.h"

namespace {

void BM_ContentEverything(benchmark::State& state) {
  for (auto _ : state) {
    game::ContentCache::Get().Clear();
    game::ContentCache::Get().BuildAll();
    benchmark::DoNotOptimize(game::ContentCache::Get().stats().built);
  }
  state.counters["items"] = game::ContentCache::Get().stats().built;
  game::ContentCache::Get().Clear();
}
BENCHMARK(BM_ContentEverything)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ContentRigs(benchmark::State& state) {
  std::size_t tris = 0;
  for (auto _ : state) {
    tris = 0;
    for (const std::string& n : game::CreatureNames()) tris += game::BuildCreature(n, 0).TriangleCount();
    for (int i = 1; i <= 7; ++i) tris += game::BuildRifle(i).TriangleCount();
  }
  state.counters["triangles"] = static_cast<double>(tris);
}
BENCHMARK(BM_ContentRigs)->Unit(benchmark::kMillisecond);

void BM_ContentSounds(benchmark::State& state) {
  double seconds = 0;
  for (auto _ : state) {
    seconds = 0;
    for (const std::string& n : game::SoundNames()) seconds += game::BuildSound(n).length();
  }
  state.counters["audio_seconds"] = seconds;
}
BENCHMARK(BM_ContentSounds)->Unit(benchmark::kMillisecond);

// One landscape, and the triangles of a full hunting scene in it: terrain,
// vegetation, water, sky, ten of the heaviest animal and the heaviest rifle.
void BM_ContentLandscape(benchmark::State& state) {
  const game::LandscapeDesc& d = game::LandscapeDescs()[static_cast<std::size_t>(state.range(0))];
  std::size_t land = 0;
  for (auto _ : state) land = game::BuildLandscape(d).TriangleCount();
  std::size_t animal = 0, rifle = 0;
  for (const std::string& n : game::CreatureNames())
    animal = std::max(animal, game::BuildCreature(n, 0).TriangleCount());
  for (int i = 1; i <= 7; ++i) rifle = std::max(rifle, game::BuildRifle(i).TriangleCount());
  std::size_t sky = game::BuildSkyDome(game::GetSkyPreset(d.sky), 900, 1).triangleCount();
  state.SetLabel(d.name);
  state.counters["scene_triangles"] = static_cast<double>(land + sky + 10 * animal + rifle);
}
BENCHMARK(BM_ContentLandscape)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
