#include "platform/engine/FrameLoop.h"

#include <chrono>
#include <thread>

#include "platform/engine/World.h"

namespace engine {

void RunFrameLoop(World& world, int framesPerSecond, const std::function<bool()>& keepRunning) {
  using Clock = std::chrono::steady_clock;
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / framesPerSecond));
  auto last = Clock::now();
  auto next = last + period;
  while (keepRunning()) {
    auto now = Clock::now();
    world.Tick(std::chrono::duration<double>(now - last).count());
    last = now;
    std::this_thread::sleep_until(next);
    next += period;
    // After a long stall, start the cadence again instead of racing to catch up.
    if (Clock::now() > next + period * 4) next = Clock::now() + period;
  }
}

}  // namespace engine
