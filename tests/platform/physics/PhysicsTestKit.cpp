/*
 * Turns the contact hooks of a component into a searchable list, and advances a headless physics
 * world by single fixed steps. The recorder stamps its entries with the world's fixed step count,
 * the same counter the fixture checks after each frame, so recorded steps can be compared with
 * stepped ones. The builders place an object before they add its collider, and nothing is
 * simulated until a test steps.
 */
#include "tests/platform/physics/PhysicsTestKit.h"

#include <algorithm>

namespace testing_support {

void ContactRecorder::Note(std::string kind, const engine::Contact& c) {
  entries.push_back({world().time().fixedStepCount, std::move(kind),
                     c.other ? c.other->name : std::string("(gone)"), c});
}

int ContactRecorder::Count(std::string_view kind) const {
  return static_cast<int>(
      std::count_if(entries.begin(), entries.end(), [&](auto& e) { return e.kind == kind; }));
}

std::vector<int64_t> ContactRecorder::StepsOf(std::string_view kind) const {
  std::vector<int64_t> steps;
  for (auto& e : entries)
    if (e.kind == kind) steps.push_back(e.step);
  return steps;
}

ContactRecorder::Entry ContactRecorder::First(std::string_view kind) const {
  for (auto& e : entries)
    if (e.kind == kind) return e;
  return {-1, "", "(none)", {}};
}

void PhysicsFixture::Step(int steps) {
  for (int i = 0; i < steps; ++i) {
    int64_t before = StepCount();
    runner_.Step(1, engine::kFixedDeltaTime);
    // ASSERT_EQ returns from this function only, so a failure ends the stepping but not the
    // calling test.
    ASSERT_EQ(StepCount(), before + 1) << "a frame of 0.02 s makes one fixed step";
  }
}

bool PhysicsFixture::StepUntil(const std::function<bool()>& condition, int maxSteps) {
  for (int i = 0; i < maxSteps; ++i) {
    if (condition()) return true;
    Step();
  }
  // The loop ends right after a step, so the condition is asked once more; with maxSteps 0 this is
  // the only check.
  return condition();
}

engine::Object* PhysicsFixture::Edge(std::string name, engine::Vec2 a, engine::Vec2 b, int layer) {
  engine::Object* o = world().CreateObject(std::move(name));
  o->layer = layer;
  o->AddComponent<physics::EdgeCollider>()->points = {a, b};
  return o;
}

engine::Object* PhysicsFixture::Box(std::string name, engine::Vec2 position, engine::Vec2 size,
                                    std::optional<physics::BodyType> body, bool trigger,
                                    int layer) {
  engine::Object* o = world().CreateObject(std::move(name));
  o->layer = layer;
  o->localPosition = position;
  if (body) o->AddComponent<physics::Rigidbody>()->bodyType = *body;
  auto* box = o->AddComponent<physics::BoxCollider>();
  box->size = size;
  box->isTrigger = trigger;
  return o;
}

}  // namespace testing_support
