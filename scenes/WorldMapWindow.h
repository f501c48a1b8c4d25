#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine
namespace field {
class WorldMap;
}

namespace scenes {

// The world map of the interface, closed: a tab per region with a button per field map
// of table map, the info box of a tapped map with the paid teleport, the scroll
// teleport and the status bar's map name on the interface's screen.
field::WorldMap* AddWorldMap(engine::World& world, engine::Object* root, engine::Object* hud);

}  // namespace scenes
