#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine
namespace items {
class Delete;
class EquipmentRandom;
class Extract;
class Sell;
}  // namespace items
namespace shop {
class RandomReward;
}

namespace scenes {

// The windows the item panel's sell, sell-all, extract and discard buttons open, the
// random equipment box and the reward result panel it shows its draws on, all closed.
struct TradeWindows {
  items::Sell* sell = nullptr;
  items::Extract* extract = nullptr;
  items::Delete* discard = nullptr;
  items::EquipmentRandom* box = nullptr;
  shop::RandomReward* reward = nullptr;
};

TradeWindows AddTradeWindows(engine::World& world, engine::Object* root);

// The texts of the main interface that keep the currencies, the level, the combat
// power and the version in sight, along the top of the screen.
void AddCurrencyBar(engine::Object* hud);

}  // namespace scenes
