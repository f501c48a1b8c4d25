// Writes the game's sound clips as WAV files under a folder: the effects of SFX
// and one short music loop for the title and for each region. The game ships no
// recorded sound; the build runs this to make some.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/engine/CommandLine.h"
#include "tools/sound_synth/Effects.h"
#include "tools/sound_synth/Music.h"

int main(int argc, char** argv) {
  engine::CommandLine cli("sound_synth", "Writes the game's effect and music clips as WAV files.");
  std::string folder;
  cli.add_option("OUTPUT_FOLDER", folder, "the folder to write the clips into")
      ->type_name("")
      ->required();
  if (auto end = cli.Read(argc, argv, "sound_synth: ")) return engine::Finish(*end);
  const std::filesystem::path out = folder;
  int written = 0;
  for (auto* make : {&sound_synth::MakeEffects, &sound_synth::MakeMusic}) {
    for (const auto& [clip, wave] : make()) {
      std::string error;
      if (!sound_synth::WriteWav(wave, out / (clip + ".wav"), error)) {
        std::fprintf(stderr, "sound_synth: %s\n", error.c_str());
        return 1;
      }
      ++written;
    }
  }
  std::printf("sound_synth: %d clips under %s\n", written, out.string().c_str());
  return 0;
}
