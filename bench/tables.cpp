#include <benchmark/benchmark.h>

#include "tables/Content.h"
#include "tables/CopyTable.h"

namespace {

// What start-up pays for the content: open the built asset, check it against the
// game's tables, and copy all 27 tables into their row records.
void OpenAndCopyAllTables(benchmark::State& state) {
  size_t rows = 0;
  for (auto _ : state) {
    tables::OpenContent(tables::BuiltAssetPath());
    rows = 0;
#define QUOMB_BENCH_COPY(factory, table, Record, ...) \
  {                                                   \
    auto list = tables::CopyTable<tables::Record>();  \
    rows += list.size();                              \
    benchmark::DoNotOptimize(list);                   \
  }
    QUOMB_TABLES(QUOMB_BENCH_COPY)
#undef QUOMB_BENCH_COPY
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(OpenAndCopyAllTables)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
