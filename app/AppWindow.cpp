/*
 * Opens the window and ties it to a world: drawing goes through a Video built on the SDL backend,
 * and events reach the world's Input through a pump. The world must outlive the window.
 */
#include "app/AppWindow.h"

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/input/SdlEventPump.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/WidgetDraw.h"
#include "platform/video/Video.h"
#include "tables/GameContent.h"

namespace app {

std::unique_ptr<AppWindow> AppWindow::Open(engine::World& world, std::string& error,
                                           const video::WindowOptions& options) {
  video::WindowOptions opened = options;
  if (opened.artRoot.empty()) opened.artRoot = tables::ArtFolder();
  std::shared_ptr<video::SdlBackend> backend = video::SdlBackend::Open(opened, error);
  if (!backend) return nullptr;
  // The constructor is private, so std::make_unique cannot be used here.
  std::unique_ptr<AppWindow> window(new AppWindow());
  window->backend_ = backend;
  window->video_ = std::make_unique<video::Video>(world, backend);
  ui::AttachDrawing(*window->video_);
  engine::Object* system = ui::InstallEventSystem(world);
  system->GetComponent<ui::EventSystem>()->sortingLayers = window->video_->sharedSortingLayers();
  // The window's own keys (the full-screen switch) are taken before the game sees them.
  std::weak_ptr<video::SdlBackend> own = backend;
  // The pump is handed to the world's Input, so it holds the backend weakly; a shared pointer here
  // could keep SDL open after the window closes. Once the backend is gone, the handler returns
  // false.
  system->GetComponent<input::Input>()->SetSource(
      std::make_shared<input::SdlEventPump>([own](const SDL_Event& e) {
        auto window = own.lock();
        return window && window->HandleEvent(e);
      }));
  return window;
}

AppWindow::~AppWindow() {
  video_.reset();
  backend_.reset();
}

}  // namespace app
