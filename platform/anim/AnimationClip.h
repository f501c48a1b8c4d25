#pragma once

#include <string>
#include <vector>

namespace anim {

// One animation: how long a run through lasts and, optionally, the sprites it
// shows. The length comes from the content data, never from the frames alone.
struct AnimationClip {
  std::string name;
  float length = 1;     // seconds of one run through
  bool loop = true;     // after the end the frames start over; otherwise the last one holds
  float frameRate = 0;  // frames a second; 0 spreads the frames evenly over the length
  std::vector<std::string> frames;  // sprite resource paths, in order; may be empty

  // The length used for timing: a clip of no length would make time run infinitely fast.
  float TimingLength() const;
  // The sprite shown at a normalised time of the clip; empty when it has no frames.
  const std::string& SpriteAt(double normalizedTime) const;
};

}  // namespace anim
