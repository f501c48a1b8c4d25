/*
 * Makes the effect clips from short synthesised notes and noise. Tone renders one note, Arpeggio
 * and Burst mix several sounds into one, and SkillCast and SkillHit derive a clip from a skill
 * number. Finished comes last and scales the whole mix, so gains matter only relative to each
 * other within a clip.
 */
#include "tools/sound_synth/Effects.h"

#include "platform/engine/DebugLog.h"
#include "tools/sound_synth/Voice.h"

namespace sound_synth {
namespace {

// The attack takes the first 4 ms and the fade the last 60% of the note: a 0.1 s note starts to
// fade after 0.04 s.
Wave Tone(Shape shape, float from, float to, float seconds, float gain = 1) {
  return Voice{shape, from, to, seconds, 0.004f, seconds * 0.6f, gain}.Render();
}

// Notes one after another, each `step` seconds after the one before.
Wave Arpeggio(Shape shape, std::initializer_list<int> notes, float step, float length) {
  Wave w;
  float at = 0;
  for (int n : notes) {
    // With a length above the step the notes overlap: SFX/ok starts its two 0.1 s notes at 0 and
    // 0.07 s and lasts 0.17 s.
    w.Mix(Tone(shape, Note(n), Note(n), length, 0.8f), at);
    at += step;
  }
  return w;
}

Wave Burst(float from, float to, float seconds, uint32_t seed, float gain = 1) {
  // Noise ignores the pitch, but Render still divides to by from, so from must not be 0. A fixed
  // seed gives the same noise on each run.
  Wave noise = Voice{Shape::Noise, 1, 1, seconds, 0.002f, seconds * 0.8f, gain}.Render(seed);
  noise.Mix(Tone(Shape::Sine, from, to, seconds, gain * 0.6f));
  return noise;
}

Wave Finished(Wave w) {
  w.Normalize();
  return w;
}

// Skill casts: one colour per skill number, rising with the number.
Wave SkillCast(int n) {
  const Shape shapes[] = {Shape::Saw, Shape::Square, Shape::Triangle, Shape::Saw};
  // For n = 5 this is a square from Note(5) up an octave to Note(17) in 0.32 s. n indexes shapes,
  // so it must not be negative.
  Wave w = Tone(shapes[n % 4], Note(-5 + 2 * n), Note(7 + 2 * n), 0.22f + 0.02f * n);
  w.Mix(Burst(900, 300, 0.18f, 11u + n, 0.5f));
  return Finished(w);
}

Wave SkillHit(int n) {
  // The pitch falls here: for n = 7 the burst drops from 820 to 80 Hz in 0.19 s.
  Wave w = Burst(400 + 60 * n, 80, 0.12f + 0.01f * n, 31u + n);
  w.Mix(Tone(Shape::Square, Note(-17 + n), Note(-29 + n), 0.1f, 0.5f));
  return Finished(w);
}

}  // namespace

std::vector<std::pair<std::string, Wave>> MakeEffects() {
  std::vector<std::pair<std::string, Wave>> clips = {
      {"SFX/ok", Finished(Arpeggio(Shape::Square, {3, 10}, 0.07f, 0.1f))},
      {"SFX/item", Finished(Arpeggio(Shape::Triangle, {15, 19, 22}, 0.04f, 0.08f))},
      {"SFX/potion", Finished(Tone(Shape::Sine, Note(0), Note(12), 0.25f))},
      {"SFX/box", Finished(Arpeggio(Shape::Square, {0, 4, 7, 12}, 0.06f, 0.12f))},
      {"SFX/lv", Finished(Arpeggio(Shape::Triangle, {0, 4, 7, 12, 16, 19, 24}, 0.08f, 0.25f))},
      {"SFX/jump", Finished(Tone(Shape::Square, Note(-5), Note(7), 0.14f))},
      {"SFX/dash", Finished(Burst(1200, 200, 0.18f, 5u))},
      {"SFX/teleport", Finished(Tone(Shape::Sine, Note(-12), Note(24), 0.5f))},
      {"SFX/portal", Finished(Arpeggio(Shape::Sine, {12, 7, 19, 24}, 0.06f, 0.3f))},
      {"SFX/monster_Die", Finished(Burst(300, 60, 0.3f, 9u))},
      {"SFX/enchant", Finished(Tone(Shape::Saw, Note(-24), Note(0), 1.1f))},
      {"SFX/enchant_success", Finished(Arpeggio(Shape::Square, {12, 16, 19, 24, 28}, 0.07f, 0.4f))},
      {"SFX/enchant_fail", Finished(Arpeggio(Shape::Saw, {0, -4, -9}, 0.15f, 0.3f))},
  };
  for (int n = 0; n < 8; ++n) {
    clips.emplace_back("SFX/skill_" + std::to_string(n), SkillCast(n));
    clips.emplace_back("SFX/skillDamage_" + std::to_string(n), SkillHit(n));
  }
  // The sound test's clip (core/dev/Test.h) belongs to development builds only.
  if constexpr (engine::kDevelopmentBuild)
    clips.emplace_back("RPG3_LightMagic2_LightImpact04",
                       Finished(Arpeggio(Shape::Sine, {19, 24, 31}, 0.03f, 0.2f)));
  return clips;
}

}  // namespace sound_synth
