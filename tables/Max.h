#pragma once

#include <cstdint>

namespace tables {

// The game-wide caps. Every cap is inclusive: a value may reach it, never pass it.
struct Max {
  static constexpr int32_t cash = 99999;
  static constexpr int32_t coin = 999999999;
  static constexpr int32_t mileage = 99999;
  static constexpr int32_t soul = 99999;
  static constexpr int32_t level = 60;
  static constexpr int32_t finalDamage = 999999;  // one hit
  static constexpr int32_t combat = 999999;       // combat power
  static constexpr int32_t slotQuantity = 200;    // one stack of a consumable or other item
  static constexpr int32_t slotExpand = 20;       // inventory expansions bought with currency
  static constexpr int32_t slotPackage = 30;      // inventory expansions granted by purchases
  static constexpr int32_t atk = 99999;
  static constexpr int32_t def = 99999;
  static constexpr int32_t hitRate = 99999;
  static constexpr int32_t hp = 99999;
  static constexpr int32_t mp = 999;
  static constexpr int32_t crit_Rate = 100;
  static constexpr int32_t crit_Damage = 100;
  static constexpr int32_t speed = 40;  // bonus; the speed is 100 plus the bonus
  static constexpr int32_t jump = 20;   // bonus; the jump is 100 plus the bonus
  static constexpr int32_t evasion = 50;
  static constexpr int32_t damage = 100;
  static constexpr int32_t exp = 300;   // experience rate in percent, 100 the base
  static constexpr int32_t drop = 300;  // drop rate in percent, 100 the base
  static constexpr int32_t skillMax = 25;
  static constexpr int32_t enchant = 20;
  static constexpr int32_t upgrade = 4;
  static constexpr int32_t upgrade_Id = 11;  // upgrade option kinds, ids 1 to 11
  static constexpr int32_t transcendence = 6;
  static constexpr int32_t pet = 25;
  static constexpr int32_t card = 500;  // cards of one number
};

}  // namespace tables
