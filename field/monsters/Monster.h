#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace anim {
class Animator;
}
namespace physics {
class BoxCollider;
}
namespace video {
class SpriteRenderer;
}

namespace field {

class MonsterBody;
class MonsterCalc;
class MonsterMove;
class MonsterSpawn;

// A monster of the map: its identity and stats from its table row, its flags, and the
// order in which its parts run every frame and every physics step; the death pose, the
// fades and a boss's attack loop. The monster's parts share this record. Its children,
// in this order: the sprite (with its animator), the foot (the ground probe, the wall
// extent and the drop point), the HP bar and the name label.
class Monster : public engine::Component {
 public:
  static constexpr int kLayer = 11;
  static constexpr const char* kTag = "Monster";
  // `type`: 0 a normal monster, 1 a boss, 2 a monster with the boss bar only.
  static constexpr int kNormal = 0, kBoss = 1, kBossBar = 2;
  static constexpr size_t kSpriteChild = 0, kFootChild = 1, kHpChild = 2, kNameChild = 3;
  static constexpr float kFadeSeconds = 0.4f;
  // The boss attack loop: the warning after 1 s, the hit 0.5 s later.
  static constexpr double kWarningSeconds = 1.0, kAttackSeconds = 0.5;
  static constexpr float kWarningBelow = 0.3f;

  int id = 0;
  int lv = 0;
  int attack = 0;
  int hp_Max = 0;
  int hitRate = 0;
  int dropExp = 0;
  int type = kNormal;
  float speed = 0;
  int64_t hp = 0;
  bool die = false;
  bool guard = false;  // not targetable: from death until the revive has faded in
  bool damaging = false;
  bool damageEnd = false;  // the last number of the killing blow has shown
  bool chase = false;
  bool sw = false;  // the death pose has started
  bool deathAnimating = false;
  engine::RoutineHandle bodys, regen;
  engine::Ref<engine::Object> playerTransform;
  // Templates set on the scene object: a boss's warning, its hit and the effect shown
  // on the player.
  std::string bossAttackEffect, bossAttack, effect;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // A hit of the skill damage routine (a miss is 0).
  void DamageCalculation(int64_t damage);
  // The brake on the walking speed.
  void Speed(int brake);
  // The sprite to full opacity over 0.4 s; then the monster may be hit again.
  void FadeIn();

  // The id in an object's name: the part before the first "(", its digits alone, as a
  // decimal number; none when it has no digits or too many.
  static std::optional<int> IdOf(std::string_view objectName);

  bool ready() const { return ready_; }
  MonsterMove* move() const { return move_.Get(); }
  MonsterCalc* calc() const { return calc_.Get(); }
  MonsterBody* body() const { return body_.Get(); }
  MonsterSpawn* spawn() const { return spawn_.Get(); }
  anim::Animator* animator() const { return animator_.Get(); }
  engine::Object* child(size_t index) const;
  // The canvases of the HP bar and the name label.
  void ShowBars(bool shown) const;
  // The foot's box (child 1), or null.
  physics::BoxCollider* footBox() const;

 private:
  bool TakeRow();
  void Refuse(const std::string& why);
  void BindBossBar();
  void DeathPose();
  void FadeOutCheck();
  void FadeOut();
  bool PlayerAlive() const;
  static bool BossBarOpen();
  engine::Routine BossAttackLoop();

  engine::Ref<MonsterMove> move_;
  engine::Ref<MonsterCalc> calc_;
  engine::Ref<MonsterBody> body_;
  engine::Ref<MonsterSpawn> spawn_;
  engine::Ref<anim::Animator> animator_;
  engine::Ref<video::SpriteRenderer> sprite_;
  bool ready_ = false;
};

}  // namespace field
