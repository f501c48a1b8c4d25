#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace testing_support {

// Prints a case of a parameter table by its name.
template <class Case>
requires requires(const Case& c) {
  c.name;
}
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// Writes down every contact and trigger hook it receives, with the fixed step.
class ContactRecorder : public engine::Component {
 public:
  struct Entry {
    int64_t step;
    std::string kind;   // "CollisionEnter", "TriggerExit", ...
    std::string other;  // the other object's name
    engine::Contact contact;
  };

  std::vector<Entry> entries;

  int Count(std::string_view kind) const;
  std::vector<int64_t> StepsOf(std::string_view kind) const;
  // The first entry of a kind; an empty one (step -1) when there is none.
  Entry First(std::string_view kind) const;

  void OnCollisionEnter(const engine::Contact& c) override { Note("CollisionEnter", c); }
  void OnCollisionStay(const engine::Contact& c) override { Note("CollisionStay", c); }
  void OnCollisionExit(const engine::Contact& c) override { Note("CollisionExit", c); }
  void OnTriggerEnter(const engine::Contact& c) override { Note("TriggerEnter", c); }
  void OnTriggerStay(const engine::Contact& c) override { Note("TriggerStay", c); }
  void OnTriggerExit(const engine::Contact& c) override { Note("TriggerExit", c); }

 private:
  void Note(std::string kind, const engine::Contact& c);
};

// A headless world with physics and builders for the usual shapes.
class PhysicsFixture : public ::testing::Test {
 protected:
  engine::World& world() { return runner_.world(); }
  physics::PhysicsWorld& physics() { return *physics_; }
  int64_t StepCount() { return world().time().fixedStepCount; }

  // Runs frames of one fixed step each.
  void Step(int steps = 1);
  // Steps until the condition holds; false after maxSteps without it.
  bool StepUntil(const std::function<bool()>& condition, int maxSteps);

  // A static edge from a to b, as ground is laid out.
  engine::Object* Edge(std::string name, engine::Vec2 a, engine::Vec2 b, int layer = 8);
  // A box collider at position; with a body type, on a Rigidbody of that type.
  engine::Object* Box(std::string name, engine::Vec2 position, engine::Vec2 size,
                      std::optional<physics::BodyType> body = physics::BodyType::Dynamic,
                      bool trigger = false, int layer = 0);

 private:
  engine::HeadlessRunner runner_;
  std::unique_ptr<physics::PhysicsWorld> physics_ = physics::PhysicsWorld::Attach(runner_.world());
};

}  // namespace testing_support
