/*
 * Copies the frame that the object's animator is playing to its sprite renderer, and only when the
 * frame's path has changed.
 */
#include "platform/anim/AnimatedSprite.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/video/SpriteRenderer.h"

namespace anim {

void AnimatedSprite::LateUpdate() {
  const Animator* animator = object().GetComponent<Animator>();
  auto* renderer = object().GetComponent<video::SpriteRenderer>();
  if (!animator || !renderer) return;
  const std::string& frame = animator->currentSprite();
  // An empty path, as from a clip without frames, leaves the last sprite showing.
  if (frame.empty() || frame == shown_) return;
  shown_ = frame;
  if (look)
    renderer->sprite = look(frame);
  else
    renderer->SetSprite(frame);
}

}  // namespace anim
