/*
 * Turns a press on a skill row into a priced offer, and its confirm into one more stored level.
 * Select derives skillId from the row name and the current character slot, then fills the box from
 * the row of the next level; Enchant starts from that skillId and reads the level, row, coins and
 * books afresh. The payment goes through growth::Spend before the level changes, and the save
 * follows both. Levels here are stored ones, so a skill without an entry counts as 0.
 */
#include "items/growth/SkillEnchant.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/ProblemLog.h"
#include "core/save/Database.h"
#include "core/sound/SFX.h"
#include "items/store/ItemDatabase.h"
#include "online/Online_Log.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tables/CopyTable.h"

namespace items {
namespace {

// The pointer leads into the saved list itself, so writing through it changes the character, and
// it must not be kept across an insertion into that list.
tables::SkillList* Entry(core::Database& db, int skillIndex) {
  if (!db.slot) return nullptr;
  auto& list = db.slot->skill;
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const tables::SkillList& s) { return s.id == skillIndex; });
  return it == list.end() ? nullptr : &*it;
}

}  // namespace

void SkillEnchant::Awake() {
  skillenchantDB = tables::CopyTable<tables::SkillEnchantTable>();
}

int SkillEnchant::BandOf(int level) {
  return level <= 10 ? 0 : level <= 20 ? 1 : 2;
}

int SkillEnchant::BookOf(int newLevel) {
  return kBooks[BandOf(newLevel)];
}

// A missing database, slot or entry all read as 0, so the first enchant of a skill looks for the
// row of level 1.
int SkillEnchant::Stored(int skillIndex) {
  core::Database* db = core::Database::Instance();
  const tables::SkillList* entry = db ? Entry(*db, skillIndex) : nullptr;
  return entry ? entry->level : 0;
}

void SkillEnchant::EnchantSkillSelect() {
  const ui::EventSystem* events = ui::EventSystem::Instance();
  const engine::Object* pressed = events ? events->lastPressed() : nullptr;
  if (pressed && pressed->parent()) Select(pressed->parent()->name);
}

void SkillEnchant::Select(std::string_view rowName) {
  const std::optional<int32_t> digits = engine::DigitsIn(rowName);
  const core::Database* db = core::Database::Instance();
  if (!digits || !db) return;
  // The digits are packed with the slot: row 7 in slot 2 gives 7 + 2000 + 1000 = 3007, and index()
  // gets 7 back by % 1000 % 100.
  skillId = *digits + db->slotNum * 1000 + 1000;
  if (panel.refreshSkill) panel.refreshSkill(index());
  const int stored = Stored(index());
  if (stored + 1 >= kLastStored + 1) return growth::Message("max_Level");
  const int shown = panel.shownLevel ? panel.shownLevel(index()) : stored + 1;
  if (ui::Image* image = skillBookImage.Get())
    image->sprite = skillBookSprite[static_cast<size_t>(BandOf(shown))];
  const auto row = skillenchantDB.Find(
      [&](const tables::SkillEnchantTable& r) { return r.level == stored + 1; });
  if (!row) {
    core::LogProblem("items", "no skill enchant row for level " + std::to_string(stored + 1));
    return;
  }
  if (ui::Text* books = skillEnchant.Get()) books->text = std::to_string(row->exp);
  if (ui::Text* price = skillPrice.Get()) price->text = engine::FormatGrouped(row->price);
  if (engine::Object* box = confirmPanel.Get()) box->SetActive(true);
}

// The level, the row, the coins and the books are read again at the confirm, so that
// two confirms in one frame never pass stored level 24.
void SkillEnchant::Enchant() {
  core::Database* db = core::Database::Instance();
  ItemDatabase* store = ItemDatabase::Instance();
  // skillId stays 0 until Select has set it, and the slot must exist because a first level is
  // added to its list.
  if (!db || !store || !db->slot || skillId == 0) return;
  const int skill = index();
  const int old = Stored(skill);
  if (old >= kLastStored) return growth::Message("max_Level");
  const int next = old + 1;
  const auto row =
      skillenchantDB.Find([&](const tables::SkillEnchantTable& r) { return r.level == next; });
  if (!row) {
    core::LogProblem("items", "no skill enchant row for level " + std::to_string(next));
    return;
  }
  if (db->coin < row->price) return growth::Message("notEnough_Coin");
  const int book = BookOf(next);
  if (growth::Count(*store, book) < row->exp) return growth::Message("notEnough_Item");
  const int64_t before = db->coin;
  growth::Try at{db, store, nullptr};
  if (!growth::Spend(at, book, row->exp, row->price)) return;
  if (core::SFX* sfx = core::SFX::Instance()) sfx->Play_Ok();
  growth::Message("success_Enchant");
  // Without an entry old was 0, so the new entry starts at 1, the same number as next.
  if (tables::SkillList* entry = Entry(*db, skill))
    ++entry->level;
  else
    db->slot->skill.emplace_back(skill, 1);
  if (auto* log = world().FindObjectOfType<online::Online_Log>(true))
    log->Skill_Enchant(skill + db->slotNum * 1000 + 1000, old, next);
  db->Save();
  growth::ReportSpend(world(), before, db->coin, row->price, "skill");
  if (panel.reopen) panel.reopen();
  counters.Guide(3);
  if (engine::Object* box = confirmPanel.Get()) box->SetActive(false);
}

}  // namespace items
