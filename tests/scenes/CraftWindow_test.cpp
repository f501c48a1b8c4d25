// The crafting window as the interface builds it, over a small recipe table: the
// ingredient counts, the typed count, room before ingredients, repeated ingredients,
// equipment pieces and their counters, and the first of two recipes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "progression/content/Craft.h"
#include "scenes/ContentWindows.h"
#include "tests/progression/ClaimRig.h"

namespace {

constexpr int kOre = 3050000;
// Coin is named in recipes by an id like any other ingredient, but what the player owns is
// db->coin, and payment comes out of it.
constexpr int kCoin = 3000000;
constexpr int kSword = 1011000;

// craftItem, craftQuantity, then six ingredient pairs.
constexpr const char* kRecipes =
    "3081000,1,3050000,3,3000000,1000,0,0,0,0,0,0,0,0\n"  // ore and coin
    "1011000,1,3000000,100,0,0,0,0,0,0,0,0,0,0\n"         // a sword for coin
    "3082000,1,1011000,1,0,0,0,0,0,0,0,0,0,0\n"           // an equipment ingredient
    "3083000,1,3050000,3,3050000,3,0,0,0,0,0,0,0,0\n"     // one ore named twice
    "4000000,1,3000000,10,0,0,0,0,0,0,0,0,0,0\n"          // a product of no known kind
    "2010000,1000,3000000,1,0,0,0,0,0,0,0,0,0,0\n";       // a thousand potions a craft

// The crafting window over the small recipe table. OnTables is the first base, so it is
// constructed before ClaimRig, and both before the window is built in the constructor's body.
// `counted` gathers the calls of all three counters in one list, which lets a test check their
// order across kinds.
struct CraftRig : testing_support::OnTables, testing_support::ClaimRig {
  progression::Craft* craft = nullptr;
  ui::TextInput* input = nullptr;
  std::vector<std::string> counted;

  CraftRig() : OnTables("craft", kRecipes) {
    engine::Object* root = world().CreateObject("Interface");
    craft = scenes::AddContentWindows(world(), root).craft;
    craft->counters = {[this](int id) { counted.push_back("quest " + std::to_string(id)); },
                       [this](int id) { counted.push_back("achievement " + std::to_string(id)); },
                       [this](int id) { counted.push_back("guide " + std::to_string(id)); }};
    input = craft->inputText.Get();
    // The raw text reaches the count, as a pasted or typed text could.
    input->contentType = ui::ContentType::Standard;
    input->characterLimit = 0;
    Step();
    craft->Open(0);
    // The starting purse for tests that set none of their own: enough for ten crafts of the 1000
    // coin recipe.
    db->coin = 10000;
  }

  // The click must come before the text, because selecting a recipe puts the count back to \"1\"
  // and would wipe what was typed. The step then gives the window a frame with the new text.
  void Select(int id, const std::string& count) {
    craft->Click(id);
    input->SetText(count);
    Step();
  }
  // The third child of an ingredient row holds the \"owned / needed\" text.
  ui::Text* CountText(int k) { return craft->costItem[k]->children()[2]->GetComponent<ui::Text>(); }
  // Pure red marks an ingredient the player has too little of; the test compares exactly, so a
  // shade of red does not count.
  bool Red(int k) {
    const engine::Color c = CountText(k)->color;
    return c.r == 1 && c.g == 0 && c.b == 0;
  }
  std::vector<std::string> Messages() { return Shown(message, 1.5); }
};

// Four crafts need 4 x 3 = 12 ore and 4 x 1000 = 4000 coin. With 5 ore the craft is refused whole:
// the coin would cover its part, yet none of it is taken.
TEST(CraftWindow, TheNeedsAreTheCountTimesEachIngredient) {
  CraftRig g;
  g.items->EtcAdd(kOre, 5);
  g.Select(3081000, "4");
  EXPECT_EQ(g.CountText(0)->text, "5 / 12");
  EXPECT_TRUE(g.Red(0));
  EXPECT_EQ(g.CountText(1)->text, "10000 / 4000");
  EXPECT_FALSE(g.Red(1));
  EXPECT_FALSE(g.craft->costItem[2]->activeSelf()) << "an empty pair stays hidden";
  g.craft->CraftClick();
  EXPECT_EQ(g.Messages(), std::vector<std::string>{g.Message("notEnough_Item")});
  EXPECT_EQ(g.Pieces(kOre), 5);
  EXPECT_EQ(g.db->coin, 10000);

  // 5 + 7 = 12 ore is exactly the need, so owning just enough must pass and leave nothing; the
  // coin falls from 10000 to 6000.
  g.items->EtcAdd(kOre, 7);
  const std::string saved = g.Stored();
  g.craft->CraftClick();
  EXPECT_EQ(g.Pieces(kOre), 0);
  EXPECT_EQ(g.db->coin, 6000);
  EXPECT_EQ(g.Pieces(3081000), 4);
  EXPECT_EQ(g.input->text(), "1") << "the recipe is selected again";
  EXPECT_NE(g.Stored(), saved) << "saved";
}

// Two cases test overflow of a 32-bit int, whose maximum is 2147483647. The text 2147483648 is one
// past it, so the count itself does not fit. 2147484 does fit, but at 1000 potions a craft it
// makes 2147484000, which does not; its price of 2147484 coin is covered, so the refusal comes
// from the product total.
TEST(CraftWindow, OnlyAWholeCountOfAtLeastOneWhoseTotalsFitCrafts) {
  const struct {
    int recipe;
    const char* typed;
    bool crafts;
  } cases[] = {
      {kSword, "1", true},           {kSword, "0", false},        {kSword, "-2", false},
      {kSword, "abc", false},        {kSword, "3.5", false},      {kSword, "", false},
      {kSword, "2147483648", false}, {2010000, "2147484", false}, {2010000, "2", true},
  };
  for (const auto& c : cases) {
    // A new rig for each case, so coin spent or pieces made in one case cannot affect the next.
    CraftRig g;
    g.db->coin = 1000000000 - 1;
    const int64_t coin = g.db->coin;
    const int pieces = g.Pieces(c.recipe);  // the starter kit holds potions
    g.Select(c.recipe, c.typed);
    g.craft->CraftClick();
    EXPECT_EQ(g.db->coin != coin, c.crafts) << c.typed;
    EXPECT_EQ(g.Pieces(c.recipe) > pieces, c.crafts) << c.typed;
  }
}

// Both conditions fail here: no free cell for the sword and no coin for its price of 100. The
// single max_Inventory message therefore shows which test comes first.
TEST(CraftWindow, RoomIsTestedBeforeIngredientsAndNeitherChangesAnything) {
  CraftRig g;
  g.db->coin = 0;
  g.LeaveFreeCells(0);
  const size_t pieces = g.items->equipmentInfo.size();
  const std::string saved = g.Stored();
  g.Select(kSword, "1");
  g.craft->CraftClick();
  EXPECT_EQ(g.Messages(), std::vector<std::string>{g.Message("max_Inventory")});
  EXPECT_EQ(g.items->equipmentInfo.size(), pieces);
  EXPECT_EQ(g.Stored(), saved) << "nothing saved";
}

// The sword is in the inventory, as the count of 1 at the end confirms, yet the window shows 0
// owned and refuses: equipment does not count towards an ingredient.
TEST(CraftWindow, AnEquipmentIngredientIsNeverOwned) {
  CraftRig g;
  g.items->EquipmentStaticAdd(kSword);
  g.Select(3082000, "1");
  EXPECT_EQ(g.CountText(0)->text, "0 / 1");
  g.craft->CraftClick();
  EXPECT_EQ(g.Messages(), std::vector<std::string>{g.Message("notEnough_Item")});
  EXPECT_EQ(g.Pieces(kSword), 1);
  EXPECT_EQ(g.Pieces(3082000), 0);
}

// The two pairs are added before they are compared with the stock. 8 ore would cover either pair
// alone (2 x 3 = 6) but not the 12 they need together, so the craft is refused and all 8 stay.
// Adding 4 makes exactly 12, which is used up.
TEST(CraftWindow, AnIngredientNamedTwiceIsNeededOnceInFull) {
  CraftRig g;
  g.items->EtcAdd(kOre, 8);
  g.Select(3083000, "2");  // 2 x (3 + 3) = 12 of the ore
  g.craft->CraftClick();
  EXPECT_EQ(g.Messages(), std::vector<std::string>{g.Message("notEnough_Item")});
  EXPECT_EQ(g.Pieces(kOre), 8);
  g.items->EtcAdd(kOre, 4);
  g.Select(3083000, "2");
  g.craft->CraftClick();
  EXPECT_EQ(g.Pieces(kOre), 0);
  EXPECT_EQ(g.Pieces(3083000), 2);
}

// Each sword takes a cell of its own, so five do not fit in four cells and the refusal costs
// nothing. With five cells they are made for 5 x 100 coin.
TEST(CraftWindow, FivePiecesNeedFiveCellsAndCountFiveTimes) {
  CraftRig g;
  g.LeaveFreeCells(4);
  g.Select(kSword, "5");
  g.craft->CraftClick();
  EXPECT_EQ(g.Messages(), std::vector<std::string>{g.Message("max_Inventory")});
  EXPECT_EQ(g.db->coin, 10000);
  // Both lists are emptied first, so that the second call can fill the inventory afresh to leave
  // five cells where the first left four.
  g.items->etcInfo.clear();
  g.items->equipmentInfo.clear();
  g.LeaveFreeCells(5);
  // Counted after the refill, so the check of five new swords holds whatever pieces were used to
  // fill the cells.
  const int before = g.Pieces(kSword);
  g.Select(kSword, "5");
  g.craft->CraftClick();
  EXPECT_EQ(g.Pieces(kSword), before + 5);
  EXPECT_EQ(g.db->coin, 9500);
  // The counters run sword by sword, quest then achievement then guide, giving 15 entries. The
  // refused attempt above must have added none, since the list is compared whole.
  std::vector<std::string> expected;
  for (int i = 0; i < 5; ++i)
    expected.insert(expected.end(), {"quest 205", "achievement 119", "guide 4"});
  EXPECT_EQ(g.counted, expected);
}

TEST(CraftWindow, TheFirstOfTwoRecipesIsTakenAndAnUnknownProductIsNeverMade) {
  CraftRig g;
  // The content builder refuses a repeated product; a list made in code may still hold one.
  auto recipe = [](int coin) {
    return tables::CraftTable(3084000, 1, kCoin, coin, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  };
  // The rows are copied out, extended and put back as a new list. Both added rows make 3084000 and
  // differ in price, so the coin left tells which was used: 9900 for the first, 9001 for the
  // second.
  std::vector<tables::CraftTable> rows(g.craft->craftDB.begin(), g.craft->craftDB.end());
  rows.push_back(recipe(100));
  rows.push_back(recipe(999));
  g.craft->craftDB = tables::RowList<tables::CraftTable>(std::move(rows));
  g.Select(3084000, "1");
  g.craft->CraftClick();
  EXPECT_EQ(g.db->coin, 9900);
  // This recipe costs 10 coin, which the player has, so a payment taken before the product is
  // checked would leave 9890.
  g.Select(4000000, "1");
  g.craft->CraftClick();
  EXPECT_EQ(g.db->coin, 9900) << "refused before any payment";
}

}  // namespace
