#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine
namespace items {
class Enchant;
class Refining;
class SkillEnchant;
class Transcendence;
class Upgrade;
}  // namespace items

namespace scenes {

// The growth windows of the interface, all closed: upgrade, enchant, transcendence and
// refining, each with its preview growth window and its result window, wired to the
// progress counters. The item panel's buttons open the first, second and fourth; the
// transcendence window opens from a button on the item panel itself.
//
// The skill enchant's confirmation box stands on its own object until the skill
// panel's rows come to open it.
struct GrowthWindows {
  items::Upgrade* upgrade = nullptr;
  items::Enchant* enchant = nullptr;
  items::Transcendence* transcendence = nullptr;
  items::Refining* refining = nullptr;
  items::SkillEnchant* skillEnchant = nullptr;
};

GrowthWindows AddGrowthWindows(engine::World& world, engine::Object* root);

}  // namespace scenes
