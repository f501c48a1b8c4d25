#include "core/sound/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioBackend.h"

namespace core {

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (!output) return;
  if (music)
    output->SetMusicVolume(volume_);
  else
    output->SetEffectVolume(volume_);
}

void AudioSource::Play() {
  if (output && !clip.empty()) output->PlayMusic(clip);
}

void AudioSource::PlayOneShot(const std::string& effect) {
  if (output && !effect.empty()) output->PlayEffect(effect);
}

float AudioSource::ClipLength(const std::string& effect) const {
  return output ? output->ClipLength(effect) : 0;
}

}  // namespace core
