#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace anim {
class Animator;
}
namespace physics {
class BoxCollider;
}

namespace field {

class Player;

// A cast skill: made at the character, it plays its animation and opens its hit window
// for 0.03 s. While the window is open, every physics step asks which monster bodies
// lie in its box (the bodies are kinematic, so no contact would tell); the first step
// that finds any closes the window, and up to the skill's target count of the
// monsters it found, each once, get a damage object.
class Skill : public engine::Component {
 public:
  static constexpr double kHitWindowSeconds = 0.03;
  static constexpr uint32_t kMonsterMask = 1u << 11;

  std::string effect;  // the hit effect's template
  std::string icon;    // `Icon`: the picture of the quick slot

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;

  int skillId() const { return skillId_; }
  int index() const { return index_; }
  bool windowOpen() const;

 private:
  engine::Routine HitWindow();
  void CloseWindow();
  void Hit(engine::Object& monster);
  bool Targeted(const engine::Object& monster) const;

  engine::Ref<Player> player_;
  engine::Ref<anim::Animator> animator_;
  engine::Ref<physics::BoxCollider> box_;
  int skillId_ = 0;
  int index_ = 0;
  std::vector<engine::Ref<engine::Object>> targets_;
  int hitCount_ = 0;
};

}  // namespace field
