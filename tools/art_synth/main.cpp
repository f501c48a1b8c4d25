// Draws the game's sprites into an art folder: sprite sheets, the atlas index that
// names their frames, and animation controllers over them. The game ships no drawn
// pictures; the build runs this to make them from the content tables.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "platform/engine/CommandLine.h"
#include "tools/art_synth/Generator.h"

// Fontconfig, under cairo's text, keeps its caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}

int main(int argc, char** argv) {
  engine::CommandLine cli("art_synth", "Draws the game's sprite sheets from the content asset.");
  std::string asset, folder;
  int threads = 4;
  cli.add_option("CONTENT_ASSET", asset, "the content asset (content.db)")
      ->type_name("")
      ->required();
  cli.add_option("OUTPUT_FOLDER", folder, "the art folder to write")->type_name("")->required();
  cli.AddWholeNumber("--threads", threads, 1, 16, "a whole number from 1 to 16",
                     "sheets drawn at once (4)");
  if (auto end = cli.Read(argc, argv, "art_synth: ")) return engine::Finish(*end);
  const auto start = std::chrono::steady_clock::now();
  try {
    const auto summary = art_synth::Generate({asset, folder, threads});
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("art_synth: %d frames on %d sheets and %d controllers under %s in %.1f s\n",
                summary.frames, summary.sheets, summary.controllers, folder.c_str(), seconds);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "art_synth: %s\n", e.what());
    return 1;
  }
  return 0;
}
