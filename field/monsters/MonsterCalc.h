#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace field {

class Monster;

// A monster's damage intake and its death: the hit's HP, stun, chase and bars, and the
// kill's drops, experience, counters and save. The counters live in rooms above the
// field; the monster's template sets them.
class MonsterCalc : public engine::Component {
 public:
  // The counters a kill raises (event ids of the quests, achievements and guide).
  static constexpr int kKillQuestDaily = 101, kKillQuestWeekly = 201;
  static constexpr int kKillAchievement = 107, kKillGuide = 0;
  // Region achievements: 199 + monster id / 100.
  static constexpr int kRegionAchievement = 199;
  // Field monsters: ids from -9999 to 9999; a dungeon's are 10000 and up.
  static constexpr int kFieldIds = 9999;
  // A kill counts when the levels are this near; a hit stuns below kStunLevels above.
  static constexpr int kNearLevels = 4, kStunLevels = 5;

  engine::Ref<Monster> monster;
  std::function<void(int eventId)> questPlus, achievePlus, guidePlus;
  // Every dead monster's id, for the main story.
  std::function<void(int monsterId)> storyMonster;

  void DamageCalculation(int64_t damage);
  // Once a frame: the kill, when the HP has run out and the monster is not dead yet.
  void Die_Calculation();

  static bool FieldMonster(int id) { return id >= -kFieldIds && id <= kFieldIds; }

 private:
  void Drop(const Monster& m) const;
  void GiveExp(const Monster& m) const;
  void Count(const Monster& m) const;
};

}  // namespace field
