#include "platform/audio/OpenAudio.h"

#include "platform/audio/NullAudio.h"
#include "platform/audio/SdlAudio.h"

namespace audio {

std::unique_ptr<AudioBackend> OpenAudio(const AudioOptions& options) {
  if (!options.enabled) return std::make_unique<NullAudio>();
  ClipLibrary::Reporter report =
      options.report ? options.report : ClipLibrary::StandardErrorReporter();
  std::string error;
  if (auto sdl = SdlAudio::Open(ClipLibrary::Searching(options.soundRoots, report), error))
    return sdl;
  report("no sound device could be opened (" + error + "); the game goes on without sound");
  return std::make_unique<NullAudio>();
}

}  // namespace audio
