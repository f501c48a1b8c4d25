/*
 * Runs the program from the command line to the exit code. Options are parsed first, then the
 * configuration is loaded, and only then is the world made, its scenes registered and the boot
 * scene run for the chosen number of frames. The exit code is 2 for a bad command line, 1 when the
 * configuration or the boot scene fails to load, and 0 otherwise.
 */
#include "scenes/App.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameConfig.h"
#include "platform/engine/Config.h"
#include "platform/engine/Format.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/World.h"
#include "scenes/Registry.h"
#include "scenes/SceneNames.h"

namespace scenes {
namespace {

struct Options {
  std::optional<std::filesystem::path> configFile;
  int frames = 180;
  bool help = false;
  bool version = false;
  std::string error;
};

constexpr const char* kUsage =
    "usage: quomb-rpg [--config FILE] [--frames N] [--version] [--help]\n"
    "  --config FILE  read settings from FILE instead of the default location\n"
    "  --frames N     stop after N frames (headless runs)\n";

Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Moves the loop's index along, so the value is not read again as an option. Whatever follows
    // is taken as it is: "--config --help" names a file called "--help".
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
    } else {
      // Parsing goes on after an error, so with several the last one is reported.
      o.error = "unknown option " + std::string(arg);
    }
  }
  return o;
}

bool LoadConfig(engine::Config& config, const Options& options) {
  try {
    std::vector<std::string> warnings;
    // A file named by the user is loaded without asking whether it exists, while a missing default
    // file is simply passed over.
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

}  // namespace

int RunApp(int argc, char** argv) {
  Options options = ParseOptions(argc, argv);
  // Errors are tested before help and version, so "--help --bogus" prints the error and returns 2.
  if (!options.error.empty()) {
    std::fprintf(stderr, "error: %s\n%s", options.error.c_str(), kUsage);
    return 2;
  }
  if (options.help) {
    std::fputs(kUsage, stdout);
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
  RegisterAll(world);
  std::printf(
      "Quomb RPG %s: there is no window yet; running the boot scene headless for %d frames.\n",
      QUOMB_VERSION, options.frames);
  if (!world.LoadSceneNow(kBootScene)) return 1;
  int frame = 0;
  // The old value is compared, so the condition holds for exactly the chosen number of calls: with
  // 3 it sees 0, 1 and 2, and ends the loop at 3.
  engine::RunFrameLoop(world, 60, [&] { return frame++ < options.frames; });
  std::printf("Quomb RPG: boot scene ran %lld frames (%s loaded).\n",
              static_cast<long long>(world.time().frameCount), world.ActiveSceneName().c_str());
  return 0;
}

}  // namespace scenes
