#include "core/screens/GameAssets.h"

#include "platform/engine/Object.h"
#include "platform/engine/World.h"

namespace core {

// Returns the cached instance while it lives, otherwise makes one from the template in the current
// world and caches it; without a current world the result is null.
GameAssets* GameAssets::i() {
  if (GameAssets* cached = instance_.Get()) return cached;
  instance_.Reset();
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  engine::Object* made = world->Instantiate(kTemplate);
  GameAssets* assets = made ? made->GetComponent<GameAssets>() : nullptr;
  if (assets) instance_ = assets->ref<GameAssets>();
  return assets;
}

}  // namespace core
