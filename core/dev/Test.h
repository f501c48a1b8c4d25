#pragma once

#include <map>
#include <string>

#include "core/dev/SeClipInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace core {

class AudioSource;

// The sound voice-pool test of development builds, on an object with an audio source:
// one entry, the test clip with 100 voices. No other part of the game uses it.
class Test : public engine::Component {
 public:
  static constexpr const char* kClip = "RPG3_LightMagic2_LightImpact04";
  static constexpr int kVoices = 100;

  engine::Ref<AudioSource> audioSource;
  std::map<std::string, SeClipInfo, std::less<>> entries;

  void Start() override;
  void Update() override;

  // Plays the entry's clip once on its idle voice with the lowest index, at that
  // voice's volume. False when there is no such entry, its clip is missing (which is
  // logged) or every voice sounds.
  bool PlaySE(const std::string& name);
};

}  // namespace core
