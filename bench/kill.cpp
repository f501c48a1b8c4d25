// What a busy fight costs: 30 monsters chasing the character on a wide floor, a cast
// every 0.6 s to alternate sides with its damage numbers, and the weaker monsters dying,
// dropping coins that are picked up, and reviving. The whole game runs headless.
//   BusyFieldFrame: each frame of 1/60 s timed on its own, the median as "median_us".
//   SimulationSpeed: 10 simulated minutes of it as fast as it runs, reported as
//   "sim_s_per_s" (simulated seconds per wall second).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "core/GameManager.h"
#include "field/drops/MonsterDrop.h"
#include "field/monsters/Monster.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/input/Key.h"
#include "tests/support/FieldRig.h"
#include "tests/support/MonsterRow.h"

namespace {

using testing_support::FieldRig;
using testing_support::MapSpec;

constexpr int kMonsters = 30, kWeakEvery = 5;  // every fifth dies to two casts
constexpr double kCastSeconds = 0.6;
constexpr int kTough = 100, kWeak = 101;
constexpr float kWidth = 40;

struct BusyField {
  FieldRig rig{MapSpec().Bounds(kWidth, 12).Ground(0, kWidth, 1).Spawn(kWidth / 2, 1.5f)};
  int frame = 0;

  BusyField() {
    // The game root holds it in every game; without it the event banner searches the
    // scene for it every frame, which the game never does.
    rig.world().CreateObject("GameManager")->AddComponent<core::GameManager>();
    std::vector<field::Monster*> monsters;
    for (int i = 0; i < kMonsters; ++i) {
      const int id = i % kWeakEvery == 0 ? kWeak : kTough;
      const float x = 1 + (kWidth - 2) * static_cast<float>(i) / (kMonsters - 1);
      monsters.push_back(rig.FixtureMonster(Row(id), x, 1.5f)->GetComponent<field::Monster>());
    }
    field::MonsterDrop::Instance()->dropDB =
        tables::RowList<tables::DropTable>({{kWeak, 3000000, 5, 15, 100}});
    rig.Steps(1);
    for (field::Monster* m : monsters) m->DamageCalculation(1);  // all of them chase
    rig.Steps(60);
  }
  static tables::MonsterTable Row(int id) {
    return testing_support::MonsterRow(
        {.id = id, .attack = 0, .hp = id == kWeak ? 400 : 1000000000, .exp = 3});
  }
  // A frame of `seconds`, with a cast every 0.6 s to the right and to the left in turn.
  void Frame(double seconds = engine::HeadlessRunner::kFrame) {
    const int castEvery = std::max(1, static_cast<int>(std::lround(kCastSeconds / seconds)));
    if (frame % castEvery == 0) {
      engine::Object& hero = rig.object();
      hero.localScale.x = (frame / castEvery) % 2 == 0 ? 1.0f : -1.0f;
      rig.Key(input::Key::Num1, true);
    } else if (frame % castEvery == 1 || castEvery == 1) {
      rig.Key(input::Key::Num1, false);
    }
    ++frame;
    rig.world().Tick(seconds);
  }
};

void BusyFieldFrame(benchmark::State& state) {
  BusyField game;
  std::vector<double> micros;
  micros.reserve(1 << 16);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    game.Frame();
    const auto end = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  if (micros.empty()) return;
  std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
}
BENCHMARK(BusyFieldFrame)->Unit(benchmark::kMicrosecond);

// Frames of 1/60 s as the game runs (argument 60), or of 0.2 s (argument 5), as a
// headless run may step it: fewer frames, the same physics steps.
void SimulationSpeed(benchmark::State& state) {
  constexpr double kSimulated = 10 * 60;  // seconds
  const double frameSeconds = 1.0 / static_cast<double>(state.range(0));
  const auto frames = static_cast<int>(std::lround(kSimulated / frameSeconds));
  double wall = 0;
  for (auto _ : state) {
    BusyField game;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) game.Frame(frameSeconds);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["sim_s_per_s"] = static_cast<double>(state.iterations()) * kSimulated / wall;
}
BENCHMARK(SimulationSpeed)->Arg(60)->Arg(5)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
