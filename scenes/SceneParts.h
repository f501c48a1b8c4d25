#pragma once

#include <string>

#include "core/SystemManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/video/SpriteRenderer.h"

// Small pieces that several scene builders assemble from.
namespace scenes {

// The start-up step object the manager holds in `member`, or a new hidden one under it.
engine::Object& StepObject(core::SystemManager& system,
                           engine::Ref<engine::Object> core::SystemManager::*member,
                           const char* name);

// A sprite drawn from the art folder, or as a tinted placeholder shape when the file is absent.
video::SpriteRenderer* PlaceholderSprite(
    engine::Object* o, std::string path, engine::Color tint, engine::Vec2 size, int order,
    video::PlaceholderShape shape = video::PlaceholderShape::Box);

}  // namespace scenes
