#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Singleton.h"

namespace storage {
class Preferences;
}

namespace core {

class AudioSource;

// One music track at a time: the title track, then each map's. The music volume
// follows the "bgm" preference at 0.8 of it.
class BGM : public engine::Singleton<BGM> {
 public:
  static constexpr float kVolumeFactor = 0.8f;
  static constexpr double kVolumePeriod = 0.1;

  std::vector<std::string> bgm;  // element 0: the title track
  std::shared_ptr<storage::Preferences> preferences;

  void Play_Title();
  // Switches to the clip; the same clip keeps playing without a restart.
  void Play_Map(const std::string& clip);

  void Awake() override;
  void Start() override;

 private:
  engine::Routine FollowVolume();

  engine::Ref<AudioSource> source_;
};

}  // namespace core
