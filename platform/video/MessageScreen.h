#pragma once

#include <string_view>

namespace video {

class SdlBackend;

// Shows one message alone in the window until the player closes the window or presses a
// key or a mouse button: where a program must stop, its player sees why where they were
// looking. With `frames` above 0 it ends after that many frames whatever happens (for
// scripted runs). Draws nothing of the world; the window's other events are dropped.
void ShowMessageUntilDismissed(SdlBackend& window, std::string_view message, int frames = 0);

}  // namespace video
