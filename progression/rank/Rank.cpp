/*
 * Builds and fills the rows of two ranking boards that share one path. SlotMake_Lv and
 * SlotMake_Combat add rows through MakeSlots; Setting_Lv and Setting_Combat redraw them through
 * Refresh, which pairs the parent's children with the saved entries by position. Fill draws one
 * row, FillEquipment its cells, and EmptyCell a cell with nothing worn. During a fill, a false
 * from any of these three travels up to Refresh, which hides the row.
 */
#include "progression/rank/Rank.h"

#include <memory>
#include <utility>

#include "core/save/Database.h"
#include "core/terms/LocTerms.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemIds.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace progression {
namespace {

// These values index the row's children, so their order has to match the row template. kChildren
// comes last and is the count Fill tests before it indexes.
enum Child : size_t { kRank, kName, kLevel, kCombat, kFigure, kPet, kEquipment, kChildren };

// Indexes without a range check: the caller has to know that the row has this child.
ui::Text* TextAt(engine::Object& row, size_t child) {
  return row.children()[child]->GetComponent<ui::Text>();
}

anim::Animator* AnimatorAt(engine::Object& row, size_t child) {
  return row.children()[child]->GetComponent<anim::Animator>();
}

items::Slot* CellAt(engine::Object& cells, size_t k) {
  const auto& children = cells.children();
  return k < children.size() ? children[k]->GetComponentInChildren<items::Slot>(true) : nullptr;
}

// The worn item of an equipment part, or null.
std::shared_ptr<tables::EquipmentInfo> WornOn(const tables::EquipmentList* worn, int part) {
  // A null list is a row without an entry, so each of its cells comes out empty.
  if (!worn) return nullptr;
  for (const auto& item : *worn)
    if (item && items::EquipmentPart(item->id) == part) return item;
  return nullptr;
}

std::string RankText(size_t number) {
  return core::LocTerms::Rank::rank_Rank() + " " + std::to_string(number);
}

std::string CombatText(int64_t combat) {
  return core::LocTerms::Rank::rank_FinalDamage() + " " + std::to_string(combat);
}

}  // namespace

// Pet 12 gives stage 2; 24 gives 4 by division, and 30 gives 4 by the cap.
int Rank::PetStage(int pet) {
  return pet < 25 ? pet / 5 : kPetStages - 1;
}

void Rank::SlotMake_Lv(int n) {
  const core::Database* db = core::Database::Instance();
  // Without a save the list is empty, and MakeSlots then adds the rows but does not fill them.
  MakeSlots(n, content_Lv.Get(), rows_Lv, db ? db->rankInfo_Lv : std::vector<tables::RankInfo>{});
}

void Rank::SlotMake_Combat(int n) {
  const core::Database* db = core::Database::Instance();
  MakeSlots(n, content_Combat.Get(), rows_Combat,
            db ? db->rankInfo_Combat : std::vector<tables::RankInfo>{});
}

void Rank::Setting_Lv() {
  if (const core::Database* db = core::Database::Instance())
    Refresh(db->rankInfo_Lv, content_Lv.Get());
}

void Rank::Setting_Combat() {
  if (const core::Database* db = core::Database::Instance())
    Refresh(db->rankInfo_Combat, content_Combat.Get());
}

void Rank::MakeSlots(int n, engine::Object* parent, std::vector<engine::Ref<engine::Object>>& rows,
                     const std::vector<tables::RankInfo>& entries) {
  if (!parent) return;
  // New rows join those already under the parent, so a second call with n = 10 adds ten more.
  for (int i = 0; i < n; ++i) {
    engine::Object* row = world().Instantiate(rankSlot, parent);
    if (!row) return;
    rows.push_back(row->ref());
    // The cells are emptied here because an empty list skips the Refresh below, which would
    // otherwise do it.
    if (row->children().size() > kEquipment)
      for (size_t k = 0; k < kEquipmentCells; ++k)
        if (items::Slot* cell = CellAt(*row->children()[kEquipment], k)) EmptyCell(*cell, k);
  }
  if (!entries.empty()) Refresh(entries, parent);
}

void Rank::Refresh(const std::vector<tables::RankInfo>& entries, engine::Object* parent) {
  if (!parent) return;
  const auto& rows = parent->children();
  // With 3 entries and 5 rows, the last two get a null entry and show ranks 4 and 5 with a blank
  // name. They are not hidden for that; only a failed Fill hides a row.
  for (size_t i = 0; i < rows.size(); ++i)
    if (!Fill(*rows[i], i, i < entries.size() ? &entries[i] : nullptr)) rows[i]->SetActive(false);
}

bool Rank::Fill(engine::Object& row, size_t index, const tables::RankInfo* entry) {
  // A row without an entry uses costume 0, so an empty costume list fails before anything is
  // drawn.
  if (row.children().size() < kChildren || animators_Costume.empty()) return false;
  ui::Text* rank = TextAt(row, kRank);
  ui::Text* name = TextAt(row, kName);
  ui::Text* level = TextAt(row, kLevel);
  ui::Text* combat = TextAt(row, kCombat);
  anim::Animator* figure = AnimatorAt(row, kFigure);
  anim::Animator* pet = AnimatorAt(row, kPet);
  if (!rank || !name || !level || !combat || !figure || !pet) return false;
  // Another player's name is shown as typed: its tags are never markup.
  name->richText = false;
  rank->SetText(RankText(index + 1));
  if (!entry) {
    name->SetText("");
    level->SetText("Lv. 1");
    combat->SetText(CombatText(1));
    figure->SetController(animators_Costume[0]);
    pet->object().SetActive(false);
    // A row that showed an entry before shows none of its equipment either.
    return FillEquipment(*row.children()[kEquipment], nullptr);
  }
  const int stage = PetStage(entry->pet);
  // Costume and stage index the scene's lists, so both are checked first: with 8 costumes, number
  // 8 is refused. A pet of -5 or lower gives a negative stage.
  if (entry->costume < 0 || static_cast<size_t>(entry->costume) >= animators_Costume.size() ||
      stage < 0 || static_cast<size_t>(stage) >= animators_Pet.size())
    return false;
  name->SetText(entry->names);
  level->SetText("Lv. " + std::to_string(entry->level));
  combat->SetText(CombatText(entry->combat));
  figure->SetController(animators_Costume[static_cast<size_t>(entry->costume)]);
  pet->SetController(animators_Pet[static_cast<size_t>(stage)]);
  // Pet 0 falls into stage 0 but is hidden. For another pet this also brings back an image that an
  // earlier fill without an entry had hidden.
  pet->object().SetActive(entry->pet != 0);
  return FillEquipment(*row.children()[kEquipment], &entry->equipInfo);
}

bool Rank::FillEquipment(engine::Object& cells, const tables::EquipmentList* worn) {
  for (size_t k = 0; k < kEquipmentCells; ++k) {
    items::Slot* cell = CellAt(cells, k);
    if (!cell) return false;
    if (auto item = WornOn(worn, static_cast<int>(k) + 1)) {
      // The old records go first, then the new item is set, and Refresh draws the cell from it.
      cell->ClearRecords();
      cell->equipmentInfo = std::move(item);
      cell->Refresh();
    } else if (!EmptyCell(*cell, k)) {
      return false;
    }
  }
  return true;
}

// Fails when the cell has no image as its second child or equipNull has no picture for k. The
// picture and the plain white tint are set after Refresh, so they have the last word on that
// image.
bool Rank::EmptyCell(items::Slot& cell, size_t k) {
  cell.ClearRecords();
  cell.Refresh();
  const auto& children = cell.object().children();
  ui::Image* image = children.size() > 1 ? children[1]->GetComponent<ui::Image>() : nullptr;
  if (!image || k >= equipNull.size()) return false;
  image->sprite = equipNull[k];
  image->color = {1, 1, 1, 1};
  return true;
}

}  // namespace progression
