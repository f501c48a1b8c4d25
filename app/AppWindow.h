#pragma once

#include <memory>
#include <string>

#include "platform/video/SdlBackend.h"

namespace engine {
class World;
}

namespace video {
class Video;
}

namespace app {

// The real window of a world: its drawing and its events. Closing this before the
// world goes keeps the order SDL needs (textures and fonts, then SDL itself).
class AppWindow {
 public:
  // Null, with the reason in error, when there is no display to open it on. Without
  // an art folder in the options, sprites come from the game's content.
  static std::unique_ptr<AppWindow> Open(engine::World& world, std::string& error,
                                         const video::WindowOptions& options = {});
  ~AppWindow();
  AppWindow(const AppWindow&) = delete;
  AppWindow& operator=(const AppWindow&) = delete;

  video::SdlBackend& backend() { return *backend_; }
  video::Video& video() { return *video_; }

 private:
  AppWindow() = default;

  std::shared_ptr<video::SdlBackend> backend_;
  std::unique_ptr<video::Video> video_;
};

}  // namespace app
