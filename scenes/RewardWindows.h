#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine
namespace progression {
class Card;
class Costume;
class Daily;
}  // namespace progression

namespace scenes {

// The calendar, costume and card windows of the interface, closed; the menu opens
// them and shows the calendar's red dot.
struct RewardWindows {
  progression::Daily* daily = nullptr;
  progression::Costume* costume = nullptr;
  progression::Card* card = nullptr;
};

RewardWindows AddRewardWindows(engine::World& world, engine::Object* root);

// The play-time rewards of one map scene: the button that opens them (with the timer
// and the red dot) and their window, both on the map's own canvases.
void AddPlaytime(engine::World& world);

}  // namespace scenes
