#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine
namespace online {
class Online_Rank;
}

namespace scenes {

// The ranking window of the interface, closed: the boards by level and by combat
// power side by side, twenty rows each, and the loading indicator. The menu opens it.
online::Online_Rank* AddRankWindow(engine::World& world, engine::Object* root);

// The template of a board's row.
void RegisterRankTemplates(engine::World& world);

}  // namespace scenes
