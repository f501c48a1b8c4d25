#pragma once

#include <string>

namespace audio {

// The sound output the game plays through: one music track at a time, looped,
// and one-shot effects that overlap on channels. Clips are resource paths under
// the sound folders ("SFX/ok"). Volumes run from 0 to 1; mute silences both without
// forgetting them. Everything is called on the main thread.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts the track from its beginning, looped, in place of the one playing.
  void PlayMusic(const std::string& clip);
  void StopMusic();
  // The track asked for last; empty when stopped.
  const std::string& currentMusic() const { return currentMusic_; }

  // Plays an effect once at `scale` of the effect volume (held to 0..1); effects
  // overlap until the channels run out.
  void PlayEffect(const std::string& clip, float scale = 1);
  // Seconds of one run of an effect clip; 0 when it is missing or unknown.
  virtual float ClipLength(const std::string& clip) = 0;

  void SetMusicVolume(float volume);  // held to 0..1
  void SetEffectVolume(float volume);
  void SetMuted(bool muted);
  float musicVolume() const { return musicVolume_; }
  float effectVolume() const { return effectVolume_; }
  bool muted() const { return muted_; }

 protected:
  virtual void StartMusic(const std::string& clip) = 0;
  virtual void EndMusic() = 0;
  virtual void StartEffect(const std::string& clip, float scale) = 0;
  // Called after any volume or mute change.
  virtual void ApplyVolumes() = 0;

 private:
  std::string currentMusic_;
  float musicVolume_ = 1;
  float effectVolume_ = 1;
  bool muted_ = false;
};

}  // namespace audio
