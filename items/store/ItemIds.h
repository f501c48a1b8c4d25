#pragma once

#include <string>

namespace items {

// What the millions digit of an item id says.
enum class ItemKind { None, Equipment, Consumable, Material };

inline constexpr int kCoinReward = 3000000;  // stands for coin in reward lists
inline constexpr int kCashReward = 3000001;  // stands for cash in reward lists
inline constexpr int kReturnScroll = 2030000;
inline constexpr int kTeleportScroll = 2030001;

ItemKind KindOf(int id);
// Equipment part 1 to 12: (id - 1000000) / 10000; 0 for ids that are not equipment.
int EquipmentPart(int id);
bool IsWeapon(int id);     // part 1
bool IsArmour(int id);     // parts 2 to 6
bool IsAccessory(int id);  // parts 7 to 11
bool IsArtifact(int id);   // part 12
bool IsHpPotion(int id);   // 2010000 to 2019999
bool IsMpPotion(int id);   // 2020000 to 2029999
bool IsBox(int id);        // 2040000 to 2049999
// Loot materials that are sold all at once: 3120000 to 3129999 and 3900000 to 3909999.
bool IsBulkSellMaterial(int id);

// The term keys and the icon of an item.
std::string NameTerm(int id);  // "Item/item_<id>_Name"
std::string DescTerm(int id);  // "Item/item_<id>_Desc"
// "type_" + id / 10000 for equipment, "type_" + id / 1000000 for the other kinds.
std::string TypeTerm(int id);
std::string IconPath(int id);  // "Item/<id>"

}  // namespace items
