#include "core/dev/SeClipInfo.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/dev/NewtonSolver.h"

namespace core {
namespace {

// The voices' total 1 + p + ... + pⁿ⁻¹ and its slope, summed term by term: the same
// values as (1 - pⁿ) / (1 - p) and its derivative, and at p = 1 their limits, n and
// n(n - 1) / 2, with no division that can fail.
double Total(int n, double p) {
  double sum = 0, power = 1;
  for (int k = 0; k < n; ++k, power *= p) sum += power;
  return sum;
}

double Slope(int n, double p) {
  double sum = 0, power = 1;  // power = pᵏ⁻¹
  for (int k = 1; k < n; ++k, power *= p) sum += k * power;
  return sum;
}

float Sound(double volume) {
  return std::isfinite(volume) && volume > 0 ? static_cast<float>(volume) : 0.0f;
}

}  // namespace

double SeClipInfo::DecayRate(int n, float v) {
  if (n < 1 || !(v > 0) || !std::isfinite(v)) return 0;
  const double target = 1.0 / v;
  const double p =
      NewtonSolver::Solve([n, target](double x) { return Total(n, x) - target; },
                          [n](double x) { return Slope(n, x); }, kStartRate, kSolverSteps);
  // A base above 1 leaves no rate of at least 0 that reaches 1: the later voices fall
  // silent rather than take a negative volume.
  return std::isfinite(p) && p > 0 ? p : 0;
}

SeClipInfo::SeClipInfo(std::string clipPath, int voices, float base)
    : path(std::move(clipPath)),
      maxVoices(std::max(0, voices)),
      baseVolume(Sound(base)),
      decayRate(static_cast<float>(DecayRate(maxVoices, baseVolume))) {
  double volume = baseVolume;
  for (int k = 0; k < maxVoices; ++k, volume *= decayRate)
    freeVoices.push_back({k, 0, Sound(volume)});
}

std::optional<SeVoice> SeClipInfo::Take(float length) {
  if (freeVoices.empty()) return std::nullopt;
  SeVoice voice = freeVoices.front();
  freeVoices.erase(freeVoices.begin());
  voice.remaining = length;
  playingVoices.push_back(voice);
  return voice;
}

void SeClipInfo::Tick(float seconds) {
  for (SeVoice& voice : playingVoices) voice.remaining -= seconds;
  auto done = std::stable_partition(playingVoices.begin(), playingVoices.end(),
                                    [](const SeVoice& v) { return v.remaining > 0; });
  for (auto it = done; it != playingVoices.end(); ++it) {
    auto at = std::lower_bound(freeVoices.begin(), freeVoices.end(), it->index,
                               [](const SeVoice& v, int index) { return v.index < index; });
    freeVoices.insert(at, *it);
  }
  playingVoices.erase(done, playingVoices.end());
}

}  // namespace core
