#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/services/PromptScreen.h"
#include "platform/services/SignInPrompt.h"

namespace engine {
class Object;
}

namespace services {

// The desktop games platform's own small screen: a question, the profile's name and
// two buttons, "Sign in" and "Cancel", over everything the game shows but its
// guards, in the world that is current when asked. It takes all input while shown.
class SignInScreen : public SignInPrompt {
 public:
  // The screen's texts as term keys of the localisation manager, which shows them in
  // the current language (a key it lacks, or any key with no manager, as written).
  struct Texts {
    std::string question;  // above the name
    std::string signIn;
    std::string cancel;
  };

  SignInScreen() = default;
  explicit SignInScreen(Texts texts) : texts_(std::move(texts)) {}

  void Ask(const std::string& displayName, std::function<void(bool)> answer) override;

  // The screen while it is shown; empty once answered.
  engine::Ref<engine::Object> screen() const { return prompt_.screen(); }

  static constexpr int kSortingOrder = 1000;

 private:
  Texts texts_;
  PromptScreen prompt_;
};

}  // namespace services
