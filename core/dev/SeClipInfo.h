#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/dev/SeVoice.h"

namespace core {

// One sound with a pool of voices for the sound test: each voice plays at a volume
// that falls off geometrically with its index, base × pᵏ, where the decay rate p is
// chosen so that all voices together come to a volume of 1. The idle voice with the
// lowest index plays next. Every volume is a finite number of at least 0.
class SeClipInfo {
 public:
  static constexpr double kStartRate = 0.9;
  static constexpr int kSolverSteps = 100;

  SeClipInfo(std::string path, int maxVoices, float baseVolume = 1);

  std::string path;                 // the clip's resource path and the entry's name
  std::optional<float> clip;        // the clip's length in seconds, once it was looked for
  std::vector<SeVoice> freeVoices;  // by index
  std::vector<SeVoice> playingVoices;
  int maxVoices = 0;
  float baseVolume = 1;
  float decayRate = 0;

  // The rate p of n voices at base volume v: the root of (1 - pⁿ) / (1 - p) - 1 / v,
  // the voices' total less 1 / v.
  static double DecayRate(int n, float v);

  // The idle voice with the lowest index starts sounding for `length` seconds; none
  // when every voice sounds.
  std::optional<SeVoice> Take(float length);
  // The playing voices sound `seconds` longer; those that are done are idle again.
  void Tick(float seconds);
};

}  // namespace core
