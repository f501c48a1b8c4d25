/*
 * Reads an item's kind and group from the digits of its id and builds the text keys and icon path
 * from the same number, so no item row is needed.
 */
#include "items/store/ItemIds.h"

#include "tables/ArtPaths.h"

namespace items {
namespace {

bool Within(int id, int low, int high) {
  return id >= low && id <= high;
}

}  // namespace

ItemKind KindOf(int id) {
  // The division drops the lower digits: 2010005 gives 2, a consumable.
  switch (id / 1000000) {
    case 1:
      return ItemKind::Equipment;
    case 2:
      return ItemKind::Consumable;
    case 3:
      return ItemKind::Material;
    default:
      return ItemKind::None;
  }
}

int EquipmentPart(int id) {
  // Id 1070003 gives 70003 / 10000 = 7, an accessory; 1000000 to 1009999 give part 0, which no
  // group test below accepts.
  return KindOf(id) == ItemKind::Equipment ? (id - 1000000) / 10000 : 0;
}

bool IsWeapon(int id) {
  return EquipmentPart(id) == 1;
}

bool IsArmour(int id) {
  return Within(EquipmentPart(id), 2, 6);
}

bool IsAccessory(int id) {
  return Within(EquipmentPart(id), 7, 11);
}

bool IsArtifact(int id) {
  return EquipmentPart(id) == 12;
}

bool IsHpPotion(int id) {
  return Within(id, 2010000, 2019999);
}

bool IsMpPotion(int id) {
  return Within(id, 2020000, 2029999);
}

bool IsBox(int id) {
  return Within(id, 2040000, 2049999);
}

bool IsBulkSellMaterial(int id) {
  return Within(id, 3120000, 3129999) || Within(id, 3900000, 3909999);
}

std::string NameTerm(int id) {
  return "Item/item_" + std::to_string(id) + "_Name";
}

std::string DescTerm(int id) {
  return "Item/item_" + std::to_string(id) + "_Desc";
}

std::string TypeTerm(int id) {
  // Equipment keeps its part: 1070003 gives "type_107", while 3120001 gives "type_3".
  int group = KindOf(id) == ItemKind::Equipment ? id / 10000 : id / 1000000;
  return "type_" + std::to_string(group);
}

std::string IconPath(int id) {
  return tables::art::ItemIcon(id);
}

}  // namespace items
