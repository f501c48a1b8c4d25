// What the open inventory costs a frame: map 113 with 300 records in the inventory (100
// equipment items of every tier, 100 consumable and 100 material stacks), the window
// open on tab 0, which refreshes its grid, its counter and every cell each frame. Each
// refresh is timed on its own and the median is reported as "median_us"; the whole
// frame with the window open is the second case.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/MedianTime.h"
#include "core/GameManager.h"
#include "items/inventory/Inventory.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "tables/RowRecords.h"
#include "tests/support/GameHarness.h"

namespace {

constexpr int kRecordsOfEachKind = 100;

struct OpenInventory {
  testing_support::GameHarness game;
  items::Inventory* inventory = nullptr;

  bool Enter() {
    // The run-wide flags the start-up scene keeps, which the harness skips: without them
    // every frame would search the scene for them.
    engine::Object* flags = game.world().CreateObject("GameManager");
    flags->AddComponent<core::GameManager>();
    game.world().KeepAcrossLoads(flags);
    if (!game.EnterMap()) return false;
    game.runner.Step(60);
    Fill();
    inventory = items::Inventory::Instance();
    if (!inventory) return false;
    inventory->Open();
    inventory->TabClick(0);
    game.runner.Step(2);
    return true;
  }

  // Records of real rows: equipment of every row in turn, one stack of each consumable
  // and material row in turn (the ids repeat as stacks of their own).
  void Fill() {
    items::ItemDatabase& store = *items::ItemDatabase::Instance();
    store.consumeInfo.clear();
    for (int i = 0; i < kRecordsOfEachKind; ++i) {
      store.EquipmentAdd(store.equipmentDB[static_cast<size_t>(i) % store.equipmentDB.size()].id);
      const auto& consume = store.consumeDB[static_cast<size_t>(i) % store.consumeDB.size()];
      store.consumeInfo.push_back(
          std::make_shared<tables::ConsumeInfo>(consume.id, store.NewUid(), 1 + i % 200));
      const auto& etc = store.etcDB[static_cast<size_t>(i) % store.etcDB.size()];
      store.etcInfo.push_back(
          std::make_shared<tables::EtcInfo>(etc.id, store.NewUid(), 1 + i % 200));
    }
  }
};

void InventoryRefresh300Records(benchmark::State& state) {
  OpenInventory game;
  if (!game.Enter()) {
    state.SkipWithError("map 113 was not reached");
    return;
  }
  state.counters["cells"] = static_cast<double>(game.inventory->cells.size());
  bench::TimeEach(state, [&] { game.inventory->Update(); });
}
BENCHMARK(InventoryRefresh300Records)->Unit(benchmark::kMicrosecond);

void FrameWithTheInventoryOpen(benchmark::State& state) {
  OpenInventory game;
  if (!game.Enter()) {
    state.SkipWithError("map 113 was not reached");
    return;
  }
  bench::TimeEach(state, [&] { game.game.runner.world().Tick(engine::HeadlessRunner::kFrame); });
}
BENCHMARK(FrameWithTheInventoryOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
