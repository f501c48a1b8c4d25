/*
 * Runs one cast from its creation to its end. Awake takes the skill's number from the object's
 * name, reads its target count, raises the player's attack flag and starts the timer that closes
 * the hit window. The collider's enabled flag is the window's state, shared by that timer,
 * FixedUpdate and Update. FixedUpdate looks for monsters while it is open, and Hit hands each
 * accepted one to a damage spawner of its own.
 */
#include "field/skills/Skill.h"

#include <cmath>

#include "core/sound/SFX.h"
#include "core/terms/TermKeys.h"
#include "field/monsters/Monster.h"
#include "field/player/Player.h"
#include "field/skills/SkillDamageSpawner.h"
#include "field/skills/SkillManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace field {
namespace {

// Every digit of the name, as one decimal number; 0 for none.
int DigitsOf(const std::string& name) {
  // Digits are joined across other characters: "a1b23" gives 123. A further number anywhere in the
  // object's name would therefore change the skill.
  int id = 0;
  for (char c : name)
    if (c >= '0' && c <= '9') id = id * 10 + (c - '0');
  return id;
}

}  // namespace

void Skill::Awake() {
  engine::Object& o = object();
  if (engine::Object* p = world().Find(Player::kObjectName)) player_ = p->GetComponentRef<Player>();
  if (!o.children().empty()) animator_ = o.children()[0]->GetComponentRef<anim::Animator>();
  box_ = o.GetComponentRef<physics::BoxCollider>();
  skillId_ = DigitsOf(o.name);
  if (core::SFX* sfx = core::SFX::Instance())
    sfx->PlayByName("Play_Skill_" + core::TermKeys::Padded(skillId_, 4));
  index_ = skillId_ % SkillManager::kRowBlock % 100;
  SkillManager* skills = SkillManager::Instance();
  // Stat comes before the reads of the skill's values, which the manager holds as Stat leaves
  // them.
  if (skills) skills->Stat(index_);
  const int targets =
      skills && skills->Has(index_) ? skills->mobCount[static_cast<size_t>(index_)] : 0;
  targets_.assign(static_cast<size_t>(std::max(0, targets)), {});
  // The attack flag rises now, not at the next physics step: a second press before
  // that step finds it raised.
  if (Player* p = player_.Get()) p->Attack(true);
  StartRoutine(HitWindow());
}

bool Skill::windowOpen() const {
  const physics::BoxCollider* box = box_.Get();
  return box && box->enabled();
}

engine::Routine Skill::HitWindow() {
  co_await engine::Wait(kHitWindowSeconds);
  CloseWindow();
}

void Skill::CloseWindow() {
  if (physics::BoxCollider* box = box_.Get()) box->SetEnabled(false);
}

void Skill::FixedUpdate() {
  const physics::BoxCollider* box = box_.Get();
  physics::PhysicsWorld* physics = physics::PhysicsWorld::Of(world());
  if (!windowOpen() || !physics) return;
  const engine::Vec3 p = object().position();
  const engine::Vec3 s = object().lossyScale();
  // A negative x scale mirrors the box: an offset of 0.5 at scale -1 puts the centre 0.5 to the
  // other side. The size takes the absolute scale, as it must not turn negative.
  const engine::Vec2 centre{p.x + box->offset.x * s.x, p.y + box->offset.y * s.y};
  const engine::Vec2 size{box->size.x * std::abs(s.x), box->size.y * std::abs(s.y)};
  const auto found = physics->OverlapBox(centre, size, kMonsterMask);
  if (found.empty()) return;
  // Any collider found ends the search, even if Hit then turns it down; a step that finds none
  // leaves the window open for the next.
  CloseWindow();
  for (const auto& collider : found)
    if (collider) Hit(collider->object());
}

void Skill::Hit(engine::Object& o) {
  const Monster* m = o.GetComponent<Monster>();
  // Monsters turned down here use up none of the target count.
  if (o.layer != Monster::kLayer || !m || !m->ready() || m->guard) return;
  // The list has room only if Has(index_) held in Awake, so the array reads below use an index
  // that passed that check.
  if (hitCount_ >= static_cast<int>(targets_.size()) || Targeted(o)) return;
  targets_[static_cast<size_t>(hitCount_++)] = o.ref();
  const SkillManager* skills = SkillManager::Instance();
  if (!skills) return;
  const auto i = static_cast<size_t>(index_);
  engine::Object* made = world().Instantiate(SkillDamageSpawner::kTemplate, engine::Vec3{});
  if (auto* spawner = made ? made->GetComponent<SkillDamageSpawner>() : nullptr)
    spawner->Target(o, skillId_, skills->damage[i], skills->attackCount[i], effect);
}

bool Skill::Targeted(const engine::Object& o) const {
  for (const auto& t : targets_)
    if (t.Get() == &o) return true;
  return false;
}

void Skill::Update() {
  const anim::Animator* a = animator_.Get();
  // Without a playing animator the skill lasts just as long as its hit window.
  const bool over =
      a && a->controller() ? a->GetCurrentAnimatorStateInfo(0).normalizedTime > 1 : !windowOpen();
  if (over) world().Destroy(&object());
}

}  // namespace field
