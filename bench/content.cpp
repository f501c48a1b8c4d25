// What the crafting window and a dungeon run cost a frame. The crafting window is open
// on map 113 with a recipe of three ingredients selected over 300 inventory stacks (its
// six ingredient cells, their owned sums and count texts refresh each frame); the run
// is boss dungeon 0 with its timer counting and its clear test watching the boss. Each
// step is timed on its own and the median is reported as "median_us".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/MedianTime.h"
#include "core/GameManager.h"
#include "core/screens/FadeInOut.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "progression/content/Content.h"
#include "progression/content/Content_Timer.h"
#include "progression/content/Craft.h"
#include "tests/support/GameHarness.h"

namespace {

constexpr int kStacks = 300;

struct InGame {
  testing_support::GameHarness game;

  bool Enter(int level) {
    // The run-wide flags the start-up scene keeps, which the harness skips.
    engine::Object* flags = game.world().CreateObject("GameManager");
    flags->AddComponent<core::GameManager>();
    game.world().KeepAcrossLoads(flags);
    if (!game.EnterMap({.level = level})) return false;
    game.runner.Step(60);
    return true;
  }

  // Material stacks of the table's rows in turn, the first recipe's ingredients among them.
  void Fill() {
    items::ItemDatabase& store = *items::ItemDatabase::Instance();
    for (int i = 0; i < kStacks; ++i) {
      const auto& etc = store.etcDB[static_cast<size_t>(i) % store.etcDB.size()];
      store.etcInfo.push_back(
          std::make_shared<tables::EtcInfo>(etc.id, store.NewUid(), 1 + i % 200));
    }
  }
};

void CraftRefresh300Stacks(benchmark::State& state) {
  InGame g;
  if (!g.Enter(10)) {
    state.SkipWithError("map 113 was not reached");
    return;
  }
  g.Fill();
  progression::Craft* craft = progression::Craft::Instance();
  if (!craft || craft->craftDB.empty()) {
    state.SkipWithError("no crafting window");
    return;
  }
  craft->Open(0);
  craft->Click(craft->craftDB[0].craftItem);
  g.game.runner.Step(2);
  bench::TimeEach(state, [&] { craft->Update(); });
}
BENCHMARK(CraftRefresh300Stacks)->Unit(benchmark::kMicrosecond);

void FrameOfABossDungeonRun(benchmark::State& state) {
  InGame g;
  if (!g.Enter(10)) {
    state.SkipWithError("map 113 was not reached");
    return;
  }
  progression::Content* content = progression::Content::Instance();
  content->Enter(0, "10,10000,180");
  if (!g.game.StepUntilScene("Map10000")) {
    state.SkipWithError("the dungeon was not reached");
    return;
  }
  g.game.runner.Step(60);
  bench::TimeEach(state, [&] {
    // The countdown never runs out while measured.
    if (auto* timer = content->timer.Get()) timer->time = 100;
    g.game.runner.world().Tick(engine::HeadlessRunner::kFrame);
  });
}
BENCHMARK(FrameOfABossDungeonRun)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
