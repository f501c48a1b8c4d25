// Frame overhead of the engine: 1,000 objects, each with a component that updates,
// one that steps with physics, and one whose routine waits in a loop.
#include <benchmark/benchmark.h>

#include "platform/engine/HeadlessRunner.h"

namespace {

class Updater : public engine::Component {
 public:
  float value = 0;
  void Update() override { value += time().deltaTime; }
};

class Stepper : public engine::Component {
 public:
  float value = 0;
  void FixedUpdate() override { value += time().fixedDeltaTime; }
};

class Waiter : public engine::Component {
 public:
  int wakes = 0;
  void Start() override { StartRoutine(Loop()); }

 private:
  engine::Routine Loop() {
    while (true) {
      co_await engine::Wait(1.0);
      ++wakes;
    }
  }
};

void BM_FrameOf1000Objects(benchmark::State& state) {
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  for (int i = 0; i < 1000; ++i) {
    engine::Object* o = world.CreateObject("Object");
    o->AddComponent<Updater>();
    o->AddComponent<Stepper>();
    o->AddComponent<Waiter>();
  }
  runner.Step(2);
  for (auto _ : state) world.Tick(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameOf1000Objects)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
