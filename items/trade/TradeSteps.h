#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class Database;
}
namespace engine {
class Component;
class Random;
class World;
}  // namespace engine
namespace online {
class Online_Log;
}
namespace tables {
struct EquipmentTable;
}
namespace ui {
class TextInput;
}

namespace items {

class ItemDatabase;
class ItemPanel;
class Slot;

// The progress counters the trade windows raise, which live in the rooms above the
// items: set by the interface's builder. One left empty counts nothing.
struct ProgressCounters {
  std::function<void(int)> questPlus;
  std::function<void(int)> achievePlus;
  std::function<void(int)> guidePlus;
};

// The item a trade window works on, held by its uid and found again in the inventory
// each time it is read, so that a window never acts on an item or a stack that has gone
// meanwhile (used from a quick slot, by the pet, by the death protection, sold).
struct TradeChoice {
  enum class Kind { None, Equipment, Consumable, Material };
  Kind kind = Kind::None;
  std::string uid;
  int id = 0;

  // The item panel's selection.
  static TradeChoice FromPanel(const ItemPanel& panel);
  bool stack() const { return kind == Kind::Consumable || kind == Kind::Material; }
  // The pieces of the stack in the inventory now; 0 when it has gone or is no stack.
  int Held(const ItemDatabase& store) const;
  // The sell price of the item's table row; none for an id without a row.
  std::optional<int64_t> Price(const ItemDatabase& store) const;
  // Takes n pieces of the stack; false when it does not hold them.
  bool Remove(ItemDatabase& store, int n) const;
};

namespace trade {

void Say(std::string_view key);
// Whether `amount` coins fit below the cap, worked out in 64 bits.
bool CoinRoom(const core::Database& db, int64_t amount);
void CloseItemPanel();
// Shows or hides the window: the canvas on the component's object.
void ShowWindow(engine::Component& window, bool shown);
bool WindowShown(const engine::Component& window);
online::Online_Log* Log(engine::World& world);
// The count typed into the field: a decimal whole number of at least 1, else none.
std::optional<int> TypedCount(const ui::TextInput* field);
// A typed count above the stack becomes the stack's quantity.
void HoldCountToStack(ui::TextInput& field, int held);

// Shows the growth effect panel with its item cell (child 0) or its glow (child 1),
// the other hidden, and plays the enchant sound. The item cell when it is shown.
Slot* ShowEnchantEffect(bool itemCell);

// The tier a draw falls into, given each tier's inclusive upper bound in order: the
// first whose bound the draw does not pass, above the bound before it; tier 0 past
// every bound.
int TierOf(std::span<const double> upperBounds, double draw);
// One row of `tier` among `rows`, by a uniform index drawn from `draws`; nullptr
// (and no draw) when the tier has none.
const tables::EquipmentTable* PickOfTier(const std::vector<tables::EquipmentTable>& rows, int tier,
                                         engine::Random& draws);

}  // namespace trade
}  // namespace items
