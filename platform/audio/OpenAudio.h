#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/ClipLibrary.h"

namespace audio {

struct AudioOptions {
  bool enabled = true;  // false: the null output, with no attempt at a device
  // The sound folders, searched in turn (ClipLibrary::Searching); none: every clip is
  // silent.
  std::vector<std::filesystem::path> soundRoots;
  ClipLibrary::Reporter report;  // the program's log when empty
};

// The SDL_mixer output on the default sound device. When no device can be opened
// (a machine with no sound, a virtual display in CI) it says so in one message and
// gives the null output, so the game goes on in silence.
std::unique_ptr<AudioBackend> OpenAudio(const AudioOptions& options = {});

}  // namespace audio
