#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine

namespace scenes {

// The field's touch controls on their own interface canvas under the interface's
// root: the stick, the jump, teleport, potion and skill buttons, and the desktop
// keys that press them.
void AddControls(engine::World& world, engine::Object* root);

}  // namespace scenes
