/*
 * Stores the track, volumes and mute before calling the virtual hook that acts on them, so an
 * output that reads the accessors inside its hook sees the new values.
 */
#include "platform/audio/AudioBackend.h"

#include <algorithm>

namespace audio {
namespace {

// 1.5 gives 1 and -0.2 gives 0.
float Level(float volume) {
  return volume > 0 ? std::min(volume, 1.0f) : 0.0f;
}  // NaN is 0

}  // namespace

void AudioBackend::PlayMusic(const std::string& clip) {
  currentMusic_ = clip;
  StartMusic(clip);
}

void AudioBackend::StopMusic() {
  currentMusic_.clear();
  EndMusic();
}

void AudioBackend::PlayEffect(const std::string& clip, float scale) {
  StartEffect(clip, Level(scale));
}

void AudioBackend::SetMusicVolume(float volume) {
  musicVolume_ = Level(volume);
  ApplyVolumes();
}

void AudioBackend::SetEffectVolume(float volume) {
  effectVolume_ = Level(volume);
  ApplyVolumes();
}

void AudioBackend::SetMuted(bool muted) {
  muted_ = muted;
  ApplyVolumes();
}

}  // namespace audio
