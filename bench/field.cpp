// What a frame of the field costs: map 113 with the character walking to and fro
// between its walls, the whole game running (stats, controls, camera, background).
// Each frame is timed on its own and the median is reported as "median_us", so a
// stray slow frame (a save, a map-name tween starting) does not set the figure.
// The software-render case draws into a real window, with the stand-ins or with the
// drawn art: run it under Xvfb (xvfb-run -a -s "-screen 0 1280x720x24").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/screens/Slots.h"
#include "platform/audio/NullAudio.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/storage/MemoryPreferences.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/WidgetDraw.h"
#include "platform/video/SdlBackend.h"
#include "platform/video/Video.h"
#include "scenes/GameScenes.h"
#include "scenes/GameSession.h"
#include "tables/GameContent.h"

namespace {

constexpr int kTurnEvery = 150;  // frames of walking one way (2.5 s)

// The game headless, entered at map 113 with a new character, past the fade-in.
struct FieldGame {
  engine::HeadlessRunner runner;
  std::unique_ptr<physics::PhysicsWorld> physics = physics::PhysicsWorld::Attach(runner.world());
  engine::Object* system = ui::InstallEventSystem(runner.world());
  int frame = 0;
  bool right = true;

  bool Enter() {
    scenes::GameSessionOptions options;
    options.audio = std::make_shared<audio::NullAudio>();
    options.preferences = std::make_shared<storage::MemoryPreferences>();
    options.loadSave = false;
    scenes::InstallGameRoot(runner.world(), options);
    scenes::RegisterGameScenes(runner.world());
    if (!runner.Load(scenes::kSlotsScene)) return false;
    runner.Step(1);
    auto* slots = runner.world().FindObjectOfType<core::Slots>();
    if (!slots) return false;
    slots->Play(0);
    if (!runner.StepUntil([&] { return runner.world().ActiveSceneName() == "Map00113"; }, 600))
      return false;
    runner.Step(60);
    Key(input::Key::Right, true);
    return true;
  }

  void Key(input::Key key, bool down) {
    system->GetComponent<input::Input>()->Inject(input::KeyEvent{key, down, false});
  }

  // Turns round every kTurnEvery frames, so the character keeps walking.
  void Walk() {
    if (++frame % kTurnEvery != 0) return;
    Key(right ? input::Key::Right : input::Key::Left, false);
    right = !right;
    Key(right ? input::Key::Right : input::Key::Left, true);
  }
};

template <class Frame>
void TimeFrames(benchmark::State& state, FieldGame& game, Frame&& frame) {
  std::vector<double> micros;
  micros.reserve(1 << 16);
  for (auto _ : state) {
    game.Walk();
    const auto start = std::chrono::steady_clock::now();
    frame();
    const auto end = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  if (micros.empty()) return;
  std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
}

void FieldFrameHeadless(benchmark::State& state) {
  FieldGame game;
  if (!game.Enter()) {
    state.SkipWithError("map 113 was not reached");
    return;
  }
  TimeFrames(state, game, [&] { game.runner.world().Tick(engine::HeadlessRunner::kFrame); });
}
BENCHMARK(FieldFrameHeadless)->Unit(benchmark::kMicrosecond);

// Arg 0 draws every sprite as its stand-in shape; 1 draws the build's art.
void FieldFrameSoftwareRender(benchmark::State& state) {
  std::string error;
  video::WindowOptions options;
  options.software = true;
  if (state.range(0) == 1) options.artRoot = tables::ArtFolder();
  std::shared_ptr<video::SdlBackend> backend = video::SdlBackend::Open(options, error);
  if (!backend) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  {
    FieldGame game;
    video::Video video(game.runner.world(), backend);
    ui::AttachDrawing(video);
    game.system->GetComponent<ui::EventSystem>()->sortingLayers = video.sharedSortingLayers();
    if (!game.Enter()) {
      state.SkipWithError("map 113 was not reached");
      return;
    }
    TimeFrames(state, game, [&] { game.runner.world().Tick(engine::HeadlessRunner::kFrame); });
    state.counters["items"] = static_cast<double>(video.list().size());
  }
}
BENCHMARK(FieldFrameSoftwareRender)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
