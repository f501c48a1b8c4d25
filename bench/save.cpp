// Database::Save of a late-game record (300 items, three characters with full skill
// and story lists, full progress lists and rankings), including the atomic commit to
// the preferences store, beside one plain atomic write of the same bytes to the same
// store. The goal: under 2 ms, and under twice the plain write.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/save/SaveCodec.h"
#include "core/save/SaveStorage.h"
#include "platform/storage/SqlitePreferences.h"
#include "tables/saved/SaveJson.h"
#include "tests/support/LateGameState.h"
#include "tests/support/SaveFixture.h"

namespace {

std::filesystem::path BenchFolder() {
  auto folder = std::filesystem::temp_directory_path() / "quomb-bench-save";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

std::shared_ptr<storage::Preferences> OpenStore(const std::filesystem::path& folder) {
  return std::shared_ptr<storage::Preferences>(
      storage::SqlitePreferences::Open(folder / "preferences.sqlite3"));
}

void BM_DatabaseSave(benchmark::State& state) {
  auto folder = BenchFolder();
  testing_support::SaveRig rig(OpenStore(folder), folder);
  testing_support::FillLateGame(*rig.db, *rig.items, 1);
  rig.db->Save();
  int64_t bytes = static_cast<int64_t>(rig.prefs().GetString(core::SaveStorage::kDataKey).size());
  int toggle = 0;
  for (auto _ : state) {
    rig.db->coin = 1000 + (++toggle & 1);  // a change, as before every real save
    rig.db->Save();
  }
  state.counters["stored_bytes"] = static_cast<double>(bytes);
  state.counters["json_bytes"] =
      static_cast<double>(tables::WriteSaveJson(rig.db->saveData).size());
}

// The floor: the store's share of a save. SQLite writes again only the pages of the
// value whose bytes differ, and the cipher's chaining changes every byte from the first
// changed block on, so the pages a save writes depend on where its change lies. The
// floor therefore stores the very values the save benchmark stores, taking turns as
// they do, and writes the same pages.
void BM_PlainWriteOfTheSameBytes(benchmark::State& state) {
  std::string stored[2];
  {
    testing_support::SaveRig rig;
    testing_support::FillLateGame(*rig.db, *rig.items, 1);
    for (int coin : {0, 1}) {
      rig.db->coin = 1000 + coin;
      rig.db->Save();
      stored[coin] = rig.prefs().GetString(core::SaveStorage::kDataKey);
    }
  }
  auto folder = BenchFolder();
  auto prefs = OpenStore(folder);
  prefs->SetString(core::SaveStorage::kDataKey, stored[0]);  // as the save before the loop
  prefs->Flush();
  int toggle = 0;
  for (auto _ : state) {
    prefs->SetString(core::SaveStorage::kDataKey, stored[++toggle & 1]);
    prefs->Flush();
  }
  state.counters["stored_bytes"] = static_cast<double>(stored[0].size());
}

// The parts of a save without the store, with the buffers reused as Save reuses them.
void BM_SaveJson(benchmark::State& state) {
  testing_support::SaveRig rig;
  testing_support::FillLateGame(*rig.db, *rig.items, 1);
  rig.db->Save();
  std::string json;
  for (auto _ : state) {
    tables::WriteSaveJson(rig.db->saveData, json);
    benchmark::DoNotOptimize(json.data());
  }
}

void BM_Encipher(benchmark::State& state) {
  testing_support::SaveRig rig;
  testing_support::FillLateGame(*rig.db, *rig.items, 1);
  rig.db->Save();
  std::string json = tables::WriteSaveJson(rig.db->saveData), stored;
  crypto::Bytes scratch;
  auto cipher = testing_support::TestSaveCipher();
  for (auto _ : state) {
    cipher->Encrypt(json, stored, scratch);
    benchmark::DoNotOptimize(stored.data());
  }
}

}  // namespace

BENCHMARK(BM_DatabaseSave)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_PlainWriteOfTheSameBytes)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_SaveJson)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_Encipher)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK_MAIN();
