/*
 * Writes the name once at start, then rescales the plate at each update to cancel its parent's
 * size and mirroring.
 */
#include "field/status/Player_Name.h"

#include <cmath>

#include "field/status/StatusText.h"
#include "platform/engine/Object.h"
#include "platform/ui/WorldText.h"

namespace field {

void Player_Name::Start() {
  const auto& children = object().children();
  if (!children.empty())
    if (auto* text = children[0]->GetComponentInChildren<ui::WorldText>(true))
      text->SetText(SignedInName(world()));
  const engine::Object* parent = object().parent();
  const float sx = parent ? std::fabs(parent->localScale.x) : 1;
  baseScale = sx > 0 ? sx : 1;  // a flat parent would make the plate infinite
}

void Player_Name::Update() {
  const engine::Object* parent = object().parent();
  if (!parent) return;
  // With baseScale 2 and a parent turned to x scale -2, the plate gets -0.5, and the product is 1
  // again.
  const float sign = parent->localScale.x < 0 ? -1.0f : 1.0f;
  object().localScale = {sign / baseScale, 1 / baseScale, object().localScale.z};
}

}  // namespace field
