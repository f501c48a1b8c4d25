#pragma once

#include <chrono>
#include <functional>

namespace engine {
class HeadlessRunner;
}

namespace testing_support {

// Frames take no time headless, while a backend or the time poller works on a thread
// of its own: steps with short real pauses until the condition holds, up to a bound
// only a fault reaches. False when the bound came first.
bool StepWhileThreadsWork(engine::HeadlessRunner& runner, const std::function<bool()>& condition,
                          std::chrono::seconds limit = std::chrono::seconds(30));

}  // namespace testing_support
