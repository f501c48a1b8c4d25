#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {
class Object;
}
namespace ui {
class WorldText;
}

namespace field {

// A floating damage number ("MISS" for 0): it rises for 0.55 s, then fades and goes.
// Damage to the character is red, to monsters yellow, a critical orange and larger.
class DamagePopup : public engine::Component {
 public:
  static constexpr int kNormal = 0, kCritical = 1;
  static constexpr float kDisappearSeconds = 0.55f;
  static constexpr float kRiseDivisor = 2.5f;  // rises 0.4 units a second
  static constexpr float kFadeRate = 3;        // of opacity a second
  static constexpr float kCriticalFontSize = 0.45f;
  static constexpr int kOrderWrap = 29999;

  engine::Ref<ui::WorldText> textMesh;
  float disappearTimer = 0;
  engine::Color outlineColor;
  std::array<engine::Color, 4> gradient;  // top left, top right, bottom left, bottom right
  engine::Vec3 moveVector{0, 1, 0};

  // A new number at the point, under the shared assets' object; null when the number
  // template is missing.
  static engine::Object* Create(engine::Vec2 at, int64_t damage, int type, bool toPlayer);

  void Setup(int64_t damage, int type, bool toPlayer);
  void Update() override;
};

}  // namespace field
