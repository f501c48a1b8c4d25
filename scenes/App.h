#pragma once

namespace scenes {

// The whole program behind main: options, configuration, the world and its loop.
int RunApp(int argc, char** argv);

}  // namespace scenes
