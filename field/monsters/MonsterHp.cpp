#include "field/monsters/MonsterHp.h"

#include "field/monsters/Monster.h"
#include "platform/ui/Slider.h"

namespace field {

void MonsterHp::Refresh(const Monster& monster) {
  ui::Slider* bar = monsterHp.Get();
  if (!bar) return;
  bar->SetMaxValue(static_cast<float>(monster.hp_Max));
  bar->SetValueWithoutNotify(static_cast<float>(monster.hp));
}

}  // namespace field
