#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Object;
}

namespace field {

// The floating damage number ("MISS" for 0). The numbers themselves come with the
// hit resolution; until then Create makes nothing and returns null.
class DamagePopup : public engine::Component {
 public:
  static constexpr int kNormal = 0, kCritical = 1;

  static engine::Object* Create(engine::Vec2 at, int64_t damage, int type, bool toPlayer) {
    (void)at, (void)damage, (void)type, (void)toPlayer;
    return nullptr;
  }
};

}  // namespace field
