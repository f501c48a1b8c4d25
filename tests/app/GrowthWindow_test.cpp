// The growth windows in a real window (Xvfb in CI) on map 113: the upgrade window with
// its preview, the enchant result after a scripted success, the transcendence window of
// a tier-2 item, the refining result and the skill enchant's confirmation box. The
// screenshots are kept for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/save/Database.h"
#include "core/screens/Menu.h"
#include "items/growth/Enchant.h"
#include "items/growth/Refining.h"
#include "items/growth/Reinforce.h"
#include "items/growth/SkillEnchant.h"
#include "items/growth/Transcendence.h"
#include "items/growth/Upgrade.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemPanel.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/app/WindowChecks.h"

namespace {

using testing_support::BoxOf;
using testing_support::CountNear;

constexpr engine::Color kPanel{0.13f, 0.15f, 0.2f, 1};
// The same green as the #01FD00 markup that the enchant result puts in its text: 1, 253 and 0 out
// of 255.
constexpr engine::Color kGreen{1 / 255.0f, 253 / 255.0f, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kWell{0.2f, 0.23f, 0.3f, 1};

// Presses the button component directly, so no pointer position or hit test is involved. The
// object must carry a Button. A null object fails the assertion, which returns from this helper
// only; the calling test runs on.
void Click(engine::Object* o) {
  ASSERT_NE(o, nullptr);
  o->GetComponent<ui::Button>()->Click();
}

// A window on the start map with one prepared sword. The panel and sword pointers are set by
// Enter, so a test must see it return true before it uses either. The sword is shared with the
// store, which lets a test read the effect of a growth step straight from it.
struct GrowthInWindow : testing_support::GameInWindow {
  items::ItemPanel* panel = nullptr;
  std::shared_ptr<tables::EquipmentInfo> sword;

  // A tier-2 sword selected on the item panel, with coins and every material.
  bool Enter() {
    // The window is tested first, so the start map is not entered without one.
    if (!window || !EnterStartMap()) return false;
    items::ItemDatabase& store = *items::ItemDatabase::Instance();
    // Weapon ids here are 1011000 plus 100 for each tier, so 1011200 is the tier-2 one. The new
    // item lands at the end of the list, which is why back() is the sword.
    store.EquipmentStaticAdd(1011200);
    sword = store.equipmentInfo.back();
    // A known starting quality: the refining test looks for it as "(+4%)" in the text from before
    // the roll.
    sword->random = 4;
    // Fifty of each, which is the held half of the counters checked later, such as "50/3" and
    // "50/20".
    for (int id : {items::Upgrade::kStone, items::Enchant::kWeaponStone, 3070200,
                   items::Refining::kStone, 3040000})
      store.EtcAdd(id, 50);
    db->coin = 5000000;
    // The menu is opened before the inventory, and the frames after it let the cells take in the
    // new items before they are searched.
    world.FindObjectOfType<core::Menu>()->Open();
    items::Inventory::Instance()->Open();
    Frames(2);
    // Matches the item itself and not its id, so another sword of the same kind could not be
    // picked. Empty cells are passed over.
    for (const auto& c : items::Inventory::Instance()->cells)
      if (c && c->equipmentInfo == sword) c->SlotClick();
    Frames(2);
    panel = items::ItemPanel::Instance();
    // True only when the panel really shows the sword, so a click that found no cell is reported
    // here and not in the middle of a test.
    return panel && panel->equipmentInfo == sword;
  }
  // Hands back an empty result when the capture fails, and saves a file only when there is a
  // picture; callers assert on it before they count pixels.
  std::optional<video::Screenshot> Shot(const std::string& stem) {
    auto shot = testing_support::Shoot(world, *window);
    if (shot) testing_support::SaveForPeople(*shot, stem);
    return shot;
  }
  // The scripted draws for item rolls. A value has to be pushed before the click that consumes it.
  engine::ScriptedRandom& Draws() { return world.random().Script(engine::RandomConcern::Items); }
};

TEST(GrowthWindow, TheUpgradeWindowWithItsPreview) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  GrowthInWindow game;
  ASSERT_TRUE(game.window) << game.error;
  ASSERT_TRUE(game.Enter());
  // The panel's own button leads to the window, so the hand-over of the selected sword is covered
  // as well.
  Click(game.panel->buttonUpgrade.Get());
  game.Frames(3);
  auto* upgrade = game.world.FindObjectOfType<items::Upgrade>();
  ASSERT_TRUE(items::growth::IsOpen(upgrade->object()));
  EXPECT_FALSE(game.panel->IsOpen()) << "the item panel closes";
  auto shot = game.Shot("quomb-19-upgrade");
  ASSERT_TRUE(shot);
  EXPECT_EQ(upgrade->upgradeCount->text, "50/3") << "row 0's stone times tier 2 + 1";
  EXPECT_GT(CountNear(*shot, BoxOf(*upgrade->object().FindChild("Panel")), kPanel, 12), 100000);
  const items::Reinforce& preview = *upgrade->preview;
  EXPECT_NE(preview.message().find("%"), std::string::npos) << preview.message();
  EXPECT_GT(testing_support::Ink(*shot, BoxOf(*preview.object().children()[2]), kWell), 200)
      << "the grade written in the columns";
}

// The draw is scripted, so the enchantment goes from 0 to 1 on every run. The gain is then checked
// twice: as markup in the result's text and as green pixels in its third column.
TEST(GrowthWindow, TheEnchantResultAfterAScriptedSuccess) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  GrowthInWindow game;
  ASSERT_TRUE(game.window) << game.error;
  ASSERT_TRUE(game.Enter());
  Click(game.panel->buttonEnchant.Get());
  game.Frames(2);
  auto* enchant = game.world.FindObjectOfType<items::Enchant>();
  ASSERT_TRUE(items::growth::IsOpen(enchant->object()));
  // Queued before the click, since the click starts the roll; this draw makes the attempt succeed.
  game.Draws().PushFloat(1);
  Click(enchant->object().FindChild("Enchants"));
  game.Frames(3);
  EXPECT_EQ(game.sword->enchant, 1);
  engine::Object* result = enchant->enchantResult.Get();
  ASSERT_TRUE(items::growth::IsOpen(*result));
  auto shot = game.Shot("quomb-19-enchant-result");
  ASSERT_TRUE(shot);
  const auto* view = result->FindChild("Reinforce")->GetComponent<items::Reinforce>();
  EXPECT_NE(view->shown().after.find("#01FD00"), std::string::npos);
  EXPECT_GT(CountNear(*shot, BoxOf(*result->FindChild("Reinforce")->children()[2]), kGreen, 60), 20)
      << "the gain in green";
  // Closing goes through the result's own button, and the frame after it lets the window's state
  // settle before the check.
  Click(result->FindChild("Close"));
  game.Frames(1);
  EXPECT_FALSE(items::growth::IsOpen(*result));
}

TEST(GrowthWindow, TheTranscendenceWindowOfATierTwoItem) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  GrowthInWindow game;
  ASSERT_TRUE(game.window) << game.error;
  ASSERT_TRUE(game.Enter());
  Click(game.panel->object().FindChild("Transcendence"));
  game.Frames(3);
  auto* transcendence = game.world.FindObjectOfType<items::Transcendence>();
  ASSERT_TRUE(items::growth::IsOpen(transcendence->object()));
  auto shot = game.Shot("quomb-19-transcendence");
  ASSERT_TRUE(shot);
  // The material is one of the ids that Enter stocked, so the counter below reads 50 held against
  // 20 needed.
  EXPECT_EQ(transcendence->materialId, 3070200);
  EXPECT_EQ(transcendence->expText->text, "50/20");
  EXPECT_GT(CountNear(*shot, BoxOf(transcendence->expText->object()), kWhite, 40), 20);
}

TEST(GrowthWindow, TheRefiningResult) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  GrowthInWindow game;
  ASSERT_TRUE(game.window) << game.error;
  ASSERT_TRUE(game.Enter());
  Click(game.panel->buttonRefining.Get());
  game.Frames(2);
  auto* refining = game.world.FindObjectOfType<items::Refining>();
  EXPECT_EQ(refining->priceText->text, "3");
  // The roll replaces the old quality and is not added to it: from 4, a draw of -6 gives -6 and
  // not -2.
  game.Draws().PushInt(-6);
  Click(refining->object().FindChild("Refinings"));
  game.Frames(3);
  EXPECT_EQ(game.sword->random, -6);
  engine::Object* result = refining->enchantResult.Get();
  ASSERT_TRUE(items::growth::IsOpen(*result));
  auto shot = game.Shot("quomb-19-refining-result");
  ASSERT_TRUE(shot);
  const auto* view = result->FindChild("Reinforce")->GetComponent<items::Reinforce>();
  // The result keeps both sides of the roll, so the old +4% must still be readable next to the new
  // -6%.
  EXPECT_NE(view->shown().before.find("(+4%)"), std::string::npos) << view->shown().before;
  EXPECT_NE(view->shown().after.find("(-6%)"), std::string::npos) << view->shown().after;
  EXPECT_GT(
      testing_support::Ink(*shot, BoxOf(*result->FindChild("Reinforce")->children()[2]), kWell),
      200);
}

TEST(GrowthWindow, TheSkillEnchantConfirmationBox) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  GrowthInWindow game;
  ASSERT_TRUE(game.window) << game.error;
  ASSERT_TRUE(game.Enter());
  auto* skill = game.world.FindObjectOfType<items::SkillEnchant>();
  ASSERT_NE(skill, nullptr);
  // Selects the skill by name without a click on the panel. The test stops at the confirmation box
  // and does not confirm, so no enchantment is carried out.
  skill->Select("Skill0");
  game.Frames(2);
  ASSERT_TRUE(skill->confirmPanel->activeInHierarchy());
  auto shot = game.Shot("quomb-19-skill-enchant");
  ASSERT_TRUE(shot);
  EXPECT_EQ(skill->skillEnchant->text, "1");
  EXPECT_GT(CountNear(*shot, BoxOf(*skill->confirmPanel->FindChild("Panel")), kPanel, 12), 50000);
}

}  // namespace
