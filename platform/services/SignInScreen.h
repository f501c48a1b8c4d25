#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/services/SignInPrompt.h"

namespace engine {
class Object;
}

namespace services {

// The desktop games platform's own small screen: one button "Sign in as NAME"
// and one "Cancel", over everything else, in the world that is current when asked.
class SignInScreen : public SignInPrompt {
 public:
  void Ask(const std::string& displayName, std::function<void(bool)> answer) override;

  // The screen while it is shown; empty once answered.
  engine::Ref<engine::Object> screen() const { return screen_; }

  static constexpr int kSortingOrder = 1000;

 private:
  engine::Ref<engine::Object> screen_;
  std::shared_ptr<std::function<void(bool)>> pending_;
};

}  // namespace services
