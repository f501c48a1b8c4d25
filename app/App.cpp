/*
 * Takes the program from its command line to its exit status. RunApp reads the options, RunGame
 * opens settings, storage, world and window in that order, and Play loads the content, starts the
 * services and runs the frame loop. Trouble travels as StartupFailure: RunGame shows it when a
 * window is open, otherwise RunApp logs it, and both give status 1. Options is passed by reference
 * because the frame loop clears a request in it.
 */
#include "app/App.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppWindow.h"
#include "app/GameRuntime.h"
#include "app/Options.h"
#include "app/StartupChecks.h"
#include "app/StartupFailure.h"
#include "core/GameConfig.h"
#include "platform/engine/Config.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/logging/Log.h"
#include "platform/services/Device.h"
#include "platform/ui/EventSystem.h"
#include "platform/video/MessageScreen.h"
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

// Without a desktop session there is nothing to show a window on, and the game runs
// headless as with --headless. A display that is named but cannot be used stops the
// start instead: a game running where nobody can see it helps nobody.
std::unique_ptr<AppWindow> OpenWindow(engine::World& world, const Options& options) {
  if (options.headless) return nullptr;
  const std::string display = NamedDisplay();
  if (display.empty()) return nullptr;
  video::WindowOptions windowOptions;
  // Fonts are looked for only once a display is named, so a headless run starts on a machine that
  // has none. FindFonts throws its own StartupFailure when one is missing.
  windowOptions.fonts = FindFonts();
  std::string error;
  std::unique_ptr<AppWindow> window = AppWindow::Open(world, error, windowOptions);
  if (!window)
    throw StartupFailure("no window can be opened", display + " (" + error + ")",
                         "start the game inside the desktop session, or give --headless (or "
                         "unset DISPLAY and WAYLAND_DISPLAY) to run it with no window");
  return window;
}

void LoadFirstScene(engine::World& world, const char* scene) {
  bool loaded = false;
  try {
    // Failure comes in two forms that need different advice: an exception means the scene could
    // not be built, while false is reported as a scene that is not there.
    loaded = world.LoadSceneNow(scene);
  } catch (const std::exception& e) {  // a bad live-update asset, for one
    throw StartupFailure("the first scene cannot be built", e.what(),
                         "mend what it names, or reinstall the game");
  }
  if (!loaded) throw StartupFailure("the first scene is not there", scene, "reinstall the game");
}

// The game from its content to the end of its frame loop.
int Play(engine::World& world, engine::Object* system, AppWindow* window,
         const engine::Config& config, const GameStorage& storage, Options& options) {
  std::shared_ptr<const loc::TermTable> terms = LoadContent(!window);
  scenes::BootOptions boot = scenes::BootOptions::FromConfig(config);
  auto device = std::shared_ptr<services::Device>(window ? services::Device::Desktop()
                                                         : services::Device::Null());
  // The runtime is a local of Play, so its physics and sound are released before the world, which
  // RunGame owns. boot is only read here, because RegisterAll takes it by move further down.
  GameRuntime game =
      StartGame(world, config, storage, std::move(terms), window != nullptr, device, options.slots,
                boot.sheet_LiveUpdate ? boot.loadLiveUpdate : nullptr);
  // Needs the data folder and preferences that StartGame put in the runtime, and must be set
  // before boot is moved away.
  boot.attachSteps = scenes::OnlineStepsAttacher(scenes::OnlineStepsOptions::ForApp(
      config, game.dataFolder, game.preferences, device, world.dispatcher()));
  scenes::RegisterAll(world, std::move(boot));
  // The start-up chain leads to "Slots"; --slots goes past it.
  const char* scene = options.demo ? kWidgetDemoScene : options.slots ? kSlotsScene : kBootScene;
  if (!window)
    std::printf("Quomb RPG %s: running the %s scene headless for %d frames.\n", QUOMB_VERSION,
                scene, options.frames);
  LoadFirstScene(world, scene);
  auto* input = system->GetComponent<input::Input>();
  // A headless run always has a limit, 180 frames unless --frames is given; a run with a window
  // has one only when --frames is given.
  bool limited = !window || options.framesGiven;
  int frame = 0;
  engine::RunFrameLoop(world, 60, [&] {
    if (options.cloudUpload && world.ActiveSceneName() == kSlotsScene) {
      // Cleared before the request is made, so the upload is asked for once even when it is
      // refused.
      options.cloudUpload = false;
      std::printf("Quomb RPG: cloud upload %s.\n",
                  scenes::RequestCloudUpload(world) ? "started" : "refused");
    }
    // With --frames 3 the limit lets frames 0, 1 and 2 through and the fourth call returns false.
    // An unlimited run never reaches the increment, so the counter cannot overflow.
    return !input->quitRequested() && !device->quitRequested() &&
           (!limited || frame++ < options.frames);
  });
  std::printf("Quomb RPG: %s scene ran %lld frames (%s loaded).\n", scene,
              static_cast<long long>(world.time().frameCount), world.ActiveSceneName().c_str());
  return 0;
}

int RunGame(Options& options) {
  engine::Config config(core::GameConfigKeys());
  std::vector<std::string> warnings = LoadSettings(config, options);
  // Declared before the world, so the folder's lock is held until the world and the window are
  // gone.
  GameStorage storage = OpenStorage(config);
  for (const auto& w : warnings) logging::Warn("config", w);

  engine::World world;
  world.random().SeedAllFromOperatingSystem();
  engine::Object* system = ui::InstallEventSystem(world);
  // Declared after the world, so that the window closes first.
  std::unique_ptr<AppWindow> window = OpenWindow(world, options);
  try {
    return Play(world, system, window.get(), config, storage, options);
  } catch (const StartupFailure& failure) {
    // With no window the failure goes on to RunApp, which logs it; logging it here as well would
    // report it twice.
    if (!window) throw;
    logging::Error("app", failure.what());
    video::ShowMessageUntilDismissed(window->backend(), failure.what(),
                                     options.framesGiven ? options.frames : 0);
    return 1;
  }
}

}  // namespace

int RunApp(int argc, char** argv) {
  Options options = ParseOptions(argc, argv);
  if (options.end) return engine::Finish(*options.end);
  try {
    // Failures from the settings, the storage or opening the window come straight here, since
    // RunGame's own handler covers only Play.
    return RunGame(options);
  } catch (const StartupFailure& failure) {
    logging::Error("app", failure.what());
    return 1;
  }
}

}  // namespace app
