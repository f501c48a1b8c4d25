#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/engine/Math.h"

namespace anim {

// A clip placed at a point of a 2D blend.
struct BlendMotion {
  engine::Vec2 position;
  AnimationClip clip;
};

// A named state of a controller layer. A plain state plays its clip; a 2D blend
// state plays, among its motions, the one nearest the point given by its two
// float parameters, so one state covers several poses.
struct AnimatorState {
  std::string name;
  AnimationClip clip;                // a plain state
  std::string blendX, blendY;        // a blend state: the parameters of its two axes
  std::vector<BlendMotion> motions;  // a blend state: empty for a plain state

  bool isBlend() const { return !motions.empty(); }
  // The clip that plays at the parameter point (x, y); the first of equally near ones.
  const AnimationClip& Motion(float x, float y) const;
};

}  // namespace anim
