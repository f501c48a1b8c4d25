#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sound_synth {

inline constexpr int kSampleRate = 22050;

// A mono sound being made: samples from -1 to 1 at kSampleRate.
struct Wave {
  std::vector<float> samples;

  static Wave Silence(float seconds);
  float seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
  // Adds another sound into this one from a start time on, growing it as needed.
  void Mix(const Wave& other, float at = 0, float gain = 1);
  // Scales so that the loudest sample reaches the peak.
  void Normalize(float peak = 0.9f);
};

// Writes 16-bit mono PCM WAV; false with the reason in error when it cannot.
bool WriteWav(const Wave& wave, const std::filesystem::path& file, std::string& error);

}  // namespace sound_synth
