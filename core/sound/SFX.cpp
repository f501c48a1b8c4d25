/*
 * Play calls end in Once, which starts a one-shot on the AudioSource found in Awake. Some go there
 * directly, others through a routine that waits first: Delayed for a single wait, Limited for
 * sounds that also hold a place in a counter. Skill sounds turn a row id into a clip index before
 * that.
 */
#include "core/sound/SFX.h"

#include <algorithm>

#include "core/sound/AudioSource.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/storage/Preferences.h"

namespace core {

void SFX::Awake() {
  if (auto* source = object().GetComponent<AudioSource>()) source_ = source->ref<AudioSource>();
}

void SFX::Start() {
  StartRoutine(FollowVolume());
}

// A stopped routine never reaches its decrement, so without this reset the counts could stay at
// their limit and block these sounds for good.
void SFX::OnDisable() {
  itemPlaying_ = 0;
  monsterDiePlaying_ = 0;
}

engine::Routine SFX::FollowVolume() {
  while (true) {
    const float volume = preferences ? preferences->GetFloat("sfx", 1) : 1;
    if (AudioSource* source = source_.Get()) source->SetVolume(volume);
    co_await engine::Wait(kVolumePeriod);
  }
}

void SFX::Once(const std::string& clip) {
  if (AudioSource* source = source_.Get()) source->PlayOneShot(clip);
}

double SFX::SmallDelay() {
  return world().random().Get(engine::RandomConcern::Sound).Range(0.01f, 0.03f);
}

// The clip is taken by value because the routine outlives the call that started it.
engine::Routine SFX::Delayed(std::string clip, double seconds, bool realTime) {
  if (realTime)
    co_await engine::WaitRealtime(seconds);
  else
    co_await engine::Wait(seconds);
  Once(clip);
}

engine::Routine SFX::Limited(std::string clip, int* counter) {
  co_await engine::Wait(SmallDelay());
  Once(clip);
  AudioSource* source = source_.Get();
  // The place stays taken until the clip has run out, not just until it starts. With no source or
  // an unknown length the wait is 0.
  co_await engine::Wait(source ? source->ClipLength(clip) : 0);
  *counter = std::max(0, *counter - 1);
}

void SFX::Play_Ok() {
  Once(ok);
}
void SFX::Play_Jump() {
  Once(jump);
}
void SFX::Play_Dash() {
  Once(dash);
}
void SFX::Play_Teleport() {
  Once(teleport);
}
void SFX::Play_Portal() {
  Once(portal);
}
void SFX::Play_Box() {
  Once(box);
}
void SFX::Play_Lv() {
  Once(lv);
}
void SFX::Play_Potion() {
  Once(potion);
}

void SFX::Play_Item() {
  if (itemPlaying_ >= kItemLimit) return;
  // Counted before the routine starts, so calls within its short delay see each other: of four at
  // once, the fourth is dropped.
  ++itemPlaying_;
  StartRoutine(Limited(item, &itemPlaying_));
}

void SFX::Play_Monster_Die() {
  if (monsterDiePlaying_ >= kMonsterDieLimit) return;
  ++monsterDiePlaying_;
  StartRoutine(Limited(monster_Die, &monsterDiePlaying_));
}

void SFX::Play_Enchant() {
  // A real-time wait, so a slowed or halted game clock does not hold the sound back.
  StartRoutine(Delayed(enchant, 0.2, true));
}
void SFX::Play_Enchant_Success() {
  StartRoutine(Delayed(enchant_success, 1.3, true));
}
void SFX::Play_Enchant_Fail() {
  StartRoutine(Delayed(enchant_fail, 1.3, true));
}

int SFX::SkillIndex(int skillId) {
  // Every slot's skills are 1000 + 1000 * slot + index: indexing by id - 1000
  // would leave the characters of slots 1 and 2 silent or out of range.
  if (skillId < 1000 || skillId >= 4000) return -1;
  // 2003 gives 3 and plays the fourth clip; 3008 gives 8, which has no clip, and so -1.
  const int index = skillId % 1000;
  return index < kSkillClips ? index : -1;
}

void SFX::Play_Skill(int skillId) {
  if (int i = SkillIndex(skillId); i >= 0) Once(skill[static_cast<size_t>(i)]);
}

void SFX::Play_SkillDamage(int skillId) {
  if (int i = SkillIndex(skillId); i >= 0)
    StartRoutine(Delayed(skill_Damage[static_cast<size_t>(i)], SmallDelay(), false));
}

bool SFX::PlayByName(std::string_view operation) {
  constexpr std::string_view kSkill = "Play_Skill_", kDamage = "Play_SkillDamage_";
  // The two prefixes cannot both match: after "Play_Skill" one goes on with "D", the other with an
  // underscore.
  const bool damage = operation.starts_with(kDamage);
  if (!damage && !operation.starts_with(kSkill)) return false;
  std::string_view digits = operation.substr(damage ? kDamage.size() : kSkill.size());
  auto id = digits.size() == 4 ? engine::ParseInt32(digits) : std::nullopt;
  if (!id || SkillIndex(*id) < 0) return false;
  damage ? Play_SkillDamage(*id) : Play_Skill(*id);
  return true;
}

}  // namespace core
