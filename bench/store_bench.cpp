// Saved progress costs: a changing write (one committed transaction) and a
// cached read, measured through the Prefs front as the game calls it.
// Goals: write under 50 us median, cached read under 100 ns.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace {

namespace fs = std::filesystem;
using platform::Prefs;

void Quiet(std::string_view, void*) {}

// A store in a scratch folder with a few hundred keys, about what a long save holds.
class BenchStore {
 public:
  BenchStore() {
    platform::Debug::SetSink(&Quiet, nullptr);
    dir_ = fs::temp_directory_path() / ("ridgeline-store-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    Prefs::Open(dir_);
    for (int i = 0; i < 300; ++i) {
      keys_.push_back("mission." + std::to_string(i) + ".best_score");
      Prefs::SetInt(keys_.back(), i);
    }
    Prefs::Checkpoint();
  }
  ~BenchStore() {
    Prefs::Close();
    fs::remove_all(dir_);
    platform::Debug::SetSink(nullptr, nullptr);
  }
  const std::vector<std::string>& keys() const { return keys_; }

 private:
  fs::path dir_;
  std::vector<std::string> keys_;
};

void BM_StoreWrite(benchmark::State& state) {
  BenchStore store;
  const std::string& key = store.keys()[150];
  int value = 1;
  std::size_t sinceCheckpoint = 0;
  for (auto _ : state) {
    value = value == 1 ? 2 : 1;  // alternate so every write changes the value
    Prefs::SetInt(key, value);
    // The engine checkpoints at scene loads; do the same off the clock so the log
    // stays the size a play session gives it.
    if (++sinceCheckpoint == 2000) {
      state.PauseTiming();
      Prefs::Checkpoint();
      sinceCheckpoint = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_StoreWrite)->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_StoreCachedRead(benchmark::State& state) {
  BenchStore store;
  const auto& keys = store.keys();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Prefs::GetInt(keys[i]));
    i = i + 7 < keys.size() ? i + 7 : i + 7 - keys.size();  // walk the keys, not one hot entry
  }
}
BENCHMARK(BM_StoreCachedRead)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace
