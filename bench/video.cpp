// What a busy screen costs each frame: 200 widgets with text over 100 sprites.
// The draw list is built from the world and drawn by the SDL software renderer
// into a real window (run under Xvfb: xvfb-run -a -s "-screen 0 1280x720x24").
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/Format.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/WidgetDraw.h"
#include "platform/ui/WidgetFactory.h"
#include "platform/video/Camera.h"
#include "platform/video/NullBackend.h"
#include "platform/video/SdlBackend.h"
#include "platform/video/SpriteRenderer.h"
#include "platform/video/Video.h"

namespace {

constexpr int kSprites = 100;
constexpr int kColumns = 20, kRows = 10;  // 200 widgets

// Widget backgrounds at the given opacity: translucent ones cost the software
// renderer a blend for every pixel, opaque ones a plain fill.
void BuildScreen(engine::World& world, float widgetAlpha) {
  engine::Object* cam = world.CreateObject("Main Camera");
  cam->AddComponent<video::Camera>();
  for (int i = 0; i < kSprites; ++i) {
    engine::Object* o = world.CreateObject("Sprite");
    o->localPosition = {-5 + (i % 10) * 1.1f, -2.5f + (i / 10) * 0.55f, 0};
    o->localScale = {i % 2 ? -0.5f : 0.5f, 0.5f, 1};
    auto* s = o->AddComponent<video::SpriteRenderer>();
    s->sprite = video::Sprite::FromPath("Monster/" + engine::FormatInt(i % 7),
                                        {0.2f + (i % 5) * 0.15f, 0.6f, 0.4f, 1});
    s->sortingOrder = i % 3;
  }
  engine::Object* canvas = ui::CreateCanvas(world, "Canvas");
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      engine::Vec2 at{-640 + 32 + c * 64.0f, 360 - 36 - r * 72.0f};
      ui::CreateButton(canvas, "Cell",
                       "<color=#FFD700>" + engine::FormatInt(r * kColumns + c) + "</color> g", at,
                       {60, 30}, {0.2f, 0.3f, 0.5f, widgetAlpha});
    }
}

void BuildDrawListOnly(benchmark::State& state) {
  engine::HeadlessRunner runner;
  auto backend = std::make_shared<video::NullBackend>();
  video::Video video(runner.world(), backend);
  ui::AttachDrawing(video);
  BuildScreen(runner.world(), 0.8f);
  size_t items = 0;
  for (auto _ : state) items = video.BuildDrawList().size();
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BuildDrawListOnly)->Unit(benchmark::kMillisecond);

void BuildAndSoftwareRender(benchmark::State& state) {
  std::string error;
  video::WindowOptions options;
  options.software = true;
  std::shared_ptr<video::SdlBackend> backend = video::SdlBackend::Open(options, error);
  if (!backend) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  {
    engine::HeadlessRunner runner;
    video::Video video(runner.world(), backend);
    ui::AttachDrawing(video);
    BuildScreen(runner.world(), static_cast<float>(state.range(0)) / 100);
    video.Draw();  // the first frame renders every text once
    for (auto _ : state) video.Draw();
    state.counters["items"] = static_cast<double>(video.list().size());
  }
}
// The argument is the widgets' opacity in percent.
BENCHMARK(BuildAndSoftwareRender)->Arg(80)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
