#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>

namespace engine {

// A source of random draws with the game's rules: a float draw from a to b may
// give either bound; an integer draw from a to b gives a and never b.
class Random {
 public:
  virtual ~Random() = default;
  virtual uint32_t NextUInt32() = 0;
  virtual float Range(float a, float b);
  // a when b <= a.
  virtual int Range(int a, int b);
  // The source's place in its sequence as text: two sources with the same state draw
  // the same from here on. Empty for a source that cannot tell.
  virtual std::string State() const { return {}; }
};

class SeededRandom : public Random {
 public:
  explicit SeededRandom(uint64_t seed) : engine_(seed) {}
  static std::unique_ptr<SeededRandom> FromOperatingSystem();
  uint32_t NextUInt32() override { return static_cast<uint32_t>(engine_()); }
  std::string State() const override;

 private:
  std::mt19937 engine_;
};

// Returns the draws a test scripts, in order, for each kind of draw. A draw with
// nothing scripted falls back to a seeded source and is counted, so a test can
// insist that everything it depends on was scripted.
class ScriptedRandom : public Random {
 public:
  void PushFloat(float value) { floats_.push_back(value); }
  void PushInt(int value) { ints_.push_back(value); }
  void PushUInt32(uint32_t value) { raw_.push_back(value); }
  uint32_t NextUInt32() override;
  float Range(float a, float b) override;
  int Range(int a, int b) override;
  int unscriptedDraws() const { return unscripted_; }
  std::string State() const override;

 private:
  std::deque<float> floats_;
  std::deque<int> ints_;
  std::deque<uint32_t> raw_;
  SeededRandom fallback_{0};
  int unscripted_ = 0;
};

// One source per concern, so that scripting one in a test leaves the others alone.
enum class RandomConcern { Field, Items, Shop, Sound, Count };

class RandomSources {
 public:
  RandomSources();
  Random& Get(RandomConcern concern) { return *sources_[Index(concern)]; }
  void Set(RandomConcern concern, std::unique_ptr<Random> source);
  // Scripts a concern and returns the script to fill.
  ScriptedRandom& Script(RandomConcern concern);
  void SeedAllFromOperatingSystem();

 private:
  static size_t Index(RandomConcern c) { return static_cast<size_t>(c); }
  std::array<std::unique_ptr<Random>, static_cast<size_t>(RandomConcern::Count)> sources_;
};

}  // namespace engine
