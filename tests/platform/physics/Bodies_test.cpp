/*
 * Checks how rigid bodies move and rest, using the fixture's helpers to place boxes and edges,
 * step the physics and compare positions and velocities with worked-out values. Components are
 * changed directly between steps, and the simulation takes the changes up at the next Step.
 * Several tests therefore move an object, add or remove a body or alter a collider halfway
 * through, and then step again to see the effect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/World.h"
#include "tests/platform/physics/PhysicsTestKit.h"

namespace testing_support {
namespace {

using engine::Vec2;
using namespace physics;
using testing_support::PrintTo;  // found by argument lookup for the case tables here

// One physics step in seconds; the expected distances and speeds below are counted in it.
constexpr float kStep = static_cast<float>(engine::kFixedDeltaTime);
constexpr float kGravity = -9.81f;

class BodiesTest : public PhysicsFixture {};

struct MassCase {
  const char* name;
  Vec2 size;
  Vec2 impulse;
  bool beforeFirstStep;  // given before the body exists
};

class MassTest : public PhysicsFixture, public ::testing::WithParamInterface<MassCase> {};

TEST_P(MassTest, AnImpulseIsAChangeOfVelocity) {
  const MassCase& tc = GetParam();
  engine::Object* o = Box("Body", {0, 0}, tc.size);
  auto* body = o->GetComponent<Rigidbody>();
  body->gravityScale = 0;
  // When this step is left out, the impulses arrive before there is a body to take them, and they
  // have to be kept until the first step makes one.
  if (!tc.beforeFirstStep) Step();
  body->AddImpulse(tc.impulse);
  body->AddImpulse(tc.impulse);
  Step(10);
  // The size of the box plays no part, as it would if mass followed area: two impulses of 3.5 give
  // a speed of 7 to the small box and the large one alike.
  EXPECT_NEAR(body->velocity().x, 2 * tc.impulse.x, 1e-4);
  EXPECT_NEAR(body->velocity().y, 2 * tc.impulse.y, 1e-4);
  float moved = 10 * kStep;  // since the impulse
  EXPECT_NEAR(o->position().x, 2 * tc.impulse.x * moved, 1e-3);
  EXPECT_NEAR(o->position().y, 2 * tc.impulse.y * moved, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Physics, MassTest,
                         ::testing::Values(MassCase{"SmallBox", {0.2f, 0.2f}, {1, 3.5f}, false},
                                           MassCase{"LargeBox", {3, 2}, {-2.35f, 3.5f}, false},
                                           MassCase{
                                               "BeforeTheBodyExists", {1, 1}, {0.5f, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class GravityTest : public PhysicsFixture, public ::testing::WithParamInterface<float> {};

TEST_P(GravityTest, GravityScaleMultipliesTheFall) {
  auto* body = Box("Body", {0, 0}, {1, 1})->GetComponent<Rigidbody>();
  body->gravityScale = GetParam();
  Step(10);
  EXPECT_NEAR(body->velocity().y, kGravity * GetParam() * 10 * kStep, 1e-4);
  EXPECT_NEAR(body->velocity().x, 0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Physics, GravityTest, ::testing::Values(0.0f, 1.0f, 2.5f));

// Walks by its transform every physics step, as the player does.
class Walker : public engine::Component {
 public:
  // Moves x by 2 units a second and leaves y alone, so that the fall stays with the physics.
  void FixedUpdate() override { object().localPosition.x += 2 * kStep; }
};

TEST_F(BodiesTest, WalkingByTheTransformWhileFallingByPhysics) {
  Edge("Ground", {-10, 0}, {10, 0});
  engine::Object* o = Box("Player", {0, 2}, {0.5f, 0.5f});
  o->GetComponent<Rigidbody>()->fixedRotation = true;
  o->AddComponent<Walker>();
  Step(100);
  EXPECT_NEAR(o->position().x, 100 * 2 * kStep, 0.01f);
  // Half the height of the box, whose bottom rests on the ground at y 0.
  EXPECT_NEAR(o->position().y, 0.25f, 0.02f);
}

TEST_F(BodiesTest, TeleportKeepsTheVelocity) {
  engine::Object* o = Box("Body", {0, 0}, {1, 1});
  auto* body = o->GetComponent<Rigidbody>();
  Step(10);
  float v = body->velocity().y;
  o->localPosition = {5, 10};
  Step();
  EXPECT_NEAR(body->velocity().y, v + kGravity * kStep, 1e-4);
  EXPECT_NEAR(o->position().x, 5, 1e-6);
  // The step updates the velocity first and then moves the body by the new velocity, so the first
  // move already includes one step of gravity.
  EXPECT_NEAR(o->position().y, 10 + (v + kGravity * kStep) * kStep, 1e-4);
}

TEST_F(BodiesTest, KinematicBodyMovesByItsVelocityOnly) {
  engine::Object* o = Box("Lift", {0, 0}, {1, 1}, BodyType::Kinematic);
  o->GetComponent<Rigidbody>()->SetVelocity({1, 0.5f});
  Step(10);
  EXPECT_NEAR(o->position().x, 10 * kStep, 1e-4);
  EXPECT_NEAR(o->position().y, 0.5f * 10 * kStep, 1e-4);
}

TEST_F(BodiesTest, ColliderWithoutABodyIsStaticAndCarriesOthers) {
  engine::Object* crate = Box("Crate", {0, 0}, {2, 1}, std::nullopt);
  engine::Object* box = Box("Box", {0, 2}, {0.5f, 0.5f});
  Step(100);
  EXPECT_EQ(crate->position(), (engine::Vec3{0, 0, 0}));
  // The crate's top is at 0.5 and the box's centre 0.25 above that.
  EXPECT_NEAR(box->position().y, 0.75f, 0.02f);

  crate->AddComponent<Rigidbody>();  // now it falls, and the box with it
  Step(10);
  EXPECT_LT(crate->position().y, -0.1f);
  EXPECT_LT(box->position().y, 0.7f);

  world().Destroy(crate->GetComponent<Rigidbody>());  // static again, where it fell to
  Step();
  // Read after the step that takes up the removal, so any later change would mean that the crate
  // still moves.
  float y = crate->position().y;
  Step(10);
  EXPECT_EQ(crate->position().y, y);
}

class RotationTest : public PhysicsFixture, public ::testing::WithParamInterface<bool> {};

// A box dropped over the crate's corner tips over unless its rotation is fixed.
TEST_P(RotationTest, FixedRotationKeepsTheBodyUpright) {
  Box("Crate", {0, 0}, {2, 1}, std::nullopt);
  // The crate's right edge is at x 1. The box reaches from 0.9 to 1.4, so it does land on the
  // crate, but its centre at 1.15 is past the edge and it tips if it may turn.
  engine::Object* o = Box("Box", {1.15f, 1.5f}, {0.5f, 0.5f});
  o->GetComponent<Rigidbody>()->fixedRotation = GetParam();
  Step(80);
  if (GetParam())
    EXPECT_EQ(o->rotation(), 0);
  else
    EXPECT_GT(std::fabs(o->rotation()), 5);
}

INSTANTIATE_TEST_SUITE_P(Physics, RotationTest, ::testing::Bool());

class SleepTest : public PhysicsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(SleepTest, RestingBodiesSleepUnlessToldNever) {
  bool neverSleep = GetParam();
  Edge("Ground", {-10, 0}, {10, 0});
  engine::Object* loot = Box("Loot", {0, 0.5f}, {0.5f, 0.5f});
  loot->GetComponent<Rigidbody>()->neverSleep = neverSleep;
  Step(150);
  EXPECT_EQ(loot->GetComponent<Rigidbody>()->IsSleeping(), !neverSleep);

  // A trigger without a body, moved onto the resting loot, still sees it.
  engine::Object* pet = Box("Pet", {5, 0.5f}, {1, 1}, std::nullopt, true);
  auto* petLog = pet->AddComponent<ContactRecorder>();
  // Lets the trigger settle away from the loot first, so that the enter below can only come from
  // the move.
  Step(2);
  pet->localPosition = {0, 0.5f};
  Step(2);
  ASSERT_EQ(petLog->Count("TriggerEnter"), 1);
  EXPECT_EQ(petLog->First("TriggerEnter").other, "Loot");
}

INSTANTIATE_TEST_SUITE_P(Physics, SleepTest, ::testing::Bool());

TEST_F(BodiesTest, ShapesTooThinToSimulateAreLeftOutUntilMended) {
  Edge("Ground", {-10, 0}, {10, 0});
  // A box of width 0, and below it an edge whose two points are the same: neither has an extent to
  // build a shape from.
  engine::Object* o = Box("Flat", {0, 2}, {0, 1});
  auto* box = o->GetComponent<BoxCollider>();
  engine::Object* line = world().CreateObject("Dot");
  line->AddComponent<EdgeCollider>()->points = {{1, 1}, {1, 1}};
  Step(100);
  // The body itself still falls; only its shape is missing, so it goes straight through the
  // ground.
  EXPECT_LT(o->position().y, -1) << "no shape: nothing to land with";
  EXPECT_TRUE(physics().OverlapBox({1, 1}, {0.5f, 0.5f}).empty());

  o->localPosition = {0, 2};
  box->size = {0.5f, 0.5f};
  // Clears the speed gathered in 100 steps of falling, so that the mended box drops afresh from y
  // 2.
  o->GetComponent<Rigidbody>()->SetVelocity({});
  Step(100);
  EXPECT_NEAR(o->position().y, 0.25f, 0.02f);
}

}  // namespace
}  // namespace testing_support
