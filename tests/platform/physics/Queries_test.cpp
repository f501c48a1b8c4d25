/*
 * Checks what rays, box overlaps and point overlaps report about the colliders of a headless
 * world. Each test builds its shapes with the fixture and queries them through a layer mask, often
 * straight after a change, because queries must show moved, re-enabled and destroyed objects
 * without waiting for a step. Tables drive the ray and placement tests; the others take one world
 * through successive changes. Shapes are compared by object name, so names within a test are
 * distinct.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "tests/platform/physics/PhysicsTestKit.h"

namespace testing_support {
namespace {

using engine::Vec2;
using namespace physics;
using testing_support::PrintTo;  // found by argument lookup for the case tables here

// A layer number beyond the 32 bits of a mask gives an empty mask, not an undefined shift.
static_assert(LayerBit(8) == 256, "mask 256 is layer 8");
static_assert(LayerBit(16) == 0x10000 && LayerBit(32) == 0 && LayerBit(-1) == 0);

// Keeps the order of the result, so comparing names also checks the order. A collider that no
// longer exists shows as "(gone)" and is not dropped.
std::vector<std::string> Names(const std::vector<engine::Ref<Collider>>& found) {
  std::vector<std::string> names;
  for (auto& c : found) names.push_back(c ? c->object().name : "(gone)");
  return names;
}

using Strings = std::vector<std::string>;

// When hit is null, the point, normal and hitDistance are not read. A point query reports its
// origin as the point, with a zero normal and distance.
struct RayCase {
  const char* name;
  Vec2 origin;
  Vec2 direction;
  float distance;
  uint32_t mask;
  const char* hit;  // null: nothing
  Vec2 point;
  Vec2 normal;
  float hitDistance;
};

class RaycastTest : public PhysicsFixture, public ::testing::WithParamInterface<RayCase> {};

// Ground on layer 8 along y = 0; a monster box on layer 11 whose top is at y = 1.5.
TEST_P(RaycastTest, ClosestHitWithinTheMask) {
  const RayCase& tc = GetParam();
  Edge("Ground", {-10, 0}, {10, 0}, 8);
  Box("Monster", {3, 1}, {1, 1}, std::nullopt, false, 11);
  // Step(0) does nothing, so the first pass asks a world that was never stepped; both passes must
  // give the same answer.
  for (int steps : {0, 1}) {  // before the first step and after one
    SCOPED_TRACE(steps);
    Step(steps);
    auto hit = physics().Raycast(tc.origin, tc.direction, tc.distance, tc.mask);
    if (!tc.hit) {
      // gtest evaluates the streamed name only when the check fails, which is exactly when hit
      // holds a value.
      EXPECT_FALSE(hit.has_value()) << hit->object->name;
      continue;
    }
    ASSERT_TRUE(hit.has_value());
    ASSERT_TRUE(hit->collider);
    EXPECT_EQ(hit->object->name, tc.hit);
    EXPECT_EQ(&hit->collider->object(), hit->object.Get());
    EXPECT_NEAR(hit->point.x, tc.point.x, 1e-3);
    EXPECT_NEAR(hit->point.y, tc.point.y, 1e-3);
    EXPECT_NEAR(hit->normal.x, tc.normal.x, 1e-4);
    EXPECT_NEAR(hit->normal.y, tc.normal.y, 1e-4);
    EXPECT_NEAR(hit->distance, tc.hitDistance, 1e-3);
  }
}

constexpr float kUnlimited = PhysicsWorld::kUnlimited;

// The monster spans y 0.5 to 1.5, so a ray from y 5 meets its top after 3.5, while mask 256 lets
// it pass on to the ground after 5. Directions are normalised: {0, -2} from y 500 reports 500, not
// 250. The slanted ray runs 2 across and 2 down, which is 2.828427 long. Mask 0x800 is 1 << 11,
// the monster's layer. The point y 1.2 lies inside the box; an edge has no inside, so a point on
// it finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Physics, RaycastTest,
    ::testing::Values(
        RayCase{
            "DownOntoTheGroundsTop", {0, 5}, {0, -1}, 10, kAllLayers, "Ground", {0, 0}, {0, 1}, 5},
        RayCase{
            "NearestOfTwo", {3, 5}, {0, -1}, 10, kAllLayers, "Monster", {3, 1.5f}, {0, 1}, 3.5f},
        RayCase{"MaskSkipsOtherLayers", {3, 5}, {0, -1}, 10, 256, "Ground", {3, 0}, {0, 1}, 5},
        RayCase{"MaskOfAnEmptyLayer", {3, 5}, {0, -1}, 10, LayerBit(16), nullptr, {}, {}, 0},
        RayCase{"TooShort", {0, 5}, {0, -1}, 4.9f, kAllLayers, nullptr, {}, {}, 0},
        RayCase{"UnlimitedAndUnnormalised",
                {0, 500},
                {0, -2},
                kUnlimited,
                256,
                "Ground",
                {0, 0},
                {0, 1},
                500},
        RayCase{"FromBelowTheEdge", {0, -2}, {0, 1}, 5, 256, "Ground", {0, 0}, {0, -1}, 2},
        RayCase{"Slanted", {-2, 2}, {1, -1}, 10, 256, "Ground", {0, 0}, {0, 1}, 2.828427f},
        RayCase{"ZeroDirectionIsAPointQuery",
                {3, 1.2f},
                {0, 0},
                kUnlimited,
                0x800,
                "Monster",
                {3, 1.2f},
                {0, 0},
                0},
        RayCase{"ZeroDistanceIsAPointQuery",
                {3, 1.2f},
                {1, 0},
                0,
                kAllLayers,
                "Monster",
                {3, 1.2f},
                {0, 0},
                0},
        RayCase{"PointQueryHonoursTheMask", {3, 1.2f}, {0, 0}, 1, 256, nullptr, {}, {}, 0},
        RayCase{"PointQueryNeverFindsAnEdge", {0, 0}, {0, 0}, 1, kAllLayers, nullptr, {}, {}, 0},
        RayCase{"NotANumber", {NAN, 0}, {0, -1}, 10, kAllLayers, nullptr, {}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class QueriesTest : public PhysicsFixture {};

// A ray whose mask meets few shapes tests them one by one; one that meets many walks
// the broad phase. Both must give the nearest hit within the mask.
TEST_F(QueriesTest, RaysFindTheNearestWhetherTheirMaskMeetsFewShapesOrMany) {
  Edge("Ground", {-10, 0}, {10, 0}, 8);
  // Box 30 sits at x = 3 with its top at 1.025, so the ray from y 5 meets it after 3.975. Its
  // neighbours end at 2.925 and begin at 3.075, clear of the ray.
  for (int i = 0; i < 40; ++i)
    Box("Crowd" + std::to_string(i), {0.1f * static_cast<float>(i), 1}, {0.05f, 0.05f},
        std::nullopt, false, 11);
  Step();
  struct Case {
    uint32_t mask;
    const char* hit;
    float distance;
  };
  // The three masks meet one, forty and forty-one shapes.
  for (const Case& c : {Case{LayerBit(8), "Ground", 5}, Case{LayerBit(11), "Crowd30", 3.975f},
                        Case{LayerBit(8) | LayerBit(11), "Crowd30", 3.975f}}) {
    SCOPED_TRACE(c.hit);
    auto hit = physics().Raycast({3, 5}, {0, -1}, 10, c.mask);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name, c.hit);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3);
  }
}

// A ray over few shapes keeps their list between rays; each change to what its
// mask meets (a shape added, disabled, enabled, moved to another layer, a body
// disabled, shapes destroyed) must show in the next ray after the step.
TEST_F(QueriesTest, AFewShapesRaySeesEveryChangeOfTheShapesItMeets) {
  engine::Object* ground = Edge("Ground", {-10, 0}, {10, 0}, 8);
  // The lambdas capture these pointers by reference, because the objects are made only when a
  // later change runs.
  engine::Object* ledge = nullptr;
  engine::Object* lift = nullptr;
  struct Change {
    const char* name;
    std::function<void()> make;
    const char* hit;  // null: nothing
  };
  // Each change builds on the ones before it, so their order matters. The ray falls from y 5 at x
  // = 0 and the tops lie at 3.1 (lift), 2.1 (ledge) and 0 (ground); the highest one enabled on
  // layer 8 is the expected hit.
  const std::vector<Change> changes = {
      {"only the ground", [] {}, "Ground"},
      {"a ledge above it",
       [&] {
         ledge = Box("Ledge", {0, 2}, {4, 0.2f}, std::nullopt, false, 8);
       },
       "Ledge"},
      {"the ledge's collider disabled", [&] { ledge->GetComponent<Collider>()->SetEnabled(false); },
       "Ground"},
      {"enabled again", [&] { ledge->GetComponent<Collider>()->SetEnabled(true); }, "Ledge"},
      {"the ledge on another layer", [&] { ledge->layer = 11; }, "Ground"},
      {"a lift on a body",
       [&] {
         lift = Box("Lift", {0, 3}, {1, 0.2f}, BodyType::Kinematic, false, 8);
       },
       "Lift"},
      {"the lift's body disabled", [&] { lift->GetComponent<Rigidbody>()->SetEnabled(false); },
       "Ground"},
      {"everything destroyed",
       [&] {
         for (engine::Object* o : {ground, ledge, lift}) world().Destroy(o);
       },
       nullptr},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    change.make();
    Step();
    auto hit = physics().Raycast({0, 5}, {0, -1}, 10, LayerBit(8));
    ASSERT_EQ(hit.has_value(), change.hit != nullptr);
    if (hit) {
      EXPECT_EQ(hit->object->name, change.hit);
    }
  }
}

TEST_F(QueriesTest, KinematicBodyMovedByItsTransformIsFoundWhereItWasPut) {
  engine::Object* platform = Box("Platform", {0, 0}, {1, 1}, BodyType::Kinematic, false, 11);
  Step();
  platform->localPosition = {5, 2};

  // No step in between: queries see the object where game code put it.
  EXPECT_EQ(Names(physics().OverlapBox({5, 2}, {0.2f, 0.2f}, LayerBit(11))), Strings{"Platform"});
  // The moved box spans x 4.5 to 5.5 and y 1.5 to 2.5, so this point lies just inside its corner.
  EXPECT_EQ(Names(physics().OverlapPoint({5.4f, 2.4f})), Strings{"Platform"});
  EXPECT_TRUE(physics().OverlapPoint({0, 0}).empty());
  EXPECT_TRUE(physics().OverlapBox({5, 2}, {0.2f, 0.2f}, ~LayerBit(11)).empty());

  Step(5);
  EXPECT_EQ(platform->position(), (engine::Vec3{5, 2, 0})) << "stays where it was put";
  EXPECT_EQ(Names(physics().OverlapPoint({5, 2}, LayerBit(11))), Strings{"Platform"});
}

// A query moves only the bodies its mask can meet; the others catch up at the next
// query that can meet them or the next step.
TEST_F(QueriesTest, ABodyMovedOutsideAQuerysMaskIsFoundByTheNextQueryAndStepThatMeetIt) {
  Edge("Ground", {-10, 0}, {10, 0}, 8);
  engine::Object* walker = Box("Walker", {0, 0.5f}, {1, 1}, BodyType::Kinematic, true, 11);
  engine::Object* crate = Box("Crate", {3, 0.5f}, {1, 1}, std::nullopt, false, 12);
  Step();
  walker->localPosition = {6, 0.5f};
  crate->localPosition = {-6, 0.5f};

  // Neither moved object is on layer 8, so this query may leave both at their old places in the
  // physics world; the checks after it show that neither is lost.
  EXPECT_EQ(Names(physics().OverlapBox({0, 0}, {20, 0.1f}, LayerBit(8))), Strings{"Ground"});
  EXPECT_EQ(Names(physics().OverlapPoint({6, 0.5f}, LayerBit(11))), Strings{"Walker"});
  EXPECT_TRUE(physics().OverlapPoint({0, 0.5f}).empty()) << "not left where it was";
  Step();
  EXPECT_NEAR(crate->position().x, -6, 1e-4f) << "the step moved it before simulating";
  EXPECT_EQ(Names(physics().OverlapPoint({-6, 0.5f}, LayerBit(12))), Strings{"Crate"});
}

TEST_F(QueriesTest, OverlapsFindEveryEnabledShapeInOrder) {
  Edge("Ground", {-10, 0}, {10, 0}, 8);
  Box("Monster", {0, 0.5f}, {1, 1}, std::nullopt, false, 11);
  Box("Loot", {2, 0.5f}, {0.5f, 0.5f}, BodyType::Kinematic, true, 13);
  Box("Far", {10, 10}, {1, 1}, std::nullopt);
  // Off, Inactive and Doomed share one place inside the box queried below, each hidden for its own
  // reason: collider disabled, object inactive, object destroyed.
  engine::Object* off = Box("Off", {1, 0.5f}, {0.5f, 0.5f}, std::nullopt);
  off->GetComponent<BoxCollider>()->SetEnabled(false);
  engine::Object* inactive = Box("Inactive", {1, 0.5f}, {0.5f, 0.5f}, std::nullopt);
  inactive->SetActive(false);
  engine::Object* doomed = Box("Doomed", {1, 0.5f}, {0.5f, 0.5f}, std::nullopt);
  Step();
  world().Destroy(doomed);  // gone to queries at once, freed at the end of the frame

  // The box covers x -0.5 to 2.5 and y 0 to 1, so the ground counts by touching its lower side.
  // The expected order is that of creation. The extra parentheses keep the commas from splitting
  // the macro's arguments.
  EXPECT_EQ(Names(physics().OverlapBox({1, 0.5f}, {3, 1})), (Strings{"Ground", "Monster", "Loot"}));
  EXPECT_EQ(Names(physics().OverlapBox({1, 0.5f}, {3, 1}, LayerBit(11) | LayerBit(13))),
            (Strings{"Monster", "Loot"}));
  EXPECT_EQ(Names(physics().OverlapPoint({2, 0.5f})), Strings{"Loot"}) << "triggers count";
  EXPECT_TRUE(physics().OverlapPoint({1, 0.5f}).empty());
  EXPECT_TRUE(physics().OverlapBox({5, 5}, {1, 1}).empty());
  EXPECT_EQ(Names(physics().OverlapBox({0, 0.5f}, {0, 0})), Strings{"Monster"})
      << "a box of no size is a sliver";

  // No step follows, so both must be back for the very next query.
  off->GetComponent<BoxCollider>()->SetEnabled(true);
  inactive->SetActive(true);
  EXPECT_EQ(Names(physics().OverlapPoint({1, 0.5f})), (Strings{"Off", "Inactive"}));
}

struct PlacementCase {
  const char* name;
  engine::Vec3 scale;
  float rotation;
  Vec2 inside;   // world points, for a collider of size (1, 0.5) and offset (1, 0)
  Vec2 outside;  // on an object at (10, 10)
};

class PlacementTest : public PhysicsFixture, public ::testing::WithParamInterface<PlacementCase> {};

// The body is on the parent and the collider on the child, so the shape has to take its position,
// scale and rotation from the parent.
TEST_P(PlacementTest, ColliderFollowsItsObjectsScaleAndFacing) {
  const PlacementCase& tc = GetParam();
  engine::Object* parent = world().CreateObject("Parent");
  parent->localPosition = {10, 10};
  parent->localScale = tc.scale;
  parent->localRotation = tc.rotation;
  parent->AddComponent<Rigidbody>()->bodyType = BodyType::Kinematic;
  engine::Object* child = world().CreateObject("Child", parent);
  auto* box = child->AddComponent<BoxCollider>();
  box->size = {1, 0.5f};
  box->offset = {1, 0};
  Step();
  EXPECT_EQ(Names(physics().OverlapPoint(tc.inside)), Strings{"Child"});
  EXPECT_TRUE(physics().OverlapPoint(tc.outside).empty());
}

// With the parent at (10, 10), Plain spans x 10.5 to 11.5 and y 9.75 to 10.25. A scale of -1
// mirrors x to 8.5 to 9.5, a scale of 2 gives x 11 to 13 and y 9.5 to 10.5, and 90 degrees
// counterclockwise gives x 9.75 to 10.25 and y 10.5 to 11.5. The inside points sit near a corner,
// so a wrong size or offset shows.
INSTANTIATE_TEST_SUITE_P(
    Physics, PlacementTest,
    ::testing::Values(PlacementCase{"Plain", {1, 1, 1}, 0, {11.4f, 10.2f}, {9, 10}},
                      PlacementCase{"FacingLeft", {-1, 1, 1}, 0, {8.6f, 10.2f}, {11, 10}},
                      PlacementCase{"Doubled", {2, 2, 1}, 0, {12.9f, 10.4f}, {10.9f, 10.6f}},
                      PlacementCase{"Turned", {1, 1, 1}, 90, {10.2f, 11.4f}, {11, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing_support
