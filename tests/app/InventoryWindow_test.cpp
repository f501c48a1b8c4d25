// The inventory in a real window (Xvfb in CI), opened from the menu on map 113 at its
// capacity: the cells framed in their tiers' colours and the red full badge; the item
// panel of an equipment item with its stat block; the worn-item cells before and after
// a swap. The screenshots are kept for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/save/Database.h"
#include "core/screens/GameColor.h"
#include "core/screens/Menu.h"
#include "core/screens/Slots.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemPanel.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/app/WindowChecks.h"

namespace {

using testing_support::Box;
using testing_support::BoxOf;
using testing_support::CountNear;

constexpr engine::Color kRed{1, 0.2f, 0.2f, 1};
constexpr engine::Color kOrange{1, 165 / 255.0f, 0, 1};
constexpr engine::Color kGreen{0, 128 / 255.0f, 0, 1};

engine::Color TierColour(int tier) {
  return core::GameColor::LevelColor_Slot(tier).ToColor();
}

// The weapon of each tier 1 to 9, in tier order.
int WeaponOfTier(int tier) {
  return 1011000 + 100 * tier;
}

void Tap(const items::Slot& cell) {
  cell.object().GetComponent<ui::Button>()->Click();
}

TEST(InventoryWindow, TieredCellsTheFullBadgeTheItemPanelAndASwap) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  testing_support::GameInWindow game;
  ASSERT_TRUE(game.window) << game.error;
  engine::World& world = game.world;
  ASSERT_TRUE(world.LoadSceneNow(scenes::kSlotsScene));
  game.Frames(3);
  world.FindObjectOfType<core::Slots>()->Play(0);
  for (int i = 0; i < 600 && world.ActiveSceneName() != "Map00113"; ++i) world.Tick(1.0 / 60);
  ASSERT_EQ(world.ActiveSceneName(), "Map00113");
  game.Frames(60);

  // A weapon of each tier first, a cloak of tier 5 to swap in, then filled to capacity.
  items::ItemDatabase& store = *items::ItemDatabase::Instance();
  for (int tier = 1; tier <= 9; ++tier) store.EquipmentStaticAdd(WeaponOfTier(tier));
  store.EquipmentStaticAdd(1011801);
  const std::shared_ptr<tables::EquipmentInfo> shown = store.equipmentInfo.back();
  shown->random = -5;
  shown->enchant = 3;
  store.EquipmentStaticAdd(1080500);
  const std::shared_ptr<tables::EquipmentInfo> cloak = store.equipmentInfo.back();
  while (store.FreeCells() > 0) store.EquipmentStaticAdd(1011000);
  auto* menu = world.FindObjectOfType<core::Menu>();
  menu->Open();
  auto* inventory = items::Inventory::Instance();
  ASSERT_NE(inventory, nullptr);
  menu->icon.back()->GetComponent<ui::Button>()->Click();
  game.Frames(3);

  auto full = testing_support::Shoot(world, *game.window);
  ASSERT_TRUE(full);
  testing_support::SaveForPeople(*full, "quomb-18-inventory");
  EXPECT_GT(CountNear(*full, BoxOf(*inventory->red), kRed, 30), 100) << "the full badge";
  EXPECT_EQ(inventory->slotCount->text, "40 / 40");
  for (int tier = 1; tier <= 9; ++tier) {
    const items::Slot& cell = *inventory->cells[static_cast<size_t>(tier - 1)];
    ASSERT_EQ(cell.equipmentInfo->id, WeaponOfTier(tier));
    EXPECT_GT(CountNear(*full, BoxOf(cell.object()), TierColour(tier), 12), 300)
        << "the frame of tier " << tier;
  }

  // The item panel of the tier-8 sword: quality in orange, enchantment in green.
  Tap(*inventory->cells[9]);
  game.Frames(3);
  auto* panel = items::ItemPanel::Instance();
  ASSERT_EQ(panel->equipmentInfo, shown);
  auto panelShot = testing_support::Shoot(world, *game.window);
  ASSERT_TRUE(panelShot);
  testing_support::SaveForPeople(*panelShot, "quomb-18-item-panel");
  const Box stats = BoxOf(panel->info_1->object());
  EXPECT_NE(panel->info_1->text.find("<color=orange>"), std::string::npos);
  EXPECT_GT(CountNear(*panelShot, stats, kOrange, 40), 20) << "the quality's part";
  EXPECT_GT(CountNear(*panelShot, stats, kGreen, 40), 20) << "the enchantment's part";
  EXPECT_GT(CountNear(*panelShot, BoxOf(panel->slot->object()), TierColour(8), 12), 300);
  panel->Back();

  // The cloak of part 8 before and after a swap with the tier-5 one.
  auto* equipment = items::Equipment::Instance();
  const items::Slot& part8 = *equipment->equip[7];
  game.Frames(2);
  auto before = testing_support::Shoot(world, *game.window);
  ASSERT_TRUE(before);
  testing_support::SaveForPeople(*before, "quomb-18-worn-before");
  EXPECT_LT(CountNear(*before, BoxOf(part8.object()), TierColour(5), 12), 50);
  for (const auto& c : inventory->cells)
    if (c && c->equipmentInfo == cloak) Tap(*c);
  ASSERT_EQ(panel->equipmentInfo, cloak);
  panel->buttonEquipUnequip->GetComponent<ui::Button>()->Click();
  game.Frames(3);
  auto after = testing_support::Shoot(world, *game.window);
  ASSERT_TRUE(after);
  testing_support::SaveForPeople(*after, "quomb-18-worn-after");
  EXPECT_EQ(part8.equipmentInfo, cloak);
  EXPECT_GT(CountNear(*after, BoxOf(part8.object()), TierColour(5), 12), 300) << "tier 5 worn";
  EXPECT_EQ(inventory->slotCount->text, "40 / 40") << "a swap keeps the used cells";
}

}  // namespace
