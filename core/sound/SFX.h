#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Singleton.h"

namespace storage {
class Preferences;
}

namespace core {

class AudioSource;

// The game's sound effects, as overlapping one-shots on one source. Item and
// monster death sounds are limited in how many may sound at once; some effects
// wait a moment first. The effects volume follows the "sfx" preference.
class SFX : public engine::Singleton<SFX> {
 public:
  static constexpr int kItemLimit = 3;
  static constexpr int kMonsterDieLimit = 4;
  static constexpr int kSkillClips = 8;
  static constexpr double kVolumePeriod = 0.1;

  // Clips (resource paths under the sound folder), set on the scene object.
  std::string item, potion, box, lv, ok, jump, dash, teleport, portal, monster_Die, enchant,
      enchant_success, enchant_fail;
  // By the skill's index within its slot's skill set.
  std::array<std::string, kSkillClips> skill, skill_Damage;

  int skillDamage_Count_0 = 0;     // skill hit sounds in progress, counted by the hit spawner
  int skillDamage_CountMax_0 = 4;  // the hit spawner's limit for that count

  std::shared_ptr<storage::Preferences> preferences;

  void Play_Ok();
  void Play_Jump();
  void Play_Dash();
  void Play_Teleport();
  void Play_Portal();
  void Play_Box();
  void Play_Lv();
  void Play_Potion();
  void Play_Item();
  void Play_Monster_Die();
  void Play_Enchant();
  void Play_Enchant_Success();
  void Play_Enchant_Fail();
  // A skill's cast and hit sounds by its skill row id (1000 + 1000 * slot + index).
  void Play_Skill(int skillId);
  void Play_SkillDamage(int skillId);
  // Runs the operation named "Play_Skill_" or "Play_SkillDamage_" and a skill row id
  // in four digits; false when there is no such operation.
  bool PlayByName(std::string_view operation);

  // The clip index of a skill row id: its index within the slot's skills, or -1.
  static int SkillIndex(int skillId);

  int itemPlaying() const { return itemPlaying_; }
  int monsterDiePlaying() const { return monsterDiePlaying_; }

  void Awake() override;
  void Start() override;
  // Disabling stops the limited sounds' routines; their counts go with them.
  void OnDisable() override;

 private:
  void Once(const std::string& clip);
  engine::Routine Delayed(std::string clip, double seconds, bool realTime);
  engine::Routine Limited(std::string clip, int* counter);
  engine::Routine FollowVolume();
  double SmallDelay();

  engine::Ref<AudioSource> source_;
  int itemPlaying_ = 0;
  int monsterDiePlaying_ = 0;
};

}  // namespace core
