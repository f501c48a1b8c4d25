/*
 * Renders a Voice into samples: for each one, Render works out the pitch, advances the phase by it
 * and multiplies the oscillator's output by the envelope and the gain.
 */
#include "tools/sound_synth/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound_synth {
namespace {

float Oscillate(Shape shape, float phase, uint32_t& noise) {
  const float frac = phase - std::floor(phase);
  switch (shape) {
    case Shape::Sine:
      return std::sin(2 * std::numbers::pi_v<float> * frac);
    case Shape::Square:
      return frac < 0.5f ? 0.6f : -0.6f;
    case Shape::Triangle:
      return 4 * std::fabs(frac - 0.5f) - 1;
    case Shape::Saw:
      return (2 * frac - 1) * 0.7f;
    case Shape::Noise:
      noise = noise * 1664525u + 1013904223u;
      // The shift leaves 24 bits, which a float holds exactly; dividing by 2^23 and subtracting 1
      // maps them to -1 up to just below 1.
      return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1;
  }
  return 0;
}

float Envelope(const Voice& v, float t) {
  float level = v.attack > 0 ? std::min(1.0f, t / v.attack) : 1.0f;
  const float left = v.seconds - t;
  // Multiplying lets the fade overlap the attack in a short note.
  if (v.release > 0 && left < v.release) level *= std::max(0.0f, left / v.release);
  return level;
}

}  // namespace

float Note(int semitonesFromA4) {
  return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

Wave Voice::Render(uint32_t seed) const {
  Wave w = Wave::Silence(seconds);
  uint32_t noise = seed;
  double phase = 0;
  const size_t n = w.samples.size();
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float k = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
    // Halfway from 220 to 880 Hz this gives 440 Hz, an octave from both ends. from must not be 0.
    float freq = from * std::pow(to / from, k);  // a slide even in pitch
    if (vibrato > 0) freq *= 1 + vibrato * std::sin(2 * std::numbers::pi_v<float> * 6 * t);
    // Adding up the phase keeps the wave continuous while the pitch changes; computing it as freq
    // * t would make it jump.
    phase += freq / kSampleRate;
    w.samples[i] = Oscillate(shape, static_cast<float>(phase), noise) * Envelope(*this, t) * gain;
  }
  return w;
}

}  // namespace sound_synth
