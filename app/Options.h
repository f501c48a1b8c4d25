#pragma once

// The program's command-line options and their one reading: every option takes its
// value as "--frames 5" or "--frames=5", and --help lists them all.

#include <filesystem>
#include <optional>

#include "platform/engine/CommandLine.h"

namespace app {

struct Options {
  std::optional<std::filesystem::path> configFile;
  int frames = 180;
  bool framesGiven = false;
  bool demo = false;
  bool slots = false;
  bool cloudUpload = false;  // development builds only
  bool headless = false;
  // Set when the program ends on its options: after --help or --version, or a mistake.
  std::optional<engine::CommandLineEnd> end;
};

Options ParseOptions(int argc, const char* const* argv);

}  // namespace app
