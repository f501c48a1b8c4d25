#include "app/App.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/AppWindow.h"
#include "app/GameRuntime.h"
#include "core/GameConfig.h"
#include "platform/engine/Config.h"
#include "platform/engine/Format.h"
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

struct Options {
  std::optional<std::filesystem::path> configFile;
  int frames = 180;
  bool framesGiven = false;
  bool demo = false;
  bool slots = false;
  bool cloudUpload = false;
  bool headless = false;
  bool help = false;
  bool version = false;
  std::string error;
};

constexpr const char* kUsage =
    "usage: quomb-rpg [--config FILE] [--frames N] [--demo] [--slots] [--headless] [--version]\n"
    "                 [--help]\n"
    "  --config FILE  read settings from FILE instead of the default location\n"
    "  --frames N     stop after N frames (headless runs: 180 unless given)\n"
    "  --demo         show the widget demo instead of the game\n"
    "  --slots        enter the slot screen directly, past the start-up chain\n"
    "  --headless     run with no window even when a display is there\n";
// Development builds only: tries the cloud transfer's upload from the slot screen.
constexpr const char* kDevelopmentUsage =
    "  --cloud-upload upload the save to the cloud once the slot screen is reached\n"
    "                 (development builds)\n";

Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--config") {
      auto v = value();
      if (!v)
        o.error = "--config needs a file";
      else
        o.configFile = std::filesystem::path(*v);
    } else if (arg == "--frames") {
      auto v = value();
      auto n = v ? engine::ParseInt32(*v) : std::nullopt;
      if (!n || *n < 1)
        o.error = "--frames needs a whole number of at least 1";
      else
        o.frames = *n;
      o.framesGiven = true;
    } else if (arg == "--demo") {
      o.demo = true;
    } else if (arg == "--slots") {
      o.slots = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--cloud-upload" && engine::kDevelopmentBuild) {
      o.cloudUpload = true;
    } else {
      o.error = "unknown option " + std::string(arg);
    }
  }
  return o;
}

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
  if (!options.error.empty()) {
    std::fprintf(stderr, "error: %s\n%s", options.error.c_str(), kUsage);
    return 2;
  }
  if (options.help) {
    std::fputs(kUsage, stdout);
    if (engine::kDevelopmentBuild) std::fputs(kDevelopmentUsage, stdout);
    return 0;
  }
  if (options.version) {
    std::printf("Quomb RPG %s\n", QUOMB_VERSION);
    return 0;
  }
  engine::Config config(core::GameConfigKeys());
  if (!LoadConfig(config, options)) return 1;

  engine::World world;
  world.random().SeedAllFromOperatingSystem();
  engine::Object* system = ui::InstallEventSystem(world);
  // Declared after the world, so that the window closes first.
  std::unique_ptr<AppWindow> window = OpenWindow(world, options);
  if (!FindContent(!window)) return 1;
  GameRuntime game = StartGame(world, config, window != nullptr, options.slots);
  auto device = std::shared_ptr<services::Device>(window ? services::Device::Desktop()
                                                         : services::Device::Null());
  scenes::BootOptions boot = scenes::BootOptions::FromConfig(config);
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
