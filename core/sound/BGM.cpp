/*
 * Tracks go through Play_Map to the AudioSource found in Awake, while a separate routine copies
 * the preference to its volume every 0.1 s.
 */
#include "core/sound/BGM.h"

#include "core/sound/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/storage/Preferences.h"

namespace core {

void BGM::Awake() {
  if (auto* source = object().GetComponent<AudioSource>()) source_ = source->ref<AudioSource>();
}

void BGM::Start() {
  Play_Title();
  StartRoutine(FollowVolume());
}

engine::Routine BGM::FollowVolume() {
  while (true) {
    // Without a stored preference the volume counts as 1, so the source is set to 0.8.
    const float volume = preferences ? preferences->GetFloat("bgm", 1) : 1;
    if (AudioSource* source = source_.Get()) source->SetVolume(volume * kVolumeFactor);
    co_await engine::Wait(kVolumePeriod);
  }
}

void BGM::Play_Title() {
  if (!bgm.empty()) Play_Map(bgm[0]);
}

void BGM::Play_Map(const std::string& clip) {
  AudioSource* source = source_.Get();
  if (!source || source->clip == clip) return;
  source->clip = clip;
  source->Play();
}

}  // namespace core
