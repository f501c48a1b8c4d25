/*
 * Holds a child canvas upright and at a steady size over a monster. Start measures the parent's
 * scale and hides the canvas; while it is enabled, Update lets the derived class refresh, then
 * corrects the mirroring.
 */
#include "field/monsters/MonsterOverhead.h"

#include <cmath>

#include "field/monsters/Monster.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"

namespace field {

ui::Canvas* MonsterOverhead::canvas() const {
  return object().GetComponent<ui::Canvas>();
}

void MonsterOverhead::Start() {
  const engine::Object* parent = object().parent();
  baseScale = parent ? std::abs(parent->localScale.x) : 1;
  // A zero scale would make the divisions below infinite.
  if (baseScale == 0) baseScale = 1;
  object().localScale = {1 / baseScale, 1 / baseScale, 0};
  if (ui::Canvas* c = canvas()) c->SetEnabled(false);
}

void MonsterOverhead::Mirror() {
  const engine::Object* parent = object().parent();
  const bool left = parent && parent->localScale.x < 0;
  // A parent at -2 and a local -0.5 multiply to +1.
  object().localScale.x = (left ? -1 : 1) / baseScale;
}

void MonsterOverhead::Update() {
  const ui::Canvas* c = canvas();
  const engine::Object* parent = object().parent();
  const Monster* monster = parent ? parent->GetComponent<Monster>() : nullptr;
  if (!c || !c->enabled() || !monster) return;
  Refresh(*monster);
  Mirror();
}

}  // namespace field
