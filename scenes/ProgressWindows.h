#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine
namespace progression {
class Achievement;
class Quest;
}  // namespace progression

namespace scenes {

// The quest and the achievement windows of the interface, closed, one row per id of
// their tables in table order. The menu opens them and shows their red dots.
struct ProgressWindows {
  progression::Quest* quest = nullptr;
  progression::Achievement* achievement = nullptr;
};

ProgressWindows AddProgressWindows(engine::World& world, engine::Object* root);

}  // namespace scenes
