#pragma once

namespace app {

// The whole program behind main: options, configuration, the world and its loop.
int RunApp(int argc, char** argv);

}  // namespace app
