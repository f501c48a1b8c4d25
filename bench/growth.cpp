// What the growth windows cost: the open enchant window refreshes its row, its preview,
// its cell and its counts every frame, here over 300 material stacks; and one enchant
// try from the tap to its save, with the coins and stones topped up before each. Each
// step is timed on its own and the median is reported as "median_us".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/MedianTime.h"
#include "core/GameManager.h"
#include "core/save/Database.h"
#include "items/growth/Enchant.h"
#include "items/growth/GrowthRules.h"
#include "items/inventory/ItemPanel.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "tests/support/GameHarness.h"

namespace {

constexpr int kStacks = 300;

struct OpenEnchant {
  testing_support::GameHarness game;
  items::Enchant* enchant = nullptr;
  std::shared_ptr<tables::EquipmentInfo> sword;

  bool Enter() {
    engine::Object* flags = game.world().CreateObject("GameManager");
    flags->AddComponent<core::GameManager>();
    game.world().KeepAcrossLoads(flags);
    if (!game.EnterMap()) return false;
    game.runner.Step(60);
    items::ItemDatabase& store = *items::ItemDatabase::Instance();
    for (int i = 0; i < kStacks; ++i)
      store.etcInfo.push_back(std::make_shared<tables::EtcInfo>(
          i % 2 ? items::Enchant::kWeaponStone : 3030000, store.NewUid(), 1));
    sword = store.EquipmentAdd(1011200);
    auto* panel = items::ItemPanel::Instance();
    enchant = game.world().FindObjectOfType<items::Enchant>(true);
    if (!panel || !enchant) return false;
    panel->equipmentInfo = sword;
    enchant->EnchantOpen();
    game.runner.Step(2);
    return items::growth::IsOpen(enchant->object());
  }
};

void EnchantWindowFrame300Stacks(benchmark::State& state) {
  OpenEnchant game;
  if (!game.Enter()) {
    state.SkipWithError("the enchant window did not open");
    return;
  }
  bench::TimeEach(state, [&] { game.game.runner.Step(1); });
}
BENCHMARK(EnchantWindowFrame300Stacks)->Unit(benchmark::kMicrosecond);

void EnchantTryWithItsSave(benchmark::State& state) {
  OpenEnchant game;
  if (!game.Enter()) {
    state.SkipWithError("the enchant window did not open");
    return;
  }
  core::Database& db = game.game.db();
  items::ItemDatabase& store = *items::ItemDatabase::Instance();
  bench::TimeEach(state, [&] {
    state.PauseTiming();
    db.coin = 1000000;
    store.EtcAdd(items::Enchant::kWeaponStone, 20);
    game.sword->enchant = 0;
    items::growth::SetOpen(game.enchant->object(), true);
    state.ResumeTiming();
    game.enchant->Enchants();
  });
}
BENCHMARK(EnchantTryWithItsSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
