#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace progression {

// The clear test of a dungeon map: the monsters of the map when it starts, and the
// clear reported once when every one of them is dead. A map without monsters never
// clears.
class Content_Checker : public engine::Component {
 public:
  static constexpr const char* kObjectName = "Content_Checker";
  int dungeonId = 0;  // the map's dungeon: map id - 10000

  void Start() override;
  void Update() override;
  bool cleared() const { return cleared_; }

 private:
  std::vector<engine::Ref<engine::Object>> monsters_;
  bool cleared_ = false;
};

}  // namespace progression
