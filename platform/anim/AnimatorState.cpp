/*
 * Picks the clip a state plays: its own when it has no motions, else the one at the least squared
 * distance.
 */
#include "platform/anim/AnimatorState.h"

namespace anim {

const AnimationClip& AnimatorState::Motion(float x, float y) const {
  if (motions.empty()) return clip;
  const BlendMotion* nearest = &motions.front();
  // Negative means nothing measured yet; a square never is.
  float best = -1;
  for (const BlendMotion& m : motions) {
    float dx = m.position.x - x, dy = m.position.y - y;
    float d = dx * dx + dy * dy;
    if (best < 0 || d < best) {
      best = d;
      nearest = &m;
    }
  }
  return nearest->clip;
}

}  // namespace anim
