#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace audio {
class AudioBackend;
}

namespace core {

// The sound source of an object: either the music channel (one looped track) or
// the effects channel (overlapping one-shots) of the sound output. Without an
// output it stays silent and still remembers its clip and volume. Muted, its channel
// is silent at any volume it is given, and sounds at that volume again when unmuted.
class AudioSource : public engine::Component {
 public:
  std::shared_ptr<audio::AudioBackend> output;
  bool music = false;
  std::string clip;  // the music track this source holds

  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  // Starts the held track from its beginning (music sources).
  void Play();
  // Plays an effect once over whatever sounds already, at `scale` of the volume.
  void PlayOneShot(const std::string& effect, float scale = 1);
  // Seconds of one run of an effect clip; 0 when unknown.
  float ClipLength(const std::string& effect) const;

 private:
  void ApplyVolume();

  float volume_ = 1;
  bool mute_ = false;
};

}  // namespace core
