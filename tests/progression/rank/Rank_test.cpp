// The ranking window's boards drawn from the save's entries: the rows' placeholders,
// the pet's stages, the equipment cells, names as typed and a row that cannot be
// filled.
#include "progression/rank/Rank.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/Database.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using engine::Object;
using tables::RankInfo;
using Controller = std::shared_ptr<const anim::AnimatorController>;

// The constructor registers the row builder under this name and gives the same name to the window,
// so the two must stay equal for rows to be made.
constexpr const char* kTemplate = "Test/RankSlot";

// Only the name is set, because the tests tell one controller from another by name alone.
Controller Look(const std::string& name) {
  auto c = std::make_shared<anim::AnimatorController>();
  c->name = name;
  return c;
}

// A row as the window's template lays it out, with plain objects for its parts.
Object* Row(engine::World& w) {
  // The order of creation matters, since Boards finds the parts by child index: 0 to 3 are the
  // texts, 4 the character, 5 the pet and 6 the equipment. A part inserted in between shifts what
  // each accessor reads.
  Object* row = w.CreateObject("RankSlot");
  for (const char* text : {"Rank", "Name", "Level", "Combat"})
    w.CreateObject(text, row)->AddComponent<ui::Text>();
  w.CreateObject("Character", row)->AddComponent<anim::Animator>();
  w.CreateObject("Pet", row)->AddComponent<anim::Animator>();
  Object* cells = w.CreateObject("Equipment", row);
  // Inside a cell the order counts too: the icon is child 1, behind the inner picture, and
  // CellImage relies on that.
  for (int k = 0; k < 12; ++k) {
    Object* cell = w.CreateObject("Cell" + std::to_string(k), cells);
    cell->AddComponent<ui::Image>();
    w.CreateObject("Inner", cell)->AddComponent<ui::Image>();
    w.CreateObject("Icon", cell)->AddComponent<ui::Image>();
    w.CreateObject("Quantity", cell)->AddComponent<ui::Text>();
    w.CreateObject("Enchant", cell)->AddComponent<ui::Text>();
    w.CreateObject("Lock", cell);
    cell->AddComponent<items::Slot>();
  }
  return row;
}

// Only the id is filled in, which is enough for the store to know the item; the other columns keep
// their defaults.
tables::EquipmentTable EquipmentRow(int id) {
  tables::EquipmentTable row;
  row.id = id;
  return row;
}

// A world with a save, an item store and the ranking window, ready for a test to put entries in
// the save and call SlotMake_Lv. The raw pointers lead into the runner's world, so they are good
// only as long as the rig lives.
struct Boards {
  engine::HeadlessRunner runner;
  core::Database* db = nullptr;
  progression::Rank* rank = nullptr;

  Boards() {
    engine::World& w = runner.world();
    Object* root = w.CreateObject("GameRoot");
    auto* loc = root->AddComponent<loc::Localization>();
    // The expected texts come from the English column here: "Rank 1" and "Combat power 5400" are
    // these terms followed by a number.
    loc->SetTable(std::make_shared<const loc::TermTable>(
        loc::TermTable::FromText("key,English,Korean\nRank/rank_Rank,Rank,순위\nRank/"
                                 "rank_FinalDamage,Combat power,전투력\n")));
    db = root->AddComponent<core::Database>();
    // A cell draws an item's icon only for an id with a table row.
    auto* store = root->AddComponent<items::ItemDatabase>();
    std::vector<tables::EquipmentTable> rows;
    // An item worn in a test needs its id in this list, or its cell has no icon to compare.
    for (int id : {1010000, 1070000, 2010000}) rows.push_back(EquipmentRow(id));
    store->equipmentDB = tables::RowList<tables::EquipmentTable>(std::move(rows));
    db->WireItemStore();
    w.RegisterTemplate(kTemplate, Row);
    Object* window = w.CreateObject("Rank");
    rank = window->AddComponent<progression::Rank>();
    rank->rankSlot = kTemplate;
    rank->content_Lv = w.CreateObject("Content_Lv", window)->ref();
    rank->content_Combat = w.CreateObject("Content_Combat", window)->ref();
    // Each cell gets a picture with its own path, so a test sees not only that a cell is empty but
    // also that it took the picture of its own index.
    for (int k = 0; k < 12; ++k)
      rank->equipNull.push_back(video::Sprite::FromPath("Null/" + std::to_string(k)));
    // Three looks make 0 to 2 the costumes that can be drawn; the hidden-row test uses 9 to fall
    // outside them.
    for (const char* c : {"Costume_0", "Costume_1", "Costume_2"})
      rank->animators_Costume.push_back(Look(c));
    // Five looks, one for each growth stage from 0 to 4.
    for (int s = 0; s < 5; ++s) rank->animators_Pet.push_back(Look("Pet_" + std::to_string(s)));
  }

  // There is no bounds check: SlotMake_Lv must have made more than i rows before this or an
  // accessor built on it is called.
  Object& RowAt(size_t i) { return *rank->content_Lv->children()[i]; }
  std::string TextOf(size_t row, size_t child) {
    return RowAt(row).children()[child]->GetComponent<ui::Text>()->text;
  }
  // Gives an empty string when the animator has no controller, so a missing look fails a
  // comparison instead of crashing the test.
  std::string LookOf(size_t row, size_t child) {
    const auto& c = RowAt(row).children()[child]->GetComponent<anim::Animator>()->controller();
    return c ? c->name : "";
  }
  bool PetShown(size_t row) { return RowAt(row).children()[5]->activeSelf(); }
  Object& Cell(size_t row, size_t k) { return *RowAt(row).children()[6]->children()[k]; }
  // Reads the icon's image, not the one on the cell object itself.
  ui::Image& CellImage(size_t row, size_t k) {
    return *Cell(row, k).children()[1]->GetComponent<ui::Image>();
  }
};

// The combat value is always a hundred times the level, so level 54 must show 5400 and a mix-up of
// the two columns is noticed.
RankInfo Entry(int level, int costume = 0, int pet = 0, std::string name = "Player") {
  return RankInfo("01/02/2026 10:00:00", std::move(name), level, 0, level * 100, costume, pet);
}

std::shared_ptr<tables::EquipmentInfo> Item(int id) {
  return std::make_shared<tables::EquipmentInfo>(id, "u", 0, 0, 0, 0, 0,
                                                 std::vector<tables::EquipmentOption>{});
}

TEST(Rank, SevenEntriesFillSevenRowsAndTheRestShowTheirRankNumbers) {
  Boards b;
  // Levels run from 60 down to 54, so row 6 is the last one filled. Costume 1 and pet 5 differ
  // from the placeholder's costume 0 and hidden pet, which keeps filled and unfilled rows apart.
  for (int i = 0; i < 7; ++i) b.db->rankInfo_Lv.push_back(Entry(60 - i, 1, 5));
  b.rank->SlotMake_Lv(20);
  ASSERT_EQ(b.rank->content_Lv->children().size(), 20u);
  EXPECT_EQ(b.TextOf(0, 0), "Rank 1");
  EXPECT_EQ(b.TextOf(6, 2), "Lv. 54");
  EXPECT_EQ(b.TextOf(6, 3), "Combat power 5400");
  EXPECT_EQ(b.LookOf(6, 4), "Costume_1");
  // Rows 7 to 19 have no entry: they keep their own rank number, with an empty name, level 1,
  // combat power 1, the first costume and no pet.
  for (size_t i = 7; i < 20; ++i) {
    EXPECT_EQ(b.TextOf(i, 0), "Rank " + std::to_string(i + 1));
    EXPECT_EQ(b.TextOf(i, 1), "");
    EXPECT_EQ(b.TextOf(i, 2), "Lv. 1");
    EXPECT_EQ(b.TextOf(i, 3), "Combat power 1");
    EXPECT_EQ(b.LookOf(i, 4), "Costume_0");
    EXPECT_FALSE(b.PetShown(i));
  }
  // The same rows again with fewer entries: a row that showed one shows the placeholder.
  b.db->rankInfo_Lv.erase(b.db->rankInfo_Lv.begin() + 3, b.db->rankInfo_Lv.end());
  // The item is drawn by one Setting_Lv before the list is cleared. Without that pass cell 0 would
  // never have held an icon, and the last check would prove nothing.
  b.db->rankInfo_Lv[0].equipInfo = {Item(1010000)};
  b.rank->Setting_Lv();
  b.db->rankInfo_Lv.clear();
  b.rank->Setting_Lv();
  EXPECT_EQ(b.TextOf(5, 2), "Lv. 1");
  EXPECT_EQ(b.CellImage(0, 0).sprite.path, "Null/0") << "its equipment goes too";
}

// Level 0 means no pet, though its look is still set to stage 0. The cases fit five levels to a
// stage: 4 gives 0, 12 gives 2 and 24 gives 4. From 25 on the stage stays at 4, the last look
// there is.
TEST(Rank, ThePetShowsItsGrowthStage) {
  struct Case {
    int pet;
    bool shown;
    const char* look;
  } cases[] = {{0, false, "Pet_0"}, {4, true, "Pet_0"},  {12, true, "Pet_2"},
               {24, true, "Pet_4"}, {25, true, "Pet_4"}, {60, true, "Pet_4"}};
  for (const auto& c : cases) {
    // A new world for each case, so a pet shown by one case cannot carry over into the next.
    Boards b;
    b.db->rankInfo_Lv = {Entry(10, 0, c.pet)};
    b.rank->SlotMake_Lv(1);
    EXPECT_EQ(b.PetShown(0), c.shown) << "pet " << c.pet;
    EXPECT_EQ(b.LookOf(0, 5), c.look) << "pet " << c.pet;
    // Character 4 of the look's name is the digit behind "Pet_", so the static function is held to
    // the same stage as the drawn row.
    EXPECT_EQ(progression::Rank::PetStage(c.pet), c.look[4] - '0') << "pet " << c.pet;
  }
}

// Cell k shows the worn item of part k + 1, or the empty cell's picture in white.
TEST(Rank, EachEquipmentCellShowsItsPartOrTheEmptyPicture) {
  Boards b;
  RankInfo dressed = Entry(30);
  // The items are listed out of order on purpose: the one at index 1 belongs in cell 0 and the one
  // at index 0 in cell 6, so filling cells by list position would fail.
  dressed.equipInfo = {Item(1070000), Item(1010000), Item(2010000)};
  b.db->rankInfo_Lv = {dressed, Entry(20)};
  b.rank->SlotMake_Lv(2);
  EXPECT_EQ(b.Cell(0, 0).GetComponent<items::Slot>()->equipmentInfo, dressed.equipInfo[1]);
  EXPECT_EQ(b.CellImage(0, 0).sprite.path, "Item/1010000");
  EXPECT_EQ(b.CellImage(0, 6).sprite.path, "Item/1070000");
  for (size_t k : {1u, 2u, 5u, 7u, 11u}) {
    EXPECT_EQ(b.CellImage(0, k).sprite.path, "Null/" + std::to_string(k)) << "cell " << k;
    EXPECT_EQ(b.CellImage(0, k).color, (engine::Color{1, 1, 1, 1})) << "cell " << k;
  }
  // The second entry wears nothing, which shows that the first row's items do not spill into the
  // next row.
  for (size_t k = 0; k < 12; ++k)
    EXPECT_EQ(b.CellImage(1, k).sprite.path, "Null/" + std::to_string(k)) << "nothing worn";
}

// Another player's name is outside input: its tags show as typed.
TEST(Rank, ANameShowsAsTypedWithItsTags) {
  Boards b;
  // The second tag is left unclosed, as a player may well type it.
  b.db->rankInfo_Lv = {Entry(30, 0, 0, "<color=red>B</color><size=90>!")};
  b.rank->SlotMake_Lv(1);
  ui::Text* name = b.RowAt(0).children()[1]->GetComponent<ui::Text>();
  EXPECT_EQ(name->text, "<color=red>B</color><size=90>!");
  // The text alone is not enough: with rich text on, the same string would be drawn as colour and
  // size instead of as its tags.
  EXPECT_FALSE(name->richText);
}

// A row that cannot be filled is hidden for the life of the scene; the next is filled.
TEST(Rank, ARowThatCannotBeFilledStaysHidden) {
  Boards b;
  // The two bad entries stand between good ones, so the check on row 3 shows that a failed row
  // neither stops the filling nor shifts the later entries.
  b.db->rankInfo_Lv = {Entry(50), Entry(40, 9), Entry(30, 0, -6), Entry(20)};
  b.rank->SlotMake_Lv(5);
  EXPECT_TRUE(b.RowAt(0).activeSelf());
  EXPECT_FALSE(b.RowAt(1).activeSelf()) << "a costume without a look";
  EXPECT_FALSE(b.RowAt(2).activeSelf()) << "a pet level below 0";
  EXPECT_TRUE(b.RowAt(3).activeSelf());
  EXPECT_EQ(b.TextOf(3, 2), "Lv. 20");
  // All four entries can be drawn now, yet rows 1 and 2 must not come back.
  b.db->rankInfo_Lv = {Entry(50), Entry(40), Entry(30), Entry(20)};
  b.rank->Setting_Lv();
  EXPECT_FALSE(b.RowAt(1).activeSelf());
  EXPECT_FALSE(b.RowAt(2).activeSelf());
}

}  // namespace
