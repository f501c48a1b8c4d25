/*
 * Queues values chosen by a test into the random script of one concern of a world, through a
 * pointer taken once at construction, so the world must outlive the object.
 */
#include "tests/support/ScriptedDraws.h"

#include "platform/engine/World.h"

namespace testing_support {

ScriptedDraws::ScriptedDraws(engine::World& world, engine::RandomConcern concern)
    : script_(&world.random().Script(concern)) {}

ScriptedDraws& ScriptedDraws::Floats(std::initializer_list<float> values) {
  for (float v : values) script_->PushFloat(v);
  return *this;
}

ScriptedDraws& ScriptedDraws::Ints(std::initializer_list<int> values) {
  for (int v : values) script_->PushInt(v);
  return *this;
}

ScriptedDraws& ScriptedDraws::Raw(std::initializer_list<uint32_t> values) {
  for (uint32_t v : values) script_->PushUInt32(v);
  return *this;
}

// The object returned here holds just a pointer to the world's script, so a copy of it pushes into
// the same queues.
ScriptedDraws FieldDraws(engine::World& world) {
  return {world, engine::RandomConcern::Field};
}
ScriptedDraws ItemDraws(engine::World& world) {
  return {world, engine::RandomConcern::Items};
}
ScriptedDraws ShopDraws(engine::World& world) {
  return {world, engine::RandomConcern::Shop};
}
ScriptedDraws SoundDraws(engine::World& world) {
  return {world, engine::RandomConcern::Sound};
}

}  // namespace testing_support
