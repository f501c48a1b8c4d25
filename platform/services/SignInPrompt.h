#pragma once

#include <functional>
#include <string>

namespace services {

// Asks the player whether to sign in to the games platform as the given name.
class SignInPrompt {
 public:
  virtual ~SignInPrompt() = default;
  // answer(true) to sign in, answer(false) to decline; called on the main thread.
  virtual void Ask(const std::string& displayName, std::function<void(bool)> answer) = 0;
};

// Answers every question the same way at once; for headless runs and tests.
class FixedSignInPrompt : public SignInPrompt {
 public:
  explicit FixedSignInPrompt(bool accept) : accept_(accept) {}
  void Ask(const std::string&, std::function<void(bool)> answer) override { answer(accept_); }

 private:
  bool accept_;
};

}  // namespace services
