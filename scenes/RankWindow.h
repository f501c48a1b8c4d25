#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine
namespace online {
class Online_Rank;
}
namespace progression {
class Cafe;
}

namespace scenes {

// The ranking window of the interface, closed: the boards by level and by combat
// power side by side, twenty rows each, and the loading indicator. The menu opens it.
online::Online_Rank* AddRankWindow(engine::World& world, engine::Object* root);
// The menu's community button: the icon as its first child, its caption beside it.
progression::Cafe* AddCommunityButton(engine::Object* menu, const char* name, float x, float y);
// The panel that shows a link's address when no browser could open it; the field's
// outside links show it.
void AddLinkAddressPanel(engine::World& world, engine::Object* root);

// The template of a board's row.
void RegisterRankTemplates(engine::World& world);

}  // namespace scenes
