#pragma once

#include <functional>

namespace engine {

class World;

// Runs a world at a steady frame rate on the real clock until keepRunning says no.
void RunFrameLoop(World& world, int framesPerSecond, const std::function<bool()>& keepRunning);

}  // namespace engine
