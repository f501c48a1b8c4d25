#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {
class Random;
}

namespace field {

class Monster;
class Stat;

// One skill's hits on one monster: every hit is rolled and their sum taken from the
// monster's HP at once, then the numbers show one by one, 0.12 s apart, with the hit
// effect and, while fewer than four others sound, the hit sound. The last number lets
// a killed monster start its death pose.
class SkillDamageSpawner : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Damage/DamageSpawner";
  static constexpr double kShowSeconds = 0.12;
  static constexpr float kNumberHeight = 0.75f, kNumberStep = 0.26f, kEffectStep = 0.05f;
  static constexpr int kDamageCap = 999999;

  // What one hit is rolled from.
  struct HitInputs {
    int hitRate = 0, damage = 0, finalDamage = 0, normalMonsterDamage = 0, bossMonsterDamage = 0;
    int critRate = 0, critDamage = 0;
    int characterLevel = 0;
    int monsterHitRate = 0, monsterLevel = 0, monsterType = 0;
    int damagePercent = 0;

    static HitInputs Of(const Stat& stat, const Monster& monster, int characterLevel,
                        int damagePercent);
  };
  struct Hit {
    int64_t damage = 0;
    int type = 0;  // DamagePopup's normal or critical
  };

  engine::Ref<Monster> monster;
  int skillId = 0;
  int damagePercent = 0;
  int attackCount = 0;
  std::string effect;

  // Arms the object and starts its routine at once: the first number shows now.
  void Target(engine::Object& monster, int skillId, int damagePercent, int attackCount,
              std::string effect);
  // One hit, drawing in this order: the hit chance, the critical chance, the guard of a
  // monster far above (when it is not far below), the spread.
  static Hit RollHit(const HitInputs& in, engine::Random& draws);

  bool holdsSound() const { return sound_; }
  void OnDestroy() override;

 private:
  engine::Routine Damage();
  void ShowHit(size_t k);
  void GiveSoundBack();

  std::vector<int64_t> damageBox_;
  std::vector<int> damageType_;
  int counting_ = 0;
  int damageHeight_ = 0;
  bool sound_ = false;
};

}  // namespace field
