#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine
namespace field {
class StatInputs;
}
namespace items {
class Equipment;
class Inventory;
class ItemPanel;
class SlotBuy;
}  // namespace items

namespace scenes {

struct TradeWindows;

// The inventory window with its worn-item cells, the expansion window and the item
// panel, all closed, wired to the field they act on and to the derived stats' inputs.
// The menu opens the inventory and shows its full badge. The item panel's trade
// buttons open the trade windows.
struct InventoryWindows {
  items::Inventory* inventory = nullptr;
  items::Equipment* equipment = nullptr;
  items::SlotBuy* slotBuy = nullptr;
  items::ItemPanel* itemPanel = nullptr;
};

InventoryWindows AddInventoryWindows(engine::World& world, engine::Object* root,
                                     field::StatInputs& inputs, const TradeWindows& trade);

}  // namespace scenes
