/*
 * Orders a new effect's picture once, in Start, and then watches its animation each frame to
 * destroy the object. Both steps look at the first child, which carries the sprite and the
 * animator.
 */
#include "field/skills/Effect.h"

#include "core/screens/GameAssets.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/video/SpriteRenderer.h"

namespace field {

void Effect::Start() {
  if (object().children().empty()) return;
  auto* sprite = object().children()[0]->GetComponent<video::SpriteRenderer>();
  core::GameAssets* assets = core::GameAssets::i();
  if (!sprite || !assets || sprite->sortingLayer != kSortingLayer) return;
  // The highest order given is 30000; the effect after it gets 1.
  if (assets->effectOrder > kOrderWrap) assets->effectOrder = 0;
  sprite->sortingOrder = ++assets->effectOrder;
}

void Effect::Update() {
  if (object().name == kFollowsParent)
    if (const engine::Object* parent = object().parent())
      object().localScale = {parent->localScale.x, 1, 0};
  const engine::Object* picture =
      object().children().empty() ? nullptr : object().children()[0].get();
  const auto* a = picture ? picture->GetComponent<anim::Animator>() : nullptr;
  // A normalized time above 1 means the state has played through once. Without an animator and
  // controller nothing here ends the effect.
  if (a && a->controller() && a->GetCurrentAnimatorStateInfo(0).normalizedTime > 1)
    world().Destroy(&object());
}

}  // namespace field
