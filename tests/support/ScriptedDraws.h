#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/engine/Random.h"

namespace engine {
class World;
}

namespace testing_support {

// The draws of one concern of a world scripted by a test: the world's source for that
// concern becomes a script, and what is pushed comes out in order, float and integer
// draws each in their own queue. The other concerns keep their seeded sources.
class ScriptedDraws {
 public:
  ScriptedDraws(engine::World& world, engine::RandomConcern concern);

  ScriptedDraws& Floats(std::initializer_list<float> values);
  ScriptedDraws& Ints(std::initializer_list<int> values);
  ScriptedDraws& Raw(std::initializer_list<uint32_t> values);
  // Draws that found nothing scripted and fell back to the script's own seed.
  int unscripted() const { return script_->unscriptedDraws(); }
  engine::ScriptedRandom& script() { return *script_; }

 private:
  engine::ScriptedRandom* script_;  // owned by the world's random sources
};

// One per concern: monsters, drops and screens; item uids and options; the shop; sound.
ScriptedDraws FieldDraws(engine::World& world);
ScriptedDraws ItemDraws(engine::World& world);
ScriptedDraws ShopDraws(engine::World& world);
ScriptedDraws SoundDraws(engine::World& world);

}  // namespace testing_support
