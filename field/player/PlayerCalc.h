#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace field {

// The character's level, death and regeneration: experience is turned into levels
// once a frame (at most one a frame, and one kill never gives more than one), death
// costs 5 % of the level's experience unless a protection item is held and sends the
// character to its region's town, and HP and MP regenerate every 10 s.
class PlayerCalc : public engine::Component {
 public:
  static constexpr int kDeathProtection = 3110000;
  static constexpr int kRevivalHp = 50;
  static constexpr double kRegenSeconds = 10;
  static constexpr int kTopLevelEvent = 101;
  static constexpr float kDeathPenaltyPercent = 5;

  bool die = false;     // from death until the scene is left
  std::string levelUp;  // the level-up effect's template

  // The achievement counter, which lives in a room above the field: set by the scene.
  std::function<void(int eventId)> achievePlus;

  void Start() override;

  void LevelUp();
  void Die();

 private:
  static int Need(int level);
  static bool HasNeed(int level);
  void Promote(int level, int need);
  bool IsTopLevel(int level) const;
  void Celebrate();
  bool UseProtection();
  engine::Routine Regen();
};

}  // namespace field
