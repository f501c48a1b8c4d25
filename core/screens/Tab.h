#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace core {

// The base of the tab strips: tab buttons (an image, and a label in the first
// child) and the panel of each tab at the same index. A strip whose buttons carry more
// texts (a label and a time) tints the first `paintedTexts_` children alike.
class Tab : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> tab;
  std::vector<engine::Ref<engine::Object>> tabPanel;

  void TabClick(int index);
  void PanelReset();
  // Clicks the first tab whose object is active; nothing when none is.
  void First();

 protected:
  size_t paintedTexts_ = 1;

 private:
  static void ShowPanel(engine::Object& panel, bool shown);
  void Paint(engine::Object& tab, engine::Color image, engine::Color label) const;
};

}  // namespace core
