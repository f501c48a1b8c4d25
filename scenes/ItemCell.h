#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace engine {
class Object;
}
namespace items {
class Slot;
}

namespace scenes {

// An item cell as every window lays it out: the frame image with the cell on it, then
// the inner frame, the icon, the quantity (lower right), the enchant level (upper left)
// and the lock mark, in the order the cell reads them.
items::Slot* CreateItemCell(engine::Object* parent, std::string name, engine::Vec2 at, float size);

}  // namespace scenes
