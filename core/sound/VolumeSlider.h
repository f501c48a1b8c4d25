#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace storage {
class Preferences;
}
namespace ui {
class Slider;
}

namespace core {

// A settings slider (0 to 1) bound to a volume preference: it shows the stored value
// when created (1 when absent) and stores its own value, flushed at once, whenever
// the two differ at its 0.1 s check.
class VolumeSlider : public engine::Component {
 public:
  static constexpr double kPeriod = 0.1;

  std::shared_ptr<storage::Preferences> preferences;

  explicit VolumeSlider(std::string key) : key_(std::move(key)) {}
  const std::string& key() const { return key_; }

  void Awake() override;
  void Start() override;

 private:
  engine::Routine Watch();

  std::string key_;
  engine::Ref<ui::Slider> slider_;
};

}  // namespace core
