#pragma once

#include <memory>

#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/WidgetDraw.h"
#include "platform/video/NullBackend.h"
#include "platform/video/Video.h"

namespace testing_support {

// A headless world with the event system, input and drawing on a null backend.
struct UiWorld {
  engine::HeadlessRunner runner;
  std::shared_ptr<video::NullBackend> backend = std::make_shared<video::NullBackend>();
  video::Video video{runner.world(), backend};
  engine::Object* system = nullptr;

  UiWorld() {
    system = ui::InstallEventSystem(runner.world());
    ui::AttachDrawing(video);
    events()->sortingLayers = video.sharedSortingLayers();
  }
  engine::World& world() { return runner.world(); }
  input::Input* input() { return system->GetComponent<input::Input>(); }
  ui::EventSystem* events() { return system->GetComponent<ui::EventSystem>(); }

  void Pointer(input::PointerEvent::Type type, engine::Vec2 at) {
    input()->Inject(input::PointerEvent{type, at, {}});
  }
  // A press and release at one point, in one frame.
  void Click(engine::Vec2 at) {
    Pointer(input::PointerEvent::Type::Down, at);
    Pointer(input::PointerEvent::Type::Up, at);
    runner.Step(1);
  }
};

}  // namespace testing_support
