#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "tables/saved/EquipmentInfo.h"

namespace field {

class StatInputs;

// The derived stats of the current character, recomputed from scratch every frame
// from the worn items, the costume, the card and achievement bonuses, the purchase
// passes, the pet's level and the character's level. Combat, drops, movement, the
// status display and the pet read the results; other rooms only write the inputs
// (StatInputs). Lives in each map scene.
class Stat : public engine::Singleton<Stat> {
 public:
  // Purchase ids of the four passes.
  static constexpr int kExpPass = 300, kDropPass = 301, kPetPass = 302, kAdPass = 303;

  int attack = 0, defense = 0, hitRate = 0, hp = 0, mp = 0;
  int crit_Rate = 0, crit_Damage = 0;
  float speed = 100, jump = 100, evasion = 0;
  int damage = 0, finalDamage = 0;
  float exp = 100, drop = 100;
  int normalMonsterDamage = 0, bossMonsterDamage = 0;
  int combat = 0;
  int purchaseExp = 0, purchaseDrop = 0, purchasePet = 0, purchaseAd = 0;

  // Where the inputs come from; the kept StatInputs when none is set.
  engine::Ref<StatInputs> inputs;

  void Start() override;
  void Update() override { Recalculate(); }
  void Recalculate();

  // The steps of the table value `up` an item's enchantment adds: now, at the next
  // level, the difference, and at the level before (0 below level 2).
  static std::array<int, 4> Enchant(const tables::EquipmentInfo& item);
  // The value and suffix ("%" for the percent options) of the item's option at index;
  // (0, "") for an index outside its list or an option id without a stat.
  static std::pair<int, std::string> Option(const tables::EquipmentInfo& item, size_t index);

 private:
  // One accumulator per stat, wide enough that a damaged save cannot overflow them.
  struct Sums {
    int64_t attack = 0, defense = 0, hitRate = 0, hp = 0, mp = 0, critRate = 0, critDamage = 0,
            speed = 0, jump = 0, evasion = 0, damage = 0, exp = 0, drop = 0, normalDamage = 0,
            bossDamage = 0;
  };

  const StatInputs* Inputs();
  void AddEquipment(const StatInputs& in, Sums& sums) const;
  static void AddItem(const tables::EquipmentInfo& item, Sums& sums);
  static int64_t* OptionSum(Sums& sums, int optionId);
  static void AddCostume(const StatInputs& in, Sums& sums);
  void ReadPurchases();
  void ApplyLevel(const Sums& sums, int level, int petLevel);
  void ApplyRates(const Sums& sums, const StatInputs* in);
  void LowerCurrent() const;
};

}  // namespace field
