/*
 * Plays scripted outcomes back in order and times their results: Next picks the outcome for a
 * call, and Deliver holds the result, or posts it at once or after some frames.
 */
#include "tests/support/ScriptedDelivery.h"

namespace testing_support {

ScriptedOutcome ScriptedDelivery::Next(const std::string& op) {
  calls_.push_back(op);
  auto& queue = scripts_[op];
  if (queue.empty()) return ScriptedOutcome::Succeed();
  ScriptedOutcome next = std::move(queue.front());
  queue.pop_front();
  return next;
}

void ScriptedDelivery::Deliver(const ScriptedOutcome& outcome, std::function<void()> deliver) {
  // A held result ignores delayFrames: ReleaseHeld posts it directly.
  if (outcome.hold) {
    held_.push_back(std::move(deliver));
    return;
  }
  PostAfter(dispatcher_, outcome.delayFrames, std::move(deliver));
}

void ScriptedDelivery::PostAfter(const std::shared_ptr<engine::Dispatcher>& dispatcher, int frames,
                                 std::function<void()> deliver) {
  if (frames <= 0) {
    dispatcher->Post(std::move(deliver));
    return;
  }
  // Each frame's drain re-posts once, so the result comes frames later.
  dispatcher->Post([dispatcher, frames, deliver = std::move(deliver)]() mutable {
    // With 2 frames, the first drain re-posts with 1, the second with 0, and the third runs the
    // result.
    PostAfter(dispatcher, frames - 1, std::move(deliver));
  });
}

void ScriptedDelivery::ReleaseHeld() {
  auto held = std::move(held_);
  held_.clear();
  for (auto& deliver : held) dispatcher_->Post(std::move(deliver));
}

}  // namespace testing_support
