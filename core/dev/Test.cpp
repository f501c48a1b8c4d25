/*
 * Drives one pooled sound: Start builds its entry, Update ticks playing voices back to idle, and
 * PlaySE takes a voice and plays the clip at that voice's volume.
 */
#include "core/dev/Test.h"

#include "core/sound/AudioSource.h"
#include "platform/engine/DebugLog.h"
#include "platform/engine/Object.h"

namespace core {

void Test::Start() {
  if (auto* source = object().GetComponent<AudioSource>()) audioSource = source->ref<AudioSource>();
  entries.clear();
  entries.emplace(kClip, SeClipInfo(kClip, kVoices, 1));
}

void Test::Update() {
  for (auto& [name, entry] : entries) entry.Tick(time().deltaTime);
}

bool Test::PlaySE(const std::string& name) {
  auto it = entries.find(name);
  AudioSource* source = audioSource.Get();
  if (it == entries.end() || !source) return false;
  SeClipInfo& entry = it->second;
  // The clip is looked for on first use; a clip of no length was not found.
  if (!entry.clip) entry.clip = source->ClipLength(entry.path);
  // Written as a negation so that NaN is refused too; the stored length stays, so later calls warn
  // without another look-up.
  if (!(*entry.clip > 0)) {
    engine::DebugLog::LogWarning("SE ", name, " is not found.");
    return false;
  }
  std::optional<SeVoice> voice = entry.Take(*entry.clip);
  if (!voice) return false;
  source->PlayOneShot(entry.path, voice->volume);
  return true;
}

}  // namespace core
