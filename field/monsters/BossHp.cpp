/*
 * Awake takes the slider from the object's children, Open binds a boss and enables the canvas, and
 * Update then copies that boss's HP to the slider each frame. The canvas's enabled flag is the
 * only open state, so there is no second flag to keep in step.
 */
#include "field/monsters/BossHp.h"

#include "core/screens/FadeInOut.h"
#include "field/monsters/Monster.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"

namespace field {

void BossHp::Awake() {
  const auto& children = object().children();
  if (children.size() > kSliderChild)
    slider = children[kSliderChild]->GetComponentRef<ui::Slider>();
}

ui::Canvas* BossHp::canvas() const {
  return object().GetComponent<ui::Canvas>();
}

bool BossHp::IsOpen() const {
  const ui::Canvas* c = canvas();
  return c && c->enabled();
}

void BossHp::Open(Monster& boss) {
  monster = boss.ref<Monster>();
  if (ui::Canvas* c = canvas()) c->SetEnabled(true);
}

void BossHp::Close() {
  if (ui::Canvas* c = canvas()) c->SetEnabled(false);
}

void BossHp::Update() {
  if (!IsOpen()) return;
  if (world().ActiveSceneName() == core::FadeInOut::kLoadingScene) {
    Close();
    return;
  }
  const Monster* boss = monster.Get();
  ui::Slider* s = slider.Get();
  // If the boss is gone while the bar is open, the slider keeps its last values.
  if (!boss || !s) return;
  s->SetMaxValue(static_cast<float>(boss->hp_Max));
  s->SetValueWithoutNotify(static_cast<float>(boss->hp));
}

}  // namespace field
