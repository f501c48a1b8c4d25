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
// output it stays silent and still remembers its clip and volume.
class AudioSource : public engine::Component {
 public:
  std::shared_ptr<audio::AudioBackend> output;
  bool music = false;
  std::string clip;  // the music track this source holds

  float volume() const { return volume_; }
  void SetVolume(float volume);
  // Starts the held track from its beginning (music sources).
  void Play();
  // Plays an effect once over whatever sounds already.
  void PlayOneShot(const std::string& effect);
  // Seconds of one run of an effect clip; 0 when unknown.
  float ClipLength(const std::string& effect) const;

 private:
  float volume_ = 1;
};

}  // namespace core
