#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace anim {
namespace {

constexpr float kShortestLength = 1.0f / 1000.0f;
// Keeps a time that lands exactly on a frame boundary from showing the frame before.
constexpr double kFrameEpsilon = 1e-6;

const std::string& NoSprite() {
  static const std::string empty;
  return empty;
}

}  // namespace

float AnimationClip::TimingLength() const {
  return std::max(length, kShortestLength);
}

const std::string& AnimationClip::SpriteAt(double normalizedTime) const {
  if (frames.empty()) return NoSprite();
  const auto count = static_cast<double>(frames.size());
  double rate = frameRate > 0 ? frameRate : count / TimingLength();
  double seconds = std::max(0.0, normalizedTime) * TimingLength();
  double index = std::floor(seconds * rate + kFrameEpsilon);
  if (loop)
    index = std::fmod(index, count);
  else
    index = std::min(index, count - 1);
  return frames[static_cast<size_t>(index)];
}

}  // namespace anim
