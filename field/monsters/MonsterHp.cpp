/*
 * Copies a monster's HP and maximum to the slider, writing only when either differs from what the
 * slider already holds.
 */
#include "field/monsters/MonsterHp.h"

#include "field/monsters/Monster.h"
#include "platform/ui/Slider.h"

namespace field {

void MonsterHp::Refresh(const Monster& monster) {
  ui::Slider* bar = monsterHp.Get();
  const auto max = static_cast<float>(monster.hp_Max), value = static_cast<float>(monster.hp);
  if (!bar || (bar->maxValue() == max && bar->value() == value)) return;
  bar->SetMaxValue(max);
  bar->SetValueWithoutNotify(value);
}

}  // namespace field
