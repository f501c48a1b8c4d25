/*
 * Volume and mute are stored apart and joined in ApplyVolume, which sends the result to the one
 * channel chosen by `music`.
 */
#include "core/sound/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioBackend.h"

namespace core {

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  // An output attached after this return learns the stored volume only at the next SetVolume or
  // SetMute.
  if (!output) return;
  const float heard = mute_ ? 0.0f : volume_;
  if (music)
    output->SetMusicVolume(heard);
  else
    output->SetEffectVolume(heard);
}

void AudioSource::Play() {
  if (output && !clip.empty()) output->PlayMusic(clip);
}

void AudioSource::PlayOneShot(const std::string& effect, float scale) {
  if (output && !effect.empty()) output->PlayEffect(effect, scale);
}

float AudioSource::ClipLength(const std::string& effect) const {
  return output ? output->ClipLength(effect) : 0;
}

}  // namespace core
