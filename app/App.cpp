#include "app/App.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>

#include "app/AppWindow.h"
#include "app/GameRuntime.h"
#include "app/Options.h"
#include "core/GameConfig.h"
#include "platform/engine/Config.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/services/Device.h"
#include "platform/ui/EventSystem.h"
#include "scenes/BootScene.h"
#include "scenes/GameScenes.h"
#include "scenes/OnlineSteps.h"
#include "scenes/Registry.h"
#include "scenes/SceneNames.h"
#include "scenes/ServerSteps.h"
#include "scenes/WidgetDemo.h"

namespace app {
namespace {

using scenes::kBootScene;
using scenes::kSlotsScene;
using scenes::kWidgetDemoScene;

bool LoadConfig(engine::Config& config, const Options& options) {
  try {
    std::vector<std::string> warnings;
    if (options.configFile) {
      warnings = config.LoadFile(*options.configFile);
    } else if (std::filesystem::exists(engine::Config::DefaultPath())) {
      warnings = config.LoadFile(engine::Config::DefaultPath());
    }
    for (auto& w : warnings) std::fprintf(stderr, "warning: %s\n", w.c_str());
    return true;
  } catch (const engine::ConfigError& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    return false;
  }
}

std::unique_ptr<AppWindow> OpenWindow(engine::World& world, const Options& options) {
  if (options.headless) return nullptr;
  // Without a desktop session there is nothing to show a window on.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return nullptr;
  std::string error;
  std::unique_ptr<AppWindow> window = AppWindow::Open(world, error);
  if (!window)
    std::fprintf(stderr, "Quomb RPG: no window (%s); running headless.\n", error.c_str());
  return window;
}

}  // namespace

int RunApp(int argc, char** argv) {
  Options options = ParseOptions(argc, argv);
  if (options.end) return engine::Finish(*options.end);
  engine::Config config(core::GameConfigKeys());
  if (!LoadConfig(config, options)) return 1;

  engine::World world;
  world.random().SeedAllFromOperatingSystem();
  engine::Object* system = ui::InstallEventSystem(world);
  // Declared after the world, so that the window closes first.
  std::unique_ptr<AppWindow> window = OpenWindow(world, options);
  if (!FindContent(!window)) return 1;
  scenes::BootOptions boot = scenes::BootOptions::FromConfig(config);
  GameRuntime game = StartGame(world, config, window != nullptr, options.slots,
                               boot.sheet_LiveUpdate ? boot.loadLiveUpdate : nullptr);
  auto device = std::shared_ptr<services::Device>(window ? services::Device::Desktop()
                                                         : services::Device::Null());
  boot.attachSteps = scenes::OnlineStepsAttacher(scenes::OnlineStepsOptions::ForApp(
      config, game.dataFolder, game.preferences, device, world.dispatcher()));
  scenes::RegisterAll(world, std::move(boot));
  // The start-up chain leads to "Slots"; --slots goes past it.
  const char* scene = options.demo ? kWidgetDemoScene : options.slots ? kSlotsScene : kBootScene;
  if (!window)
    std::printf("Quomb RPG %s: running the %s scene headless for %d frames.\n", QUOMB_VERSION,
                scene, options.frames);
  try {
    if (!world.LoadSceneNow(scene)) return 1;
  } catch (const std::exception& e) {  // a bad live-update asset, for one
    std::fprintf(stderr, "error: %s\n", e.what());
    return 1;
  }
  auto* input = system->GetComponent<input::Input>();
  bool limited = !window || options.framesGiven;
  int frame = 0;
  engine::RunFrameLoop(world, 60, [&] {
    if (options.cloudUpload && world.ActiveSceneName() == kSlotsScene) {
      options.cloudUpload = false;
      std::printf("Quomb RPG: cloud upload %s.\n",
                  scenes::RequestCloudUpload(world) ? "started" : "refused");
    }
    return !input->quitRequested() && !device->quitRequested() &&
           (!limited || frame++ < options.frames);
  });
  std::printf("Quomb RPG: %s scene ran %lld frames (%s loaded).\n", scene,
              static_cast<long long>(world.time().frameCount), world.ActiveSceneName().c_str());
  return 0;
}

}  // namespace app
