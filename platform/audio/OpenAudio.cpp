/*
 * Chooses between the null output and the SDL one; a filled error string, not a null pointer, is
 * the sign that no device opened.
 */
#include "platform/audio/OpenAudio.h"

#include "platform/audio/NullAudio.h"
#include "platform/audio/SdlAudio.h"

namespace audio {

std::unique_ptr<AudioBackend> OpenAudio(const AudioOptions& options) {
  if (!options.enabled) return std::make_unique<NullAudio>();
  // Settled once, since the clip library and the message below share it.
  ClipLibrary::Reporter report = options.report ? options.report : ClipLibrary::LogReporter();
  std::string error;
  auto out = SdlAudio::Open(ClipLibrary::Searching(options.soundRoots, report), error);
  if (!error.empty())
    report("no sound device could be opened (" + error + "); the game goes on without sound");
  return out;
}

}  // namespace audio
