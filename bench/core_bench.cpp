// A frame of the engine with many behaviours: the fixed cost every scene pays.
#include <benchmark/benchmark.h>

#include "kit/test_game.h"

namespace {

struct Empty : platform::Behaviour {
  void Update() override {}
};

void BM_FrameOf10000EmptyBehaviours(benchmark::State& state) {
  testkit::TestGame game;
  for (int i = 0; i < 10000; ++i) game.Create("b")->AddComponent<Empty>();
  game.Frames(2);
  for (auto _ : state) game.Frames(1);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOf10000EmptyBehaviours)->Unit(benchmark::kMicrosecond);

}  // namespace
