/*
 * Keeps one mission active, counts its event and pays its reward. Awake copies the table before
 * CheckState walks it, and SelectActive picks the first row not yet claimed. Counts arrive through
 * GuidePlus, called from outside or by Poll, and GuideReward runs SelectActive again to move on.
 * The members hold the active id and table row, while progress lives in the save and is looked up
 * for each use.
 */
#include "progression/guide/Guide.h"

#include <algorithm>

#include "core/save/Database.h"
#include "field/stats/Stat.h"
#include "field/stats/StatInputs.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "progression/ClaimWindow.h"
#include "progression/quests/Quest.h"
#include "tables/CopyTable.h"

namespace progression {
namespace {

constexpr int kLastPlaytimeTier = 5;

}  // namespace

void Guide::Awake() {
  AddRow();
  CheckState();
}

void Guide::AddRow() {
  guideDB = tables::CopyTable<tables::GuideTable>();
}

tables::RowRef<tables::GuideTable> Guide::Row(int id) const {
  return guideDB.Find([id](const tables::GuideTable& r) { return r.id == id; });
}

// The pointer leads into db.guide itself, to which SelectActive appends, so look it up again after
// a selection rather than keep it.
tables::GuideList* Guide::Saved(core::Database& db, int id) {
  auto it = std::find_if(db.guide.begin(), db.guide.end(),
                         [id](const tables::GuideList& g) { return g.id == id; });
  return it == db.guide.end() ? nullptr : &*it;
}

tables::GuideList* Guide::guideList() const {
  core::Database* db = core::Database::Instance();
  return db && activeId != kNone ? Saved(*db, activeId) : nullptr;
}

bool Guide::SelectActive(core::Database& db) {
  activeId = kNone;
  guideTable = nullptr;
  for (size_t i = 0; i < guideDB.size(); ++i) {
    const tables::GuideTable& row = guideDB[i];
    const tables::GuideList* saved = Saved(db, row.id);
    // A mission without a saved row counts as unclaimed. With missions 1, 2 and 3 in the table and
    // only 1 saved and cleared, the walk skips 1, makes a row of zeros for 2 and returns true,
    // which tells CheckState to save.
    if (saved && saved->clear == 1) continue;
    activeId = row.id;
    guideTable = guideDB.RefAt(i);
    if (saved) return false;
    db.guide.emplace_back(row.id, 0, 0);
    return true;
  }
  return false;
}

void Guide::CheckState() {
  core::Database* db = core::Database::Instance();
  if (!db) return;
  if (SelectActive(*db)) db->Save();
  ShowState();
}

void Guide::ShowState() {
  if (activeId == kNone) Back();
  if (engine::Object* button = icon.Get()) button->SetActive(activeId != kNone);
}

void Guide::GuidePlus(int id) {
  core::Database* db = core::Database::Instance();
  const tables::GuideTable* row = guideTable.get();
  tables::GuideList* saved = guideList();
  if (!db || !row || !saved || id != activeId) return;
  // Poll repeats its calls every frame while a condition holds, so this return also keeps a full
  // mission from being saved each frame.
  if (saved->count >= row->require || saved->clear != 0) return;
  ++saved->count;
  db->Save();
}

void Guide::Poll() {
  core::Database* db = core::Database::Instance();
  if (!db || activeId == kNone) return;
  // A condition that stays true adds one per frame until require is reached; GuidePlus drops the
  // call when another mission is active.
  if (db->playtimeClear[kLastPlaytimeTier] == 1) GuidePlus(kPlaytimeEvent);
  const tables::QuestList* round = Quest::Saved(*db, Quest::kDailyClaims);
  if (round && round->clear == 1) GuidePlus(kDailyRoundEvent);
  if (db->dailyReward > 1) GuidePlus(kCalendarEvent);
  // The bonuses are read as the derived stats read them, and only while a map's stats
  // exist: during a load their inputs may not be in place yet.
  if (!field::Stat::Instance()) return;
  const field::StatInputs* inputs = field::StatInputs::Instance();
  if (!inputs) return;
  if (inputs->achieve_Effect > 0) GuidePlus(kAchieveBonusEvent);
  if (inputs->CardEffect() > 1) GuidePlus(kCardEvent);
}

void Guide::GuideReward() {
  core::Database* db = core::Database::Instance();
  items::ItemDatabase* store = items::ItemDatabase::Instance();
  if (!db || !store || activeId == kNone) return;
  // The rows as the save and the table hold them now: a second tap in the frame of
  // the first finds the mission claimed and the next one below its require.
  tables::RowRef<tables::GuideTable> row = Row(activeId);
  tables::GuideList* saved = Saved(*db, activeId);
  if (!row || !saved || saved->count < row->require || saved->clear == 1) return;
  // Copied because SelectActive overwrites activeId inside the callback.
  const int id = activeId;
  PayClaim(
      world(), *db, *store, row->item, row->quantity, "guide",
      [this, db, id] {
        // The mark must come before the selection: with clear still 0, SelectActive would choose
        // the same mission again.
        if (tables::GuideList* mission = Saved(*db, id)) mission->clear = 1;
        SelectActive(*db);  // may append the next mission's row
      },
      items::kAnyItem);
  ShowState();
}

void Guide::Open() {
  ShowWindow(*this, true);
}

void Guide::Back() {
  ShowWindow(*this, false);
}

}  // namespace progression
