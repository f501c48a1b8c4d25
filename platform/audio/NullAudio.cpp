/*
 * Appends a record for each start or stop, with the volume and mute flag read at that moment, so
 * later changes leave earlier records as they were.
 */
#include "platform/audio/NullAudio.h"

#include <algorithm>

namespace audio {

int NullAudio::Count(AudioRequest::Kind kind, const std::string& clip) const {
  return static_cast<int>(std::count_if(requests_.begin(), requests_.end(),
                                        [&](auto& r) { return r.kind == kind && r.clip == clip; }));
}

float NullAudio::ClipLength(const std::string& clip) {
  auto it = lengths_.find(clip);
  return it == lengths_.end() ? 0.0f : it->second;
}

void NullAudio::StartMusic(const std::string& clip) {
  requests_.push_back({AudioRequest::Kind::Music, clip, musicVolume(), muted()});
}

void NullAudio::EndMusic() {
  requests_.push_back({AudioRequest::Kind::StopMusic, "", musicVolume(), muted()});
}

void NullAudio::StartEffect(const std::string& clip, float scale) {
  // Effect volume 0.5 with scale 0.5 records 0.25; mute is kept beside it and does not zero the
  // volume.
  requests_.push_back({AudioRequest::Kind::Effect, clip, effectVolume() * scale, muted()});
}

}  // namespace audio
