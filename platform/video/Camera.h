#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {
class World;
}

namespace video {

// An orthographic world camera looking down -z at its object's position. The
// vertical half-extent is set in world units; the horizontal one follows from
// the canvas's aspect. Screen points are canvas pixels, origin bottom-left.
class Camera final : public engine::Component {
 public:
  // Half the visible height of the game's phone view, in world units.
  static constexpr float kPhoneHalfHeight = 2.866f;

  float orthographicSize = kPhoneHalfHeight;
  engine::Color backgroundColor{0.1f, 0.1f, 0.12f, 1};

  float halfHeight() const { return orthographicSize; }
  float halfWidth() const;
  float aspect() const;
  float pixelsPerUnit() const;

  engine::Vec3 WorldToScreenPoint(engine::Vec3 world) const;
  // z of the result is the camera's z plus the given z, as a depth in front of it.
  engine::Vec3 ScreenToWorldPoint(engine::Vec3 screen) const;
  // Draw space: canvas pixels, origin top-left.
  engine::Vec2 WorldToDraw(engine::Vec3 world) const;

  // The camera tagged "MainCamera", else the first active camera; null when none.
  // The tagged camera found last is kept and returned while it stays tagged, active
  // and enabled, so the drawing and the interface do not search the scenes for it on
  // every call (as Singleton<T> keeps its instance).
  static Camera* Main(const engine::World& world);

 private:
  static Camera* Search(const engine::World& world);
  static inline engine::Ref<Camera> main_;
};

}  // namespace video
