#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine
namespace progression {
class Artifact;
class Card;
class Costume;
class Daily;
}  // namespace progression
namespace shop {
class RandomReward;
}

namespace scenes {

// The calendar, costume, card and artifact windows of the interface, closed; the menu
// opens them and shows the calendar's red dot.
struct RewardWindows {
  progression::Daily* daily = nullptr;
  progression::Costume* costume = nullptr;
  progression::Card* card = nullptr;
  progression::Artifact* artifact = nullptr;
};

// Every window but the artifacts'.
RewardWindows AddRewardWindows(engine::World& world, engine::Object* root);

// The artifact window, closed; a make shows its artifact on `reward`.
progression::Artifact* AddArtifactWindow(engine::World& world, engine::Object* root,
                                         shop::RandomReward* reward);

// The play-time rewards of one map scene: the button that opens them (with the timer
// and the red dot) and their window, both on the map's own canvases.
void AddPlaytime(engine::World& world);

}  // namespace scenes
