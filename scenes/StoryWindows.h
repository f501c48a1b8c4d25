#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine
namespace progression {
class Guide;
}

namespace scenes {

// The guide window of the interface, closed, with a row per mission of table guide in
// table order, and its button on the interface's screen.
progression::Guide* AddGuideWindow(engine::World& world, engine::Object* root, engine::Object* hud);

// The main story of one map scene: its window (the offer and clear dialog with the
// portrait and the typed text, the objective page with the reward and its buttons)
// and the tracker line on the map's own screen.
void AddStory(engine::World& world);

}  // namespace scenes
