// The growth windows as the interface builds them: the item panel's buttons open the
// upgrade, enchant and refining windows on the tapped item and close the panel, the
// button under the price opens transcendence, a try plays the growth effect with the
// item in its cell, the result window's close button shuts it, and a skill row's enchant
// button opens the skill enchant.
#include <gtest/gtest.h>

#include <string>

#include "core/screens/PanelManager.h"
#include "field/skills/SkillButtonManager.h"
#include "items/growth/Enchant.h"
#include "items/growth/GrowthRules.h"
#include "items/growth/Refining.h"
#include "items/growth/SkillEnchant.h"
#include "items/growth/Transcendence.h"
#include "items/growth/Upgrade.h"
#include "tests/game/InventoryRig.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using testing_support::InventoryRig;

template <class C>
C& Find(InventoryRig& g) {
  return *g.world().FindObjectOfType<C>(true);
}

TEST(GrowthScene, ThePanelsButtonsOpenTheGrowthWindowsOnTheTappedItem) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  g.items().EquipmentStaticAdd(1011200);
  const auto sword = g.items().equipmentInfo.back();
  struct Case {
    const char* what;
    engine::Ref<engine::Object> items::ItemPanel::*button;
    engine::Object* window;
  } cases[] = {
      {"upgrade", &items::ItemPanel::buttonUpgrade, &Find<items::Upgrade>(g).object()},
      {"enchant", &items::ItemPanel::buttonEnchant, &Find<items::Enchant>(g).object()},
      {"refining", &items::ItemPanel::buttonRefining, &Find<items::Refining>(g).object()},
      {"transcendence", nullptr, &Find<items::Transcendence>(g).object()},
  };
  for (const auto& c : cases) {
    g.TapInGrid(sword->uid);
    g.Frame();
    ASSERT_TRUE(g.panel().IsOpen()) << c.what;
    if (c.button)
      InventoryRig::Press(g.panel().*c.button);
    else
      g.panel().object().FindChild("Transcendence")->GetComponent<ui::Button>()->Click();
    g.Frame();
    EXPECT_TRUE(items::growth::IsOpen(*c.window)) << c.what;
    EXPECT_FALSE(g.panel().IsOpen()) << c.what << ": the panel closes";
    items::growth::SetOpen(*c.window, false);
  }
  EXPECT_FALSE(g.panel().buttonTranscendence->activeSelf()) << "the panel's own stays hidden";
}

TEST(GrowthScene, ATryPlaysTheEffectWithTheItemAndTheResultCloses) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  g.items().EquipmentStaticAdd(1011200);
  const auto sword = g.items().equipmentInfo.back();
  g.items().EtcAdd(items::Enchant::kWeaponStone, 5);
  g.db().coin = 100000;
  g.TapInGrid(sword->uid);
  InventoryRig::Press(g.panel().buttonEnchant);
  auto& enchant = Find<items::Enchant>(g);
  testing_support::ItemDraws(g.world()).Floats({1});
  enchant.object().FindChild("Enchants")->GetComponent<ui::Button>()->Click();
  EXPECT_EQ(sword->enchant, 1);
  engine::Object* effect = core::PanelManager::Instance()->Panel_EnchantEffect.Get();
  ASSERT_TRUE(effect->activeSelf());
  EXPECT_EQ(effect->children()[0]->GetComponent<items::Slot>()->equipmentInfo, sword);
  EXPECT_FALSE(effect->children()[1]->activeSelf());
  engine::Object* result = enchant.enchantResult.Get();
  ASSERT_TRUE(items::growth::IsOpen(*result));
  result->FindChild("Close")->GetComponent<ui::Button>()->Click();
  EXPECT_FALSE(items::growth::IsOpen(*result));
  g.Frame(200);
  EXPECT_FALSE(effect->activeSelf()) << "the effect ends by itself";
}

// A skill row's enchant button opens the box on that row's skill; its back closes it.
TEST(GrowthScene, ASkillRowsEnchantButtonOpensTheBoxOnItsSkill) {
  InventoryRig g;
  ASSERT_NE(g.hero, nullptr);
  auto& skill = Find<items::SkillEnchant>(g);
  auto& panel = Find<field::SkillButtonManager>(g);
  panel.Open();
  engine::Object* row = g.world().Find("Skill2");
  ASSERT_NE(row, nullptr);
  row->FindChild("Enchant")->GetComponent<ui::Button>()->Click();
  EXPECT_TRUE(skill.confirmPanel->activeInHierarchy());
  EXPECT_EQ(skill.index(), 2);
  skill.confirmPanel->FindChild("Back")->GetComponent<ui::Button>()->Click();
  EXPECT_FALSE(skill.confirmPanel->activeSelf());
}

}  // namespace
