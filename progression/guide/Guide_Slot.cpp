/*
 * Draws one mission's row in the guide window and forwards its claim button. Awake finds the child
 * parts and keeps references to them, SlotInit fills the reward cell at start, and Update redraws
 * the parts that change. No progress is stored here: Refresh derives the look from the saved row,
 * the table row and the guide's activeId, so a claim shows at the next redraw.
 */
#include "progression/guide/Guide_Slot.h"

#include <string>
#include <utility>

#include "core/save/Database.h"
#include "core/terms/LocTerms.h"
#include "core/terms/TermKeys.h"
#include "items/inventory/Slot.h"
#include "platform/engine/Object.h"
#include "platform/loc/LocalizedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/guide/Guide.h"

namespace progression {
namespace {

// The term of the text under a child of the row: shown again when the language changes.
void ShowTerm(const engine::Object& row, size_t child, std::string term) {
  if (child >= row.children().size()) return;
  auto* text = row.children()[child]->GetComponentInChildren<loc::LocalizedText>(true);
  if (text) text->SetTerm(std::move(term));
}

}  // namespace

void Guide_Slot::Awake() {
  parts_ = RewardRow::Find(object());
  // The caption is reached through the button, so parts_ must be filled first.
  if (ui::Button* button = parts_.button.Get())
    if (auto* text = button->object().GetComponentInChildren<ui::Text>(true))
      caption_ = text->ref<ui::Text>();
  if (engine::Object* lock = object().FindChild("Lock")) lock_ = lock->ref();
  ShowTerm(object(), 0, core::TermKeys::GuideName(id));
  ShowTerm(object(), 1, core::TermKeys::GuideDesc(id));
}

void Guide_Slot::SlotInit() {
  items::Slot* cell = parts_.slot.Get();
  if (!cell) return;
  const Guide* guide = Guide::Instance();
  auto row = guide ? guide->Row(id) : nullptr;
  if (row) {
    cell->ShowReward(row->item, row->quantity);
  } else {
    // With no guide or no table row for this id, the cell is emptied so that it shows no reward.
    cell->ClearRecords();
    cell->Refresh();
  }
}

void Guide_Slot::Update() {
  if (RewardRow::WindowShown(*this)) Refresh();
}

void Guide_Slot::Refresh() {
  Guide* guide = Guide::Instance();
  core::Database* db = core::Database::Instance();
  if (!guide || !db) return;
  const tables::GuideList* saved = Guide::Saved(*db, id);
  auto row = guide->Row(id);
  const std::string get = core::LocTerms::Quest::quest_Get();
  // Parts keep what they were last given, so each branch sets the caption, lock, clear mark and
  // button together; leaving one out would let an earlier state show through.
  if (!saved) {  // a later mission
    SetCaption(get);
    ShowLock(true);
    parts_.ShowClear(false);
    parts_.SetClaimable(false);
  } else if (saved->clear == 1) {
    SetCaption(get);
    ShowLock(false);
    parts_.ShowClear(true);
    parts_.SetClaimable(false);
  } else if (saved->clear == 0) {
    const bool active = guide->activeId == id;
    const int require = row ? row->require : 0;
    // With require 5, a count of 2 shows "2/5" and the button cannot claim; at 5 the caption
    // becomes the claim term. Without a table row the mission is never complete.
    const bool complete = row && saved->count >= require;
    ShowLock(!active);
    parts_.ShowClear(false);
    SetCaption(complete ? get : std::to_string(saved->count) + "/" + std::to_string(require));
    // Only the active mission is claimed: a row saved out of turn waits for its turn.
    parts_.SetClaimable(complete && active);
  }
}

void Guide_Slot::Reward() {
  Guide* guide = Guide::Instance();
  // GuideReward takes no id and claims whichever mission is active, so this test keeps a tap on
  // another row from claiming it.
  if (guide && guide->activeId == id) guide->GuideReward();
}

void Guide_Slot::SetCaption(std::string text) const {
  if (ui::Text* t = caption_.Get()) t->text = std::move(text);
}

void Guide_Slot::ShowLock(bool shown) const {
  if (engine::Object* lock = lock_.Get()) lock->SetActive(shown);
}

}  // namespace progression
