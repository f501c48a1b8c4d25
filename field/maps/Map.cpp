/*
 * Prepares a map scene as its object wakes: the walls are set first, then MapManager populates the
 * scene, and the fade in comes last.
 */
#include "field/maps/Map.h"

#include "core/screens/FadeInOut.h"
#include "field/maps/MapManager.h"
#include "platform/engine/Object.h"
#include "platform/physics/BoxCollider.h"

namespace field {

void Map::Awake() {
  MapManager* maps = MapManager::Instance();
  if (const physics::BoxCollider* box = mapsize.Get(); box && maps) {
    const engine::Vec3 p = object().position();
    const engine::Vec2 o = box->offset, s = box->size;
    // Passed as left, right, top, bottom: a 20 by 10 box centred on 0 gives -10, 10, 5, -5.
    maps->SetWalls(o.x + p.x - s.x / 2, o.x + p.x + s.x / 2, o.y + p.y + s.y / 2,
                   o.y + p.y - s.y / 2);
  }
  if (maps) maps->MapSetting(*this);
  if (core::FadeInOut* fade = core::FadeInOut::Instance()) fade->FadeInPlay();
}

}  // namespace field
