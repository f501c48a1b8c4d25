#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine
namespace progression {
class Cafe;
}

namespace scenes {

// The menu's community button: the icon as its first child, its caption beside it.
progression::Cafe* AddCommunityButton(engine::Object* menu, const char* name, float x, float y);
// The panel that shows a link's address when no browser could open it, for the player
// to type in by hand; the field's outside links show it.
void AddLinkAddressPanel(engine::World& world, engine::Object* root);

}  // namespace scenes
