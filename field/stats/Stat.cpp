/*
 * Rebuilds the character's stats by summing the inputs into a fresh Sums and then turning the sums
 * into capped fields. Items and costume go into the sums first, the purchase flags are read next,
 * and ApplyLevel and ApplyRates write the public results. LowerCurrent comes last because it
 * compares the saved HP and MP with the new maximums. Nothing carries over from the previous sums,
 * so a removed item stops counting at the next pass.
 */
#include "field/stats/Stat.h"

#include <algorithm>

#include "core/save/Database.h"
#include "field/stats/StatInputs.h"
#include "items/store/EquipmentValues.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/Convert.h"
#include "tables/Max.h"
#include "tables/RowRecords.h"

namespace field {
namespace {

using tables::Max;

// The cap is applied in 64 bits before narrowing, so a huge sum ends at the cap instead of
// wrapping. There is no floor at zero: a negative sum stays negative.
int Capped(int64_t value, int64_t cap) {
  return static_cast<int>(std::clamp<int64_t>(std::min(value, cap), INT32_MIN, INT32_MAX));
}

}  // namespace

void Stat::Start() {
  Inputs();
}

const StatInputs* Stat::Inputs() {
  // The lookup repeats on each call while the reference is empty, so a StatInputs that appears
  // later is still picked up.
  if (!inputs)
    if (StatInputs* kept = StatInputs::Instance()) inputs = kept->ref<StatInputs>();
  return inputs.Get();
}

std::array<int, 4> Stat::Enchant(const tables::EquipmentInfo& item) {
  return items::EnchantSteps(item);
}

std::pair<int, std::string> Stat::Option(const tables::EquipmentInfo& item, size_t index) {
  return items::OptionValue(item, index);
}

// Needs item.itemDB to be set; AddEquipment checks that before calling.
void Stat::AddItem(const tables::EquipmentInfo& item, Sums& s) {
  const tables::EquipmentTable& row = *item.itemDB;
  const int64_t e = Enchant(item)[0];
  // A zero base skips the enchant part too, so an item without attack gains none from enchanting.
  // Otherwise, with up at 3 and 4 steps, 12 is added to the quality-adjusted base.
  auto main = [&](int base, int64_t& sum) {
    if (base == 0) return;
    sum += items::QualityValue(base, item.random) + row.up * e;
  };
  main(row.attack, s.attack);
  main(row.defense, s.defense);
  main(row.hitRate, s.hitRate);
  s.hp += row.hp;
  s.mp += row.mp;
  s.critRate += row.critRate;
  s.critDamage += row.critDamage;
  s.speed += row.speed;
  s.jump += row.jump;
  s.evasion += row.evasion;
  s.damage += row.damage;
  s.exp += row.exp;
  s.drop += row.drop;
  for (size_t i = 0; i < item.option.size(); ++i)
    if (int64_t* sum = OptionSum(s, item.option[i].optionId)) *sum += Option(item, i).first;
}

// The pointer leads into the caller's Sums, so the option's value is added in place, and it is
// valid just as long as that Sums is.
int64_t* Stat::OptionSum(Sums& s, int optionId) {
  switch (optionId) {
    case 1:
      return &s.attack;
    case 2:
      return &s.defense;
    case 3:
      return &s.hitRate;
    case 4:
      return &s.hp;
    case 5:
      return &s.mp;
    case 6:
      return &s.critRate;
    case 7:
      return &s.critDamage;
    case 8:
      return &s.speed;
    case 9:
      return &s.jump;
    case 10:
      return &s.evasion;
    case 11:
      return &s.damage;
    default:
      return nullptr;  // other ids add nothing
  }
}

void Stat::AddEquipment(const StatInputs& in, Sums& sums) const {
  const items::ItemDatabase* store = items::ItemDatabase::Instance();
  for (const auto& item : in.equipment) {
    if (!item) continue;
    // The rows never change after the store copied them, so a linked row stays right.
    if (store && (!item->itemDB || item->itemDB->id != item->id)) store->LinkTable(*item);
    // An item that still has no row after linking adds nothing.
    if (item->itemDB) AddItem(*item, sums);
  }
}

void Stat::AddCostume(const StatInputs& in, Sums& s) {
  const auto worn = in.Costume();
  if (const tables::CostumeTable* c = worn.get()) {
    s.critRate += c->critRate;
    s.critDamage += c->critDamage;
    s.exp += c->exp;
    s.drop += c->drop;
    s.normalDamage += c->normalDamage;
    s.bossDamage += c->bossDamage;
  }
  // The set bonus of owning three, four or five costumes; more or fewer give none.
  static constexpr int kSetBonus[] = {0, 0, 0, 5, 15, 30};
  // Owning 3 gives 5, 4 gives 15 and 5 gives 30. The range check also keeps the index inside the
  // array.
  const int owned = in.CostumeCount();
  if (owned >= 3 && owned <= 5) s.normalDamage += kSetBonus[owned];
}

void Stat::ReadPurchases() {
  // Cleared before the scan, so a purchase no longer in the list stops counting; a repeated id
  // still counts once, because the flag is set and not added to.
  purchaseExp = purchaseDrop = purchasePet = purchaseAd = 0;
  const core::Database* db = core::Database::Instance();
  if (!db) return;
  for (const auto& p : db->purchase) {
    if (p.id == kExpPass) purchaseExp = 1;
    if (p.id == kDropPass) purchaseDrop = 1;
    if (p.id == kPetPass) purchasePet = 1;
    if (p.id == kAdPass) purchaseAd = 1;
  }
}

// At level 10 with empty sums and no cap reached, attack is 660, defense and hit rate are 110
// each, HP is 2750 and MP is 100.
void Stat::ApplyLevel(const Sums& s, int level, int petLevel) {
  const int64_t l = level;
  attack = Capped(s.attack + 60 * l + 60, Max::atk);
  defense = Capped(s.defense + 10 * l + 10, Max::def);
  hitRate = Capped(s.hitRate + 10 * l + 10, Max::hitRate);
  hp = Capped(s.hp + 250 * l + 250, Max::hp);
  mp = Capped(s.mp + 10 * l, Max::mp);
  crit_Rate = Capped(s.critRate, Max::crit_Rate);
  crit_Damage = Capped(s.critDamage, Max::crit_Damage);
  // The cap limits the bonus alone; the base of 100 is added after it.
  speed = 100.0f + static_cast<float>(Capped(s.speed, Max::speed));
  jump = 100.0f + static_cast<float>(Capped(s.jump, Max::jump));
  evasion = static_cast<float>(Capped(s.evasion, Max::evasion));
  damage = Capped(s.damage + petLevel, Max::damage);
  finalDamage = attack;
  normalMonsterDamage = Capped(s.normalDamage, INT32_MAX);
  bossMonsterDamage = Capped(s.bossDamage, INT32_MAX);
  // Uses the capped fields set above, so it must follow them. With attack, defense and hit rate
  // summing to 880 and the two percentages at 50 each, the factor is 2 and combat is 1760 before
  // its cap.
  const float power = (static_cast<float>(normalMonsterDamage) + static_cast<float>(damage) + 100) /
                      100 * static_cast<float>(int64_t{attack} + defense + hitRate);
  combat = std::min(engine::TruncToInt(power), Max::combat);
}

// Reads the flags ReadPurchases sets. Here the base of 100 is inside the cap: the experience and
// pet passes together give 210 before items. The card and achievement bonus raises experience and
// not drop.
void Stat::ApplyRates(const Sums& s, const StatInputs* in) {
  const int64_t bonus = in ? int64_t{in->CardEffect()} + in->achieve_Effect : 0;
  exp = static_cast<float>(
      Capped(100 + 100 * purchaseExp + 10 * purchasePet + s.exp + bonus, Max::exp));
  drop =
      static_cast<float>(Capped(100 + 100 * purchaseDrop + 10 * purchasePet + s.drop, Max::drop));
}

// Changes the loaded save slot, though the method is const. It can lower but never raise: losing
// an HP item cuts the current HP, and putting it back on does not heal.
void Stat::LowerCurrent() const {
  core::Database* db = core::Database::Instance();
  if (!db || !db->slot) return;
  db->slot->hp = std::min(db->slot->hp, hp);
  db->slot->mp = std::min(db->slot->mp, mp);
}

void Stat::Recalculate() {
  Sums sums;
  const StatInputs* in = Inputs();
  if (in) {
    AddEquipment(*in, sums);
    AddCostume(*in, sums);
  }
  ReadPurchases();
  const core::Database* db = core::Database::Instance();
  // Without a loaded slot the level counts as 0, and the stats are still filled from the base
  // amounts.
  const int level = db && db->slot ? db->slot->lv : 0;
  ApplyLevel(sums, level, db ? db->petLv : 0);
  ApplyRates(sums, in);
  LowerCurrent();
}

}  // namespace field
