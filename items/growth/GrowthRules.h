#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tables/saved/EquipmentInfo.h"

namespace engine {
class Object;
class Random;
class World;
}  // namespace engine
namespace ui {
class Text;
}  // namespace ui

namespace core {
class Database;
}  // namespace core

namespace items {

class ItemDatabase;
class Reinforce;

// What the growth operations share: the roll, the item as the player owns it at the
// moment of a tap, the material count, the cost texts, the effect panel and the
// progress counters (which live in rooms above the items; the scene builder sets them).
namespace growth {

// The counters a try raises: Quest::QuestPlus, Achievement::AchievePlus and
// Guide::GuidePlus. One left empty counts nothing.
struct Counters {
  std::function<void(int)> quest, achieve, guide;
  void Quest(int id) const;
  void Achieve(int id) const;
  void Guide(int id) const;
};

inline constexpr float kRollLow = 1, kRollHigh = 1000000;

// The growth roll: a float draw from 1 to 1000000, both bounds included.
float Roll(engine::Random& random);
// A roll succeeds when it is at most the percentage x 10000.
bool Within(float roll, int percent);

// The item of this uid as the player owns it now (in the inventory or worn by the
// current character), linked to its row; null when it has left both.
std::shared_ptr<tables::EquipmentInfo> Owned(std::string_view uid);
// The item's table tier, 0 without a row.
int Tier(const tables::EquipmentInfo& item);
// The pieces of a material owned: the sum of its stacks.
int64_t Count(const ItemDatabase& store, int id);
// The player's coin balance, 0 without a save.
int64_t Coins();

// "{0:#,###}" of a cost.
std::string CostText(int64_t cost);
// An owned / needed or cost text, red when short, else white.
void Show(ui::Text* text, std::string value, bool shortOf);

// The growth effect: the panel with its item cell showing the item and the glow
// hidden, and the enchant sound.
void PlayEffect(const std::shared_ptr<tables::EquipmentInfo>& item);
// The coin spending of a try, told to analytics under `what`.
void ReportSpend(engine::World& world, int64_t before, int64_t after, int64_t cost,
                 const std::string& what);
void Message(std::string_view key);

// A growth window's canvas (on the component's object) opened or closed; whether open.
void SetOpen(engine::Object& window, bool open);
bool IsOpen(const engine::Object& window);
// Opens a result window and gives the growth window it holds (on it or a direct
// child), or null.
Reinforce* OpenResult(engine::Object* result);
// Closes the item panel, as every growth window does when it opens.
void CloseItemPanel();
// The item panel's equipment selection, linked to its row, when a window may open on
// it: null without one, and null after "etc_Locked" for a locked item.
std::shared_ptr<tables::EquipmentInfo> Unlocked();
// Closes the item panel and opens the window.
void OpenWindow(engine::Object& window);

// What a try works on, found at the tap: the save, the item store and the item as it
// is owned now. Empty when any is missing (the item sold or extracted meanwhile).
struct Try {
  core::Database* db = nullptr;
  ItemDatabase* store = nullptr;
  std::shared_ptr<tables::EquipmentInfo> item;
};
std::optional<Try> Begin(const std::shared_ptr<tables::EquipmentInfo>& shown);
// Takes the materials, then the coins, the removal that can refuse first; false after
// "notEnough_Item" when the materials could not be taken, with nothing spent.
bool Spend(Try& at, int materialId, int materials, int64_t coins);

}  // namespace growth
}  // namespace items
