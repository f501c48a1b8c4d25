/*
 * Turns raw 32-bit draws into bounded ones and keeps one replaceable source per concern.
 * SeededRandom computes its sequence, while ScriptedRandom hands out queued values and turns to
 * its seeded fallback_ when the queue for that kind of draw is empty. RandomSources owns the
 * sources, so replacing one ends the life of its predecessor.
 */
#include "platform/engine/Random.h"

#include <sstream>

namespace engine {

float Random::Range(float a, float b) {
  // Dividing by 2^32 - 1 lets the unit draw reach 1, so b itself can come out.
  double unit = static_cast<double>(NextUInt32()) / 4294967295.0;
  return static_cast<float>(a + (static_cast<double>(b) - a) * unit);
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Scales the draw to 0 up to span - 1: for 2 to 5 the span is 3, a draw of 2^31 gives 1 and so
  // 3, and the largest draw gives 4.
  return static_cast<int>(a + static_cast<int64_t>((span * NextUInt32()) >> 32));
}

std::unique_ptr<SeededRandom> SeededRandom::FromOperatingSystem() {
  std::random_device device;
  uint64_t seed = (static_cast<uint64_t>(device()) << 32) ^ device();
  return std::make_unique<SeededRandom>(seed);
}

std::string SeededRandom::State() const {
  std::ostringstream out;
  out << engine_;
  return out.str();
}

std::string ScriptedRandom::State() const {
  std::ostringstream out;
  // Hex floats are written exactly, so two different values do not share a text.
  out << std::hexfloat << "floats";
  for (float v : floats_) out << ' ' << v;
  out << " ints";
  for (int v : ints_) out << ' ' << v;
  out << " raw";
  for (uint32_t v : raw_) out << ' ' << v;
  out << " unscripted " << unscripted_ << " fallback " << fallback_.State();
  return out.str();
}

uint32_t ScriptedRandom::NextUInt32() {
  if (raw_.empty()) {
    ++unscripted_;
    return fallback_.NextUInt32();
  }
  uint32_t v = raw_.front();
  raw_.pop_front();
  return v;
}

float ScriptedRandom::Range(float a, float b) {
  if (floats_.empty()) {
    ++unscripted_;
    return fallback_.Range(a, b);
  }
  // A scripted value is returned as pushed, even outside a to b.
  float v = floats_.front();
  floats_.pop_front();
  return v;
}

int ScriptedRandom::Range(int a, int b) {
  if (ints_.empty()) {
    ++unscripted_;
    return fallback_.Range(a, b);
  }
  int v = ints_.front();
  ints_.pop_front();
  return v;
}

RandomSources::RandomSources() {
  // Fixed seeds: a world is deterministic until the app seeds it from the system.
  for (size_t i = 0; i < sources_.size(); ++i)
    sources_[i] = std::make_unique<SeededRandom>(0x9e3779b97f4a7c15ULL * (i + 1));
}

void RandomSources::Set(RandomConcern concern, std::unique_ptr<Random> source) {
  sources_[Index(concern)] = std::move(source);
}

ScriptedRandom& RandomSources::Script(RandomConcern concern) {
  auto script = std::make_unique<ScriptedRandom>();
  // Taken before the move; it stays valid until this concern gets another source.
  ScriptedRandom& ref = *script;
  Set(concern, std::move(script));
  return ref;
}

void RandomSources::SeedAllFromOperatingSystem() {
  for (auto& s : sources_) s = SeededRandom::FromOperatingSystem();
}

}  // namespace engine
