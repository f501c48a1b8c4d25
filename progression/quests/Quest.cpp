/*
 * Counts quest events in the save and pays finished quests. QuestPlus joins the table row of an id
 * with its saved row, which it adds on the first event, and raises the count up to the row's
 * require. QuestReward checks the same pair, pays through PayClaim and feeds the claim back into
 * QuestPlus as an event of quest 100 or 200. RefreshRedDot only reads the pair.
 */
#include "progression/quests/Quest.h"

#include <algorithm>

#include "core/save/Database.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "progression/ClaimWindow.h"
#include "tables/CopyTable.h"

namespace progression {
namespace {

bool IsDaily(int id) {
  return id >= 100 && id <= 199;
}

}  // namespace

void Quest::AddTableRow() {
  questDB = tables::CopyTable<tables::QuestTable>();
}

tables::RowRef<tables::QuestTable> Quest::Row(int id) const {
  return questDB.Find([id](const tables::QuestTable& r) { return r.id == id; });
}

tables::QuestList* Quest::Saved(core::Database& db, int id) {
  auto it = std::find_if(db.quest.begin(), db.quest.end(),
                         [id](const tables::QuestList& q) { return q.id == id; });
  // The pointer leads into db.quest, so look it up again after anything that may append there.
  return it == db.quest.end() ? nullptr : &*it;
}

void Quest::QuestPlus(int id) {
  core::Database* db = core::Database::Instance();
  auto row = Row(id);
  // Without a table row the saved row could never be completed or shown.
  if (!db || !row) return;
  tables::QuestList* saved = Saved(*db, id);
  if (!saved) saved = &db->quest.emplace_back(id, 0, 0);
  // With a require of 3, the third event reaches 3 and shows the message; a fourth stops here.
  if (saved->count >= row->require || saved->clear != 0) return;
  ++saved->count;
  if (saved->count == row->require) ShowInGame("success_Quest");
}

void Quest::QuestReward(int id) {
  core::Database* db = core::Database::Instance();
  items::ItemDatabase* store = items::ItemDatabase::Instance();
  if (!db || !store) return;
  auto row = Row(id);
  tables::QuestList* saved = Saved(*db, id);
  if (!row || !saved || saved->count < row->require || saved->clear != 0) return;
  PayClaim(world(), *db, *store, row->item, row->quantity, "quest", [&] {
    // The mark comes before QuestPlus, whose append can leave saved dangling. It also keeps the
    // claim of quest 100, itself a daily id, from counting towards quest 100.
    saved->clear = 1;
    QuestPlus(IsDaily(id) ? kDailyClaims : kWeeklyClaims);  // may append to db->quest
  });
}

void Quest::RefreshRedDot() {
  bool claimable = false;
  if (const core::Database* db = core::Database::Instance())
    claimable = std::any_of(db->quest.begin(), db->quest.end(), [this](const auto& q) {
      auto row = Row(q.id);
      return row && q.count >= row->require && q.clear == 0;
    });
  if (engine::Object* dot = red.Get()) dot->SetActive(claimable);
}

void Quest::Open() {
  ShowWindow(*this, true);
}

void Quest::Back() {
  ShowWindow(*this, false);
}

}  // namespace progression
