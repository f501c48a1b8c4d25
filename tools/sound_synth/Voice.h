#pragma once

#include <cstdint>

#include "tools/sound_synth/Wave.h"

namespace sound_synth {

enum class Shape { Sine, Square, Triangle, Saw, Noise };

// One synthesised note: a shape whose pitch slides from one frequency to another,
// under an attack-decay envelope.
struct Voice {
  Shape shape = Shape::Sine;
  float from = 440;  // Hz at the start
  float to = 440;    // Hz at the end
  float seconds = 0.2f;
  float attack = 0.005f;  // seconds to full level
  float release = 0.1f;   // seconds of fade at the end
  float gain = 1;
  float vibrato = 0;  // depth as a fraction of the pitch, at 6 Hz

  Wave Render(uint32_t seed = 1) const;
};

// The frequency of a note by its semitone from A4 (440 Hz).
float Note(int semitonesFromA4);

}  // namespace sound_synth
