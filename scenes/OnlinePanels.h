#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/screens/SortOrder.h"
#include "platform/engine/Ref.h"

namespace engine {
class Object;
}

namespace scenes {

// The online steps' panels: a message and its buttons, each panel on a modal canvas
// of its own under one group object, hidden until a step shows it. A shown panel
// takes every touch and key meant for what lies beneath it, and of the panels of
// one sort order the one shown last lies on top.
class OnlinePanels {
 public:
  struct Button {
    std::string name;  // the button's object
    const char* term;  // its label
    // Without a function the button closes its panel.
    std::function<void()> action = {};
  };
  using Buttons = std::vector<Button>;

  explicit OnlinePanels(engine::Object& parent, const std::string& groupName = "OnlinePanels",
                        int sortingOrder = core::SortOrder::kStepPanel);
  // The message is a term; none leaves the text to the step that shows the panel.
  engine::Ref<engine::Object> Make(const std::string& name, const char* message,
                                   const Buttons& buttons);
  engine::Object& group() const { return *group_; }

 private:
  engine::Object* group_;
  int sortingOrder_;
};

}  // namespace scenes
