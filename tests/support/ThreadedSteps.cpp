/*
 * Steps a headless runner until a condition holds or a steady-clock limit passes, testing the
 * condition first, so one that already holds costs no frame.
 */
#include "tests/support/ThreadedSteps.h"

#include <thread>

#include "platform/engine/HeadlessRunner.h"

namespace testing_support {

bool StepWhileThreadsWork(engine::HeadlessRunner& runner, const std::function<bool()>& condition,
                          std::chrono::seconds limit) {
  const auto giveUp = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    runner.Step(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace testing_support
