/*
 * Pins the numbering scheme of item ids at the edges of its ranges, the text and icon keys derived
 * from an id, and the bag size computed from the slot table, with plain values and no shared
 * state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "items/store/InventoryCapacity.h"
#include "items/store/ItemIds.h"

namespace {

TEST(ItemIdsTest, KindsAndParts) {
  struct Case {
    int id;
    items::ItemKind kind;
    int part;
  };
  const std::vector<Case> cases = {
      {1011000, items::ItemKind::Equipment, 1},  {1070000, items::ItemKind::Equipment, 7},
      {1125000, items::ItemKind::Equipment, 12}, {1069999, items::ItemKind::Equipment, 6},
      {2030000, items::ItemKind::Consumable, 0}, {2030001, items::ItemKind::Consumable, 0},
      {3910007, items::ItemKind::Material, 0},   {0, items::ItemKind::None, 0},
      {4000000, items::ItemKind::None, 0},       {-1011000, items::ItemKind::None, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(items::KindOf(c.id), c.kind) << c.id;
    // The part is the two digits after the leading 1: 1125000 gives 12, and 1069999 still gives 6.
    // Ids of other kinds give 0.
    EXPECT_EQ(items::EquipmentPart(c.id), c.part) << c.id;
  }
  EXPECT_TRUE(items::IsWeapon(1011000));
  EXPECT_TRUE(items::IsArmour(1020000) && items::IsArmour(1069999) && !items::IsArmour(1070000));
  EXPECT_TRUE(items::IsAccessory(1070000) && items::IsAccessory(1119999));
  EXPECT_TRUE(items::IsArtifact(1125000));
  EXPECT_TRUE(items::IsHpPotion(2010000) && items::IsMpPotion(2029999) && items::IsBox(2040000));
  EXPECT_TRUE(items::IsBulkSellMaterial(3120000) && items::IsBulkSellMaterial(3909999));
  EXPECT_FALSE(items::IsBulkSellMaterial(3910000)) << "cards are not bulk loot";
  EXPECT_EQ(items::kReturnScroll, 2030000);
  EXPECT_EQ(items::kTeleportScroll, 2030001);
}

TEST(ItemIdsTest, TermsAndIcon) {
  EXPECT_EQ(items::NameTerm(1011000), "Item/item_1011000_Name");
  EXPECT_EQ(items::DescTerm(2030001), "Item/item_2030001_Desc");
  // Equipment keeps three digits, so its type names the part as well; the consumable and the
  // material keep only the first digit.
  EXPECT_EQ(items::TypeTerm(1011000), "type_101");
  EXPECT_EQ(items::TypeTerm(2010000), "type_2");
  EXPECT_EQ(items::TypeTerm(3010000), "type_3");
  EXPECT_EQ(items::IconPath(3010000), "Item/3010000");
}

TEST(InventoryCapacityTest, BasePlusBothKindsOfExpansion) {
  tables::SlotTable row{40, 5, 100};
  EXPECT_EQ(items::InventoryCapacity(row, 0, 0), 40);
  EXPECT_EQ(items::InventoryCapacity(row, 3, 0), 55);
  // Five steps of 5 cells on top of 40 make 65.
  EXPECT_EQ(items::InventoryCapacity(row, 3, 2), 65) << "packages add the same cells per step";
  // Steps times cells would overflow 32 bits here, so the result must be clamped and not wrap
  // around.
  EXPECT_EQ(items::InventoryCapacity(row, INT32_MAX, INT32_MAX), INT32_MAX) << "saturates";
  // An empty table gives no room instead of an error. In the two-row table below, the second row
  // would give 1 + 1 = 2.
  EXPECT_EQ(items::InventoryCapacity(tables::RowList<tables::SlotTable>(), 3, 2), 0);
  EXPECT_EQ(items::InventoryCapacity(tables::RowList<tables::SlotTable>({row, {1, 1, 1}}), 1, 0),
            45)
      << "row 0 is read";
}

}  // namespace
