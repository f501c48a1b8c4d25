#pragma once

#include "platform/engine/Component.h"

namespace ui {
class Canvas;
}

namespace field {

class Monster;

// What the HP bar and the name label over a monster share: each is a child canvas of
// the monster, hidden until the monster is hit, at a scale that undoes the monster's
// own and never reads mirrored when the monster faces left.
class MonsterOverhead : public engine::Component {
 public:
  float baseScale = 1;

  void Start() override;
  void Update() override;

 protected:
  // Once a frame while the canvas is shown.
  virtual void Refresh(const Monster& monster) = 0;

 private:
  void Mirror();
  ui::Canvas* canvas() const;
};

}  // namespace field
