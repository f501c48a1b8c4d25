#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Dispatcher.h"
#include "tests/support/ScriptedOutcome.h"

namespace testing_support {

// The part every fake service shares: a queue of scripted outcomes per operation
// (a call with none scripted succeeds), a record of the calls in order, and
// delivery through the dispatcher after the scripted delay or on release.
class ScriptedDelivery {
 public:
  explicit ScriptedDelivery(std::shared_ptr<engine::Dispatcher> dispatcher)
      : dispatcher_(std::move(dispatcher)) {}

  void Script(const std::string& op, ScriptedOutcome outcome) {
    scripts_[op].push_back(std::move(outcome));
  }
  // The next outcome of op, recording the call.
  ScriptedOutcome Next(const std::string& op);
  // Runs deliver on the main thread as the outcome says.
  void Deliver(const ScriptedOutcome& outcome, std::function<void()> deliver);
  // Delivers every held result, in call order.
  void ReleaseHeld();

  const std::vector<std::string>& calls() const { return calls_; }
  size_t held() const { return held_.size(); }
  engine::Dispatcher& dispatcher() { return *dispatcher_; }

 private:
  static void PostAfter(const std::shared_ptr<engine::Dispatcher>& dispatcher, int frames,
                        std::function<void()> deliver);

  std::shared_ptr<engine::Dispatcher> dispatcher_;
  std::map<std::string, std::deque<ScriptedOutcome>> scripts_;
  std::vector<std::string> calls_;
  std::vector<std::function<void()>> held_;
};

}  // namespace testing_support
