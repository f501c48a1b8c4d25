#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace progression {

// The mine window: three mines with the materials their rocks drop, and the travel
// there. A mine has no level range, no counter and no timer.
class Mining : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> content;  // a panel may be missing

  // The monster whose drops a panel previews: 11, 12, 13; 0 for none.
  static int PreviewMonster(size_t panel) { return panel < 3 ? 11 + static_cast<int>(panel) : 0; }

  void Start() override;
  void Update() override;
  void Open();
  void Close();
  void Back() { Close(); }  // the window frame's close button
  // The mine's button, with the mine's map id in decimal; any other text goes nowhere.
  void Enter(std::string_view map);
  void ContentEnter();

 private:
  void Preview();
  bool PlayerDead() const;

  int targetMap_ = 0;
  engine::Ref<engine::Object> player_;
};

}  // namespace progression
