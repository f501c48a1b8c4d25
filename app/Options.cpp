/*
 * Declares the command-line options and reads them in one pass into an Options value, which also
 * says whether the program should end at once.
 */
#include "app/Options.h"

#include <climits>
#include <string>

#include "platform/engine/DebugLog.h"

namespace app {

Options ParseOptions(int argc, const char* const* argv) {
  Options o;
  engine::CommandLine cli("quomb-rpg", "Quomb RPG, a side-view action RPG.");
  cli.set_version_flag("--version", std::string("Quomb RPG ") + QUOMB_VERSION,
                       "print the version and exit");
  std::string configFile;
  CLI::Option* config = cli.add_option("--config", configFile,
                                       "read settings from FILE instead of the default location")
                            ->type_name("FILE");
  // Leaving --frames out keeps the 180 that Options starts with; values below 1 are refused.
  CLI::Option* frames = cli.AddWholeNumber("--frames", o.frames, 1, INT_MAX,
                                           "--frames needs a whole number of at least 1",
                                           "stop after N frames (headless runs: 180 unless given)");
  cli.add_flag("--demo", o.demo, "show the widget demo instead of the game");
  cli.add_flag("--slots", o.slots, "enter the slot screen directly, past the start-up chain");
  cli.add_flag("--headless", o.headless, "run with no window even when a display is there");
  // Tries the cloud transfer's upload from the slot screen.
  if (engine::kDevelopmentBuild)
    cli.add_flag("--cloud-upload", o.cloudUpload,
                 "upload the save to the cloud once the slot screen is reached\n"
                 "(development builds)");
  o.end = cli.Read(argc, argv, "error: ");
  // An unset configFile, as opposed to an empty path, is what sends LoadSettings to the default
  // file.
  if (config->count() > 0) o.configFile = std::filesystem::path(configFile);
  // Tells an explicit --frames 180 from the default of 180; only the explicit one limits a run
  // that has a window.
  o.framesGiven = frames->count() > 0;
  return o;
}

}  // namespace app
