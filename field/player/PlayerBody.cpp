/*
 * Turns trigger contacts into pick-up marks and damage. Each accepted contact first marks loot,
 * then goes through the damage path: filter the source, subtract defense, scale by level for
 * normal monsters, roll spread and evasion, then write the HP to the save slot. The outcome is
 * either death, handed to Player, or a blink whose invincible flag shuts the damage path until it
 * ends. Stay contacts arrive again and again, so that flag is what spaces the hits.
 */
#include "field/player/PlayerBody.h"

#include <algorithm>

#include "core/save/Database.h"
#include "core/screens/FadeInOut.h"
#include "field/monsters/BossAttack.h"
#include "field/monsters/LevelBands.h"
#include "field/monsters/Monster.h"
#include "field/player/Player.h"
#include "field/player/PlayerCalc.h"
#include "field/skills/DamagePopup.h"
#include "field/stats/Stat.h"
#include "items/loot/Item.h"
#include "platform/engine/Convert.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/video/SpriteRenderer.h"

namespace field {
namespace {

constexpr float kGrey = 120.0f / 255.0f;

}  // namespace

void PlayerBody::Start() {
  Find();
}

void PlayerBody::Find() {
  found_ = true;
  engine::Object& o = object();
  player_ = o.GetComponentRef<Player>();
  sprite_ = o.GetComponentRef<video::SpriteRenderer>();
  for (auto* box : o.GetComponents<physics::BoxCollider>())
    if (box->isTrigger) {
      // The first trigger box found is the one whose touches count.
      trigger_ = box->ref<physics::BoxCollider>();
      break;
    }
}

void PlayerBody::Touch(const engine::Contact& contact) {
  if (!found_) Find();
  // The body's own box meets the same objects; only the trigger's touches count.
  if (contact.collider.Get() != trigger_.Get()) return;
  PickUp(contact);
  Damage(contact);
}

void PlayerBody::PickUp(const engine::Contact& contact) {
  const engine::Object* other = contact.other.Get();
  if (!other || other->layer != items::Item::kLayer) return;
  if (auto* loot = other->GetComponent<items::Item>()) loot->touch = true;
}

int PlayerBody::AttackOf(const engine::Object& other, bool& normalMonster, int& monsterLevel) {
  if (const Monster* m = other.GetComponent<Monster>()) {
    // The two outputs are written only for a Monster; for a boss attack the caller's false and 0
    // stand, so no level scaling applies.
    normalMonster = m->type == Monster::kNormal;
    monsterLevel = m->lv;
    return m->attack;
  }
  const BossAttack* boss = other.GetComponent<BossAttack>();
  return boss ? boss->attack : 0;
}

void PlayerBody::Damage(const engine::Contact& contact) {
  if (!found_) Find();
  const engine::Object* other = contact.other.Get();
  const core::FadeInOut* fade = core::FadeInOut::Instance();
  const PlayerCalc* calc = player_ ? player_->calc() : nullptr;
  // The death flag as the death handling set it, not the copy of the last step: a
  // second contact in the killing step finds the character dead already.
  if (!other || (fade && fade->alpha() > 0) || invincible || !calc || calc->die) return;
  const Monster* monster = other->GetComponent<Monster>();
  const bool livingMonster = other->layer == Monster::kLayer && monster && !monster->die;
  // A dead monster does no harm, even while its collider still touches the player.
  if (!livingMonster && other->layer != BossAttack::kLayer) return;
  bool normal = false;
  int monsterLevel = 0;
  const int attack = AttackOf(*other, normal, monsterLevel);
  core::Database* db = core::Database::Instance();
  // An attack of 0 ends here, without a popup or a blink.
  if (attack == 0 || !db || !db->slot) return;
  const Stat* stat = Stat::Instance();
  // Defense above the attack gives 0, not a negative value; a hit that is not evaded still does at
  // least 1.
  int64_t c = std::max<int64_t>(0, int64_t{attack} - (stat ? stat->defense : 0));
  if (normal) {
    const int factor = HitLevelFactor(monsterLevel - db->slot->lv);
    // Attack 50 against defense 20 leaves 30; a factor of 110 makes it 33, and a spread of 10 then
    // gives 36 after truncation.
    c = engine::TruncToInt64(static_cast<float>(c) * static_cast<float>(factor) / 100.0f);
  }
  engine::Random& draws = world().random().Get(engine::RandomConcern::Field);
  const int spread = draws.Range(-10, 11);
  const float roll = draws.Range(1.0f, 1000000.0f);
  int64_t damage = 0;
  // Evasion works as a percentage: 20 sets the threshold at 200000 of 1000000, so about one hit in
  // five is evaded and the damage stays 0.
  if (roll > (stat ? stat->evasion : 0) * 10000)
    damage = std::max<int64_t>(
        1, engine::TruncToInt64(static_cast<float>(c) * static_cast<float>(100 + spread) / 100.0f));
  const engine::Vec3 at = object().position();
  DamagePopup::Create({at.x, at.y + kPopupHeight}, damage, DamagePopup::kNormal, true);
  // Computed in 64 bits and floored at 0, which the death test below compares with exactly.
  db->slot->hp = static_cast<int32_t>(std::max<int64_t>(0, int64_t{db->slot->hp} - damage));
  db->Save();
  if (db->slot->hp == 0) {
    // Death starts no blink, so the tint does not run alongside the fade-out.
    player_->Die();
    return;
  }
  RestartRoutine(blinkRoutine, HitBlink());
}

void PlayerBody::Tint(float grey) {
  if (video::SpriteRenderer* s = sprite_.Get()) s->color = {grey, grey, grey, s->color.a};
}

engine::Routine PlayerBody::HitBlink() {
  invincible = true;
  Tint(kGrey);
  for (int i = 1; i < kBlinkSteps; ++i) {
    co_await engine::Wait(kBlinkStep);
    // Odd steps show the normal colour and even steps grey. Step 9 is odd, so the last wait passes
    // in the normal colour and the blink ends after 1 s.
    Tint(i % 2 == 1 ? 1.0f : kGrey);
  }
  co_await engine::Wait(kBlinkStep);
  Tint(1);
  invincible = false;
}

}  // namespace field
