#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Image;
}

namespace core {

// The collapsible icon menu. Closed, icons 0 to 2 stay as they are, icon 3 shows
// and icons 4 and up hide; open, every icon but 3 shows. Icons from index 5 on may
// carry a red-dot badge as their third child, which lights the menu's own dot.
class Menu : public engine::Component {
 public:
  static constexpr size_t kToggleIcon = 3;
  static constexpr size_t kFirstBadgeIcon = 5;

  std::vector<engine::Ref<engine::Object>> icon;
  engine::Ref<ui::Image> close, open;
  engine::Ref<engine::Object> red;

  void Awake() override { Close(); }
  void Update() override;
  void Open();
  void Close();
};

}  // namespace core
