#include "tools/sound_synth/Music.h"

#include "tools/sound_synth/Voice.h"

namespace sound_synth {
namespace {

// One loop: a key, a tempo, a bass line of chord roots and a melody over it, both
// in scale steps, so that each region has its own mood from the same small score.
struct Score {
  int key;     // semitones from A4 of the tonic
  float beat;  // seconds per beat
  bool minor;
  Shape lead;
  std::vector<int> roots;   // one chord root per bar of four beats, in scale steps
  std::vector<int> melody;  // one scale step per half beat; -99 rests
};

int Degree(const Score& s, int step) {
  static const int major[] = {0, 2, 4, 5, 7, 9, 11};
  static const int minor[] = {0, 2, 3, 5, 7, 8, 10};
  const int octave = step >= 0 ? step / 7 : (step - 6) / 7;
  const int index = step - 7 * octave;
  return s.key + 12 * octave + (s.minor ? minor[index] : major[index]);
}

void AddBass(const Score& s, Wave& out) {
  float at = 0;
  for (int root : s.roots) {
    for (int beat = 0; beat < 4; ++beat) {
      const int step = root - 14 + (beat % 2 == 1 ? 4 : 0);
      Voice v{Shape::Triangle,
              Note(Degree(s, step)),
              Note(Degree(s, step)),
              s.beat * 0.9f,
              0.01f,
              s.beat * 0.3f,
              0.5f};
      out.Mix(v.Render(), at);
      at += s.beat;
    }
  }
}

void AddMelody(const Score& s, Wave& out) {
  const float step = s.beat / 2;
  for (size_t i = 0; i < s.melody.size(); ++i) {
    if (s.melody[i] == -99) continue;
    const float f = Note(Degree(s, s.melody[i]));
    Voice v{s.lead, f, f, step * 0.95f, 0.01f, step * 0.5f, 0.35f, 0.004f};
    out.Mix(v.Render(), step * static_cast<float>(i));
  }
}

Wave Play(const Score& s) {
  Wave out = Wave::Silence(s.beat * 4 * static_cast<float>(s.roots.size()));
  AddBass(s, out);
  AddMelody(s, out);
  out.samples.resize(static_cast<size_t>(s.beat * 4 * s.roots.size() * kSampleRate));
  out.Normalize(0.7f);
  return out;
}

const std::vector<int> kTune = {0, 2, 4, 2, 4, 5, 4, -99, 2, 4, 5, 7, 5, 4,   2, -99,
                                4, 5, 7, 9, 7, 5, 4, 2,   0, 2, 1, 2, 0, -99, 0, -99};
const std::vector<int> kDrift = {4, -99, 7, 6,   4, -99, 2, -99, 4, 5,   4, 2, 0, -99, -1,  -99,
                                 0, 2,   4, -99, 7, 9,   7, 4,   2, -99, 1, 2, 0, -99, -99, -99};

}  // namespace

std::vector<std::pair<std::string, Wave>> MakeMusic() {
  return {
      {"BGM/title", Play({-9, 0.42f, false, Shape::Triangle, {0, 5, 3, 4}, kTune})},
      {"BGM/region_1", Play({-5, 0.36f, false, Shape::Square, {0, 3, 4, 0}, kTune})},
      {"BGM/region_2", Play({-7, 0.40f, false, Shape::Triangle, {0, 5, 1, 4}, kDrift})},
      {"BGM/region_3", Play({-8, 0.33f, true, Shape::Saw, {0, 5, 6, 4}, kTune})},
      {"BGM/region_4", Play({-10, 0.46f, true, Shape::Triangle, {0, 3, 5, 4}, kDrift})},
      {"BGM/region_5", Play({-6, 0.38f, true, Shape::Square, {0, 6, 5, 4}, kDrift})},
      {"BGM/region_6", Play({-4, 0.35f, false, Shape::Saw, {0, 4, 5, 3}, kTune})},
  };
}

}  // namespace sound_synth
