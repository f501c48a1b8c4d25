// What a full run of the art generator costs: every sheet, the atlas index and the
// controllers, drawn from the build's content asset into a fresh folder, with the
// threads the build gives it and with one.
#include <benchmark/benchmark.h>

#include "tables/Content.h"
#include "tests/support/TempDir.h"
#include "tools/art_synth/Generator.h"

namespace {

void FullRun(benchmark::State& state) {
  for (auto _ : state) {
    testing_support::TempDir out("quomb-bench-art");
    const auto summary = art_synth::Generate(
        {tables::BuiltAssetPath(), out / "art", static_cast<int>(state.range(0))});
    state.counters["frames"] = summary.frames;
    state.counters["sheets"] = summary.sheets;
  }
}
BENCHMARK(FullRun)->Arg(4)->Arg(1)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
