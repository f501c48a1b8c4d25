/*
 * Applies experience, death and regeneration directly to the active save slot, saving after each
 * change. LevelUp is polled and does nothing until the slot's experience reaches the level's need;
 * then Promote carries out the change and its announcements. Die raises the flag that stops
 * regeneration and further damage, charges the penalty, moves the slot to a town and opens the
 * game-over panel. Regen is a single endless routine started once by Start.
 */
#include "field/player/PlayerCalc.h"

#include <algorithm>

#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "core/sound/SFX.h"
#include "field/controls/Controller.h"
#include "field/maps/MapManager.h"
#include "field/maps/MapRules.h"
#include "field/player/PlayerExp.h"
#include "field/skills/SkillButtonManager.h"
#include "field/stats/Stat.h"
#include "items/inventory/ItemPanel.h"
#include "items/store/ItemDatabase.h"
#include "online/Online_Log.h"
#include "platform/engine/Convert.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "tables/Max.h"

namespace field {
namespace {

bool InEventMap() {
  const MapManager* maps = MapManager::Instance();
  return maps && maps->EventMap();
}

}  // namespace

// Gives 0 both without a table and without a row; LevelUp reads that as no promotion.
int PlayerCalc::Need(int level) {
  const PlayerExp* table = PlayerExp::Instance();
  return table ? table->Need(level) : 0;
}

bool PlayerCalc::HasNeed(int level) {
  const PlayerExp* table = PlayerExp::Instance();
  return table && table->HasRow(level);
}

void PlayerCalc::Start() {
  core::Database* db = core::Database::Instance();
  if (db && db->slot && db->slot->hp == 0) {
    // The character was left dead.
    db->slot->hp = kRevivalHp;
    db->Save();
  }
  StartRoutine(Regen());
}

void PlayerCalc::LevelUp() {
  core::Database* db = core::Database::Instance();
  const Stat* stat = Stat::Instance();
  if (!db || !db->slot) return;
  tables::SlotList& slot = *db->slot;
  const int level = slot.lv;
  const int need = Need(level);
  // A need of 0 or less (no row) never levels up: it would level up every frame.
  if (need <= 0 || slot.exp < need || level >= tables::Max::level || !stat || stat->hp < 1) {
    // At the top level surplus experience is dropped to 0. The save happens only when there is
    // something to drop, not on every frame.
    if (level >= tables::Max::level && slot.exp > need) {
      slot.exp = 0;
      db->Save();
    }
    return;
  }
  Promote(level, need);
}

// Relies on LevelUp having checked the database, slot and stats, all of which are dereferenced
// here unchecked.
void PlayerCalc::Promote(int level, int need) {
  core::Database& db = *core::Database::Instance();
  tables::SlotList& slot = *db.slot;
  const Stat& stat = *Stat::Instance();
  slot.exp -= need;
  // One level at a time: the carry stays below the next level's need, and never
  // below 0 when the next level has no need.
  const int next = Need(level + 1);
  // With a need of 100, 350 experience and a next need of 150, the carry of 250 is cut to 149. A
  // next need of 0 gives 0.
  if (slot.exp >= next) slot.exp = std::max(0, next - 1);
  slot.lv = level + 1;
  // The old level's maxima, twice: the next recompute lowers them to the new ones.
  slot.hp = 2 * stat.hp;
  slot.mp = 2 * stat.mp;
  if (SkillButtonManager* skills = SkillButtonManager::Instance()) skills->Red();
  if (IsTopLevel(slot.lv) && achievePlus) achievePlus(kTopLevelEvent);
  db.Save();
  if (auto* log = world().FindObjectOfType<online::Online_Log>(true)) log->LevelUp();
  if (core::SFX* sfx = core::SFX::Instance()) sfx->Play_Lv();
  Celebrate();
}

// True when this level is strictly above that of the other characters in the save; a tie is not
// enough. Empty slots and the active one are skipped. The database must exist.
bool PlayerCalc::IsTopLevel(int level) const {
  const core::Database* db = core::Database::Instance();
  for (const auto& other : db->slots) {
    if (!other || other->lv == 0 || other->id == db->slotNum) continue;
    if (other->lv >= level) return false;
  }
  return true;
}

void PlayerCalc::Celebrate() {
  if (!levelUp.empty()) world().Instantiate(levelUp, object().position(), &object());
  if (core::PanelManager* panels = core::PanelManager::Instance()) panels->InPanel("etc_LevelUp");
}

bool PlayerCalc::UseProtection() {
  items::ItemDatabase* store = items::ItemDatabase::Instance();
  if (!store) return false;
  auto held = std::find_if(store->etcInfo.begin(), store->etcInfo.end(), [](const auto& s) {
    return s && s->id == kDeathProtection && s->quantity > 0;
  });
  if (held == store->etcInfo.end()) return false;
  // The stack the item panel shows is not taken from under it.
  const items::ItemPanel* panel = items::ItemPanel::Instance();
  if (panel && panel->ShownStack() == (*held)->uid) return false;
  // Copied out first, so the argument does not depend on the stack staying alive during the
  // removal.
  const std::string uid = (*held)->uid;
  return store->EtcRemove(uid, 1);
}

void PlayerCalc::Die() {
  // Set before anything can return early, since PlayerBody reads this flag to refuse a second hit
  // in the same step.
  die = true;
  core::Database* db = core::Database::Instance();
  if (!db || !db->slot) return;
  tables::SlotList& slot = *db->slot;
  // The event map is tested first, so a death there uses up no protection item.
  if (!InEventMap() && !UseProtection() && HasNeed(slot.lv)) {
    const int need = Need(slot.lv);
    const float penalty = static_cast<float>(need) / 100 * kDeathPenaltyPercent;
    // A need of 1999 costs 99 (99.95 truncated). A character with only 60 experience drops to 0
    // and never loses a level.
    slot.exp = std::max(0, slot.exp - engine::TruncToInt(penalty));
  }
  slot.map = MapRules::TownOf(slot.map);
  db->Save();
  if (Controller* controls = Controller::Instance()) controls->AutoOFF();
  if (core::PanelManager* panels = core::PanelManager::Instance())
    if (engine::Object* gameOver = panels->Panel_GameOver.Get()) gameOver->SetActive(true);
}

engine::Routine PlayerCalc::Regen() {
  while (true) {
    // Fetched anew each round, because a pointer kept across the wait could be stale. The first
    // round runs without waiting.
    core::Database* db = core::Database::Instance();
    const Stat* stat = Stat::Instance();
    if (!die && !InEventMap() && db && db->slot && stat) {
      tables::SlotList& slot = *db->slot;
      if (slot.hp < stat->hp) {
        // A maximum of 500 restores 11 per round. The added 1 keeps small maxima regenerating when
        // the division gives 0.
        slot.hp += stat->hp / 50 + 1;
        db->Save();
      }
      if (slot.mp < stat->mp) {
        slot.mp += stat->mp / 50 + 1;
        db->Save();
      }
    }
    co_await engine::Wait(kRegenSeconds);
  }
}

}  // namespace field
