#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace audio {

// One thing the game asked of the sound output.
struct AudioRequest {
  enum class Kind { Music, StopMusic, Effect };
  Kind kind;
  std::string clip;  // empty for StopMusic
  float volume;      // the music or effect volume at the time (an effect's scaled)
  bool muted;
  bool operator==(const AudioRequest&) const = default;
};

// Plays nothing and writes down what it was asked, for tests and for runs with no
// sound device.
class NullAudio : public AudioBackend {
 public:
  const std::vector<AudioRequest>& requests() const { return requests_; }
  int Count(AudioRequest::Kind kind, const std::string& clip) const;
  void ClearRequests() { requests_.clear(); }

  // Lengths the null output reports; every other clip has length 0.
  void SetClipLength(const std::string& clip, float seconds) { lengths_[clip] = seconds; }
  float ClipLength(const std::string& clip) override;

 protected:
  void StartMusic(const std::string& clip) override;
  void EndMusic() override;
  void StartEffect(const std::string& clip, float scale) override;
  void ApplyVolumes() override {}

 private:
  std::vector<AudioRequest> requests_;
  std::map<std::string, float, std::less<>> lengths_;
};

}  // namespace audio
