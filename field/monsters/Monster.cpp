/*
 * Builds a monster from the number in its object's name and the matching table row, then drives
 * its parts. A monster refused in Start never gets ready_, so Update and FixedUpdate skip it.
 * Update settles a kill and starts the death pose; FixedUpdate waits for that pose to end, fades
 * the sprite out and then has the spawn part restart.
 */
#include "field/monsters/Monster.h"

#include <charconv>

#include "core/ProblemLog.h"
#include "core/sound/SFX.h"
#include "field/monsters/BossAttack.h"
#include "field/monsters/BossHp.h"
#include "field/monsters/MonsterBody.h"
#include "field/monsters/MonsterCalc.h"
#include "field/monsters/MonsterDatabase.h"
#include "field/monsters/MonsterMove.h"
#include "field/monsters/MonsterName.h"
#include "field/monsters/MonsterPose.h"
#include "field/monsters/MonsterSpawn.h"
#include "field/player/Player.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/video/SpriteRenderer.h"

namespace field {

// Digits are joined even across other characters, and a minus sign is dropped: "M1_02 (3)" gives
// 102. Without a bracket the whole name is read, since substr takes npos as its length.
std::optional<int> Monster::IdOf(std::string_view name) {
  name = name.substr(0, name.find('('));
  std::string digits;
  for (char c : name)
    if (c >= '0' && c <= '9') digits += c;
  int id = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    return std::nullopt;
  return id;
}

engine::Object* Monster::child(size_t index) const {
  const auto& children = object().children();
  return index < children.size() ? children[index].get() : nullptr;
}

physics::BoxCollider* Monster::footBox() const {
  engine::Object* foot = child(kFootChild);
  return foot ? foot->GetComponent<physics::BoxCollider>() : nullptr;
}

void Monster::Refuse(const std::string& why) {
  core::LogProblem("monster", "\"" + object().name + "\" " + why + "; it stays out of the map");
  object().SetActive(false);
}

// The id and the row: a monster without them is left out, never half made.
bool Monster::TakeRow() {
  const auto parsed = IdOf(object().name);
  if (!parsed) {
    Refuse("has no monster id in its name");
    return false;
  }
  const MonsterDatabase* table = MonsterDatabase::Instance();
  const auto row = table ? table->Row(*parsed) : nullptr;
  if (!row) {
    Refuse("names monster " + std::to_string(*parsed) + ", which the monster table lacks");
    return false;
  }
  // The fields are filled only once the row is found, so a refused monster keeps its defaults.
  id = *parsed;
  lv = row->lv;
  attack = row->attack;
  hp_Max = row->hp;
  hp = row->hp;
  hitRate = row->hitRate;
  dropExp = row->exp;
  speed = row->speed;
  type = row->type;
  return true;
}

void Monster::Start() {
  engine::Object& o = object();
  // The player is looked up once, here; without one the reference stays empty and PlayerAlive
  // answers false.
  engine::Object* player = world().Find(Player::kObjectName);
  playerTransform = player ? player->ref() : engine::Ref<engine::Object>();
  move_ = o.GetComponentRef<MonsterMove>();
  calc_ = o.GetComponentRef<MonsterCalc>();
  body_ = o.GetComponentRef<MonsterBody>();
  spawn_ = o.GetComponentRef<MonsterSpawn>();
  if (engine::Object* s = child(kSpriteChild)) {
    animator_ = s->GetComponentRef<anim::Animator>();
    sprite_ = s->GetComponentRef<video::SpriteRenderer>();
  }
  if (!TakeRow()) return;
  auto self = ref<Monster>();
  // The parts get their way back to this record before State below, which reads the foot and the
  // animator through it.
  if (MonsterMove* m = move_.Get()) {
    m->monster = self;
    m->target = playerTransform;
    m->moveSpeedBase = speed;
  }
  if (MonsterCalc* c = calc_.Get()) c->monster = self;
  if (MonsterBody* b = body_.Get()) b->monster = self;
  if (MonsterSpawn* s = spawn_.Get()) {
    s->monster = self;
    s->spawnX = o.position().x;
  }
  if (engine::Object* label = child(kNameChild))
    if (auto* name = label->GetComponent<MonsterName>()) name->lv = lv;
  ready_ = true;
  BindBossBar();
  if (MonsterMove* m = move_.Get()) m->State();
  FadeIn();
}

void Monster::BindBossBar() {
  if (type != kBoss && type != kBossBar) return;
  if (type == kBoss) {
    StartRoutine(BossAttackLoop());
    chase = true;
  }
  if (BossHp* bar = BossHp::Instance()) bar->Open(*this);
}

void Monster::Update() {
  if (!ready_) return;
  // A hit sets chase on this record; the movement part reads its own copy, refreshed here.
  if (MonsterMove* m = move_.Get()) m->chase = chase;
  // The kill is settled before the pose, so DeathPose already sees die in the same frame.
  if (MonsterCalc* c = calc_.Get()) c->Die_Calculation();
  DeathPose();
}

void Monster::DeathPose() {
  anim::Animator* a = animator_.Get();
  // The flag is cleared while the monster lives and after the pose has begun, so a leftover one
  // cannot start the pose of a later death.
  if (!die || sw) {
    damageEnd = false;
    return;
  }
  if (!damageEnd) {
    kMonsterIdle.ApplyTo(a);
    return;
  }
  sw = true;
  if (a) {
    // Playing from time 0 matters: FadeOutCheck measures the pose's progress from here.
    a->Play(PlayerPose::kState, 0, 0.0);
    kMonsterHit.ApplyTo(a);
  }
  deathAnimating = true;
  if (core::SFX* sfx = core::SFX::Instance()) sfx->Play_Monster_Die();
  ShowBars(false);
}

void Monster::ShowBars(bool shown) const {
  for (size_t i : {kHpChild, kNameChild})
    if (engine::Object* o = child(i))
      if (auto* canvas = o->GetComponent<ui::Canvas>()) canvas->SetEnabled(shown);
}

void Monster::FixedUpdate() {
  if (!ready_) return;
  FadeOutCheck();
  if (MonsterMove* m = move_.Get()) m->Move();
}

void Monster::FadeOutCheck() {
  if (!deathAnimating) return;
  // A normalized time of 1 is one full pass of the pose. Without an animator or controller there
  // is nothing to wait for, so the fade starts at once.
  if (const anim::Animator* a = animator_.Get(); a && a->controller()) {
    if (a->GetCurrentAnimatorStateInfo(0).normalizedTime <= 1) return;
  }
  deathAnimating = false;
  FadeOut();
}

void Monster::FadeOut() {
  video::SpriteRenderer* s = sprite_.Get();
  if (!s) return;
  // The fade outlasts this call, so the callback holds a reference and tests it, in case the
  // monster is gone by then.
  tween::FadeSprite(*s, 0, kFadeSeconds).OnComplete([self = ref<Monster>()] {
    if (!self) return;
    if (MonsterSpawn* spawn = self->spawn()) spawn->Restart();
  });
}

void Monster::FadeIn() {
  video::SpriteRenderer* s = sprite_.Get();
  if (!s) {
    // With no sprite there is no fade to wait for, so guard drops at once.
    if (!die) guard = false;
    return;
  }
  // A monster killed while it fades in stays untouchable: only its revive frees it.
  tween::FadeSprite(*s, 1, kFadeSeconds).OnComplete([self = ref<Monster>()] {
    if (self && !self->die) self->guard = false;
  });
}

// The brake is subtracted from the base speed in MonsterMove, so 0 means full walking speed.
void Monster::Speed(int brake) {
  if (MonsterMove* m = move_.Get()) m->moveSpeed = static_cast<float>(brake);
}

void Monster::DamageCalculation(int64_t damage) {
  if (MonsterCalc* c = calc_.Get()) c->DamageCalculation(damage);
}

bool Monster::PlayerAlive() const {
  const engine::Object* p = playerTransform.Get();
  const Player* player = p ? p->GetComponent<Player>() : nullptr;
  return player && !player->die;
}

bool Monster::BossBarOpen() {
  const BossHp* bar = BossHp::Instance();
  return bar && bar->IsOpen();
}

engine::Routine Monster::BossAttackLoop() {
  // One round lasts 1.5 s: with the loop begun at 0, warnings come at 1.0 and 2.5 s, hits at 1.5
  // and 3.0 s.
  while (true) {
    co_await engine::Wait(kWarningSeconds);
    const engine::Vec3 at = object().position();
    if (PlayerAlive() && BossBarOpen() && !bossAttackEffect.empty())
      world().Instantiate(bossAttackEffect, {at.x, at.y - kWarningBelow, 0});
    co_await engine::Wait(kAttackSeconds);
    // Both conditions are tested again because the player may die or the bar close in the half
    // second after the warning; the round then ends without a hit.
    if (!PlayerAlive() || !BossBarOpen()) continue;
    if (!bossAttack.empty()) {
      engine::ConstructionScope scope(world());
      if (engine::Object* hit = world().Instantiate(bossAttack, engine::Vec3{}))
        if (auto* b = hit->GetComponent<BossAttack>()) b->attack = attack;
    }
    if (const engine::Object* p = playerTransform.Get(); p && !effect.empty())
      world().Instantiate(effect, p->position());
  }
}

}  // namespace field
