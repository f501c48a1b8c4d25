#pragma once

#include "field/monsters/MonsterOverhead.h"
#include "platform/engine/Ref.h"

namespace ui {
class Slider;
}

namespace field {

// The small HP bar over a normal monster, shown from its first hit.
class MonsterHp : public MonsterOverhead {
 public:
  engine::Ref<ui::Slider> monsterHp;

 protected:
  void Refresh(const Monster& monster) override;
};

}  // namespace field
