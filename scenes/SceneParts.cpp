#include "scenes/SceneParts.h"

#include <utility>

namespace scenes {

engine::Object& StepObject(core::SystemManager& system,
                           engine::Ref<engine::Object> core::SystemManager::*member,
                           const char* name) {
  if (engine::Object* o = (system.*member).Get()) return *o;
  engine::Object* o = system.world().CreateObject(name, &system.object());
  o->SetActive(false);
  system.*member = o->ref();
  return *o;
}

video::SpriteRenderer* PlaceholderSprite(engine::Object* o, std::string path, engine::Color tint,
                                         engine::Vec2 size, int order,
                                         video::PlaceholderShape shape) {
  auto* s = o->AddComponent<video::SpriteRenderer>();
  s->sprite = video::Sprite::FromPath(std::move(path), tint);
  s->sprite.shape = shape;
  s->size = size;
  s->sortingOrder = order;
  return s;
}

}  // namespace scenes
