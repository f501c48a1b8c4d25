#include "progression/achievements/Achievement.h"

#include <algorithm>
#include <string>

#include "core/save/Database.h"
#include "core/terms/LocTerms.h"
#include "field/stats/StatInputs.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "progression/ClaimWindow.h"
#include "progression/achievements/AchieveBonus.h"
#include "tables/CopyTable.h"

namespace progression {
namespace {

using tables::AchievementTable;

std::string Highlighted(const std::string& label, const std::string& value) {
  return label + " <Color=Yellow>" + value + "%</color>";
}

}  // namespace

void Achievement::AddTableRow() {
  achievementDB = tables::CopyTable<AchievementTable>();
}

void Achievement::Start() {
  // An empty table (a broken content file) must never delete the saved progress.
  if (core::Database* db = core::Database::Instance(); db && !achievementDB.empty())
    FitSavedRows(*db);
  RefreshBonus();
}

// Rows of ids the table no longer has go; counts above the highest level's require
// (from an older table) come down to it, and are saved.
void Achievement::FitSavedRows(core::Database& db) const {
  std::erase_if(db.achieve, [this](const tables::AchievementList& a) { return !TopLevel(a.id); });
  bool lowered = false;
  for (auto& a : db.achieve) {
    const int cap = TopLevel(a.id)->require;
    if (a.count > cap) {
      a.count = cap;
      lowered = true;
    }
  }
  if (lowered) db.Save();
}

tables::RowRef<AchievementTable> Achievement::Level(int id, int level) const {
  return achievementDB.Find(
      [id, level](const AchievementTable& r) { return r.id == id && r.level == level; });
}

// The highest level, not the number of rows: a table with a gap in its levels still has
// a row at its top.
tables::RowRef<AchievementTable> Achievement::TopLevel(int id) const {
  tables::RowRef<AchievementTable> top;
  for (size_t i = 0; i < achievementDB.size(); ++i) {
    const AchievementTable& r = achievementDB[i];
    if (r.id == id && (!top || r.level > top->level)) top = achievementDB.RefAt(i);
  }
  return top;
}

tables::AchievementList* Achievement::Saved(core::Database& db, int id) {
  auto it = std::find_if(db.achieve.begin(), db.achieve.end(),
                         [id](const tables::AchievementList& a) { return a.id == id; });
  return it == db.achieve.end() ? nullptr : &*it;
}

void Achievement::AchievePlus(int id) {
  core::Database* db = core::Database::Instance();
  auto top = TopLevel(id);
  if (!db || !top) return;
  tables::AchievementList* saved = Saved(*db, id);
  if (!saved) saved = &db->achieve.emplace_back(id, 0, 0);
  auto first = achievementDB.Find([id](const AchievementTable& r) { return r.id == id; });
  if (saved->count >= top->require || first->require == 0) return;
  ++saved->count;
  // Only the first level's require has its message.
  if (saved->count == first->require) ShowInGame("success_Achieve");
}

void Achievement::AchieveReward(int id) {
  core::Database* db = core::Database::Instance();
  items::ItemDatabase* store = items::ItemDatabase::Instance();
  if (!db || !store) return;
  tables::AchievementList* saved = Saved(*db, id);
  if (!saved) return;
  auto next = Level(id, saved->level + 1);
  if (!next || next->require == 0 || saved->count < next->require) return;
  // The count stays: the levels are thresholds on one running count.
  if (PayClaim(world(), *db, *store, next->item, next->quantity, "achieve",
               [saved] { ++saved->level; }))
    RefreshBonus();
}

int Achievement::ClaimedLevels() const {
  const core::Database* db = core::Database::Instance();
  if (!db) return 0;
  int claimed = 0;
  for (const auto& a : db->achieve) claimed += a.level;
  return claimed;
}

int Achievement::Effect() const {
  return AchieveBonus::Step(ClaimedLevels(), static_cast<int>(achievementDB.size()));
}

void Achievement::RefreshBonus() {
  const int rows = static_cast<int>(achievementDB.size());
  const int claimed = ClaimedLevels();
  achieve_Effect = AchieveBonus::Step(claimed, rows);
  rate = AchieveBonus::Rate(claimed, rows);
  // The derived stats read it from the kept inputs, so it holds in every map.
  if (auto* inputs = field::StatInputs::Instance()) inputs->achieve_Effect = achieve_Effect;
  if (ui::Text* t = rateText.Get())
    t->text = Highlighted(core::LocTerms::Achieve::achieve_Text_1(), std::to_string(rate));
  if (ui::Text* t = effectText.Get())
    t->text = Highlighted(core::LocTerms::Achieve::achieve_Text_0(),
                          "+" + std::to_string(achieve_Effect));
}

void Achievement::RefreshRedDot() {
  bool claimable = false;
  if (const core::Database* db = core::Database::Instance())
    claimable = std::any_of(db->achieve.begin(), db->achieve.end(), [this](const auto& a) {
      auto next = Level(a.id, a.level + 1);
      return next && next->require != 0 && next->require <= a.count;
    });
  if (engine::Object* dot = red.Get()) dot->SetActive(claimable);
}

void Achievement::Open() {
  ShowWindow(*this, true);
}

void Achievement::Back() {
  ShowWindow(*this, false);
}

}  // namespace progression
