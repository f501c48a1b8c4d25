// What auto play costs: a level-10 character hunting by itself in map 108 (its monsters
// of level 7 and 9), with potions for the run, the whole game headless.
//   AutoPlaySpeed: 10 simulated minutes as fast as they run, as "sim_s_per_s"
//   (simulated seconds per wall second), and the levels gained as "levels"; frames of
//   1/60 s as the game runs (argument 60) or of 0.2 s (argument 5), as the soak steps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "field/controls/Controller.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/World.h"
#include "tests/support/GameHarness.h"

namespace {

void AutoPlaySpeed(benchmark::State& state) {
  constexpr double kSimulated = 10 * 60;  // seconds
  const double frameSeconds = 1.0 / static_cast<double>(state.range(0));
  const auto frames = static_cast<int>(std::lround(kSimulated / frameSeconds));
  double wall = 0;
  int levels = 0;
  for (auto _ : state) {
    testing_support::GameHarness game;
    if (!game.EnterMap({.level = 10, .map = 108})) {
      state.SkipWithError("map 108 never came");
      return;
    }
    game.items().ConsumeAdd(game.db().slot->hpPotion, 1000);
    game.items().ConsumeAdd(game.db().slot->mpPotion, 1000);
    field::Controller::Instance()->Auto();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) game.world().Tick(frameSeconds);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    levels += game.db().slot->lv - 10;
  }
  state.counters["sim_s_per_s"] = static_cast<double>(state.iterations()) * kSimulated / wall;
  state.counters["levels"] = static_cast<double>(levels) / static_cast<double>(state.iterations());
}
BENCHMARK(AutoPlaySpeed)->Arg(60)->Arg(5)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
