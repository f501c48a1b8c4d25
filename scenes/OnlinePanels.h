#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"

namespace engine {
class Object;
}

namespace scenes {

// The online steps' panels: a message and its buttons on a canvas of their own,
// hidden until a step shows them.
class OnlinePanels {
 public:
  using Buttons = std::vector<std::pair<std::string, std::function<void()>>>;

  explicit OnlinePanels(engine::Object& parent, const std::string& canvasName = "OnlinePanels",
                        int sortingOrder = 100);
  // A button without a function closes its panel.
  engine::Ref<engine::Object> Make(const std::string& name, const std::string& message,
                                   const Buttons& buttons);
  engine::Object& canvas() const { return *canvas_; }

 private:
  engine::Object* canvas_;
};

}  // namespace scenes
