#pragma once

#include <array>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace anim {
class Animator;
struct AnimatorController;
}  // namespace anim

namespace field {

// The figure's animation set: the one of the worn costume, applied every physics
// step so that a costume change shows at once.
class PlayerCostume : public engine::Component {
 public:
  static constexpr size_t kCostumes = 5;

  std::array<std::shared_ptr<const anim::AnimatorController>, kCostumes> animators;

  void Start() override;
  void Apply();

  // The set of a saved costume number; a number outside the five (a damaged or
  // foreign save) wears the basic set, 0.
  static size_t SetOf(int costumeEquip);

 private:
  engine::Ref<anim::Animator> animator_;
};

}  // namespace field
