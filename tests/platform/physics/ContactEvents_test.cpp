#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "tests/platform/physics/PhysicsTestKit.h"

namespace testing_support {
namespace {

using engine::Vec2;
using namespace physics;
using testing_support::PrintTo;  // found by argument lookup for the case tables here

class ContactEventsTest : public PhysicsFixture {};

std::vector<int64_t> Range(int64_t first, int64_t last) {  // first..last inclusive
  std::vector<int64_t> steps;
  for (int64_t s = first; s <= last; ++s) steps.push_back(s);
  return steps;
}

struct TouchCase {
  const char* name;
  bool trigger;
  std::string hooks;  // "Collision" or "Trigger"
};

class TouchTest : public PhysicsFixture, public ::testing::WithParamInterface<TouchCase> {};

// A solid box lands on the edge and rests until it jumps off; a trigger box
// falls through it. Either way: one enter, a stay at every step in between, one exit.
TEST_P(TouchTest, OneEnterThenAStayEveryStepThenOneExit) {
  const TouchCase& tc = GetParam();
  const std::string enter = tc.hooks + "Enter", stay = tc.hooks + "Stay", exit = tc.hooks + "Exit";
  auto* groundLog = Edge("Ground", {-10, 0}, {10, 0})->AddComponent<ContactRecorder>();
  engine::Object* box = Box("Box", {0, 1}, {0.5f, 0.5f}, BodyType::Dynamic, tc.trigger);
  auto* log = box->AddComponent<ContactRecorder>();

  ASSERT_TRUE(StepUntil([&] { return log->Count(enter) > 0; }, 100));
  int64_t entered = log->First(enter).step;
  EXPECT_EQ(log->First(enter).other, "Ground");
  ASSERT_EQ(groundLog->Count(enter), 1);
  EXPECT_EQ(groundLog->First(enter).other, "Box");
  if (!tc.trigger) {
    Step(30);
    EXPECT_NEAR(box->position().y, 0.25f, 0.02f) << "rests on the edge";
    engine::Contact touch = log->First(enter).contact;
    EXPECT_NEAR(touch.normal.y, -1, 1e-4) << "from the box towards the ground";
    EXPECT_NEAR(groundLog->First(enter).contact.normal.y, 1, 1e-4);
    EXPECT_NEAR(touch.point.y, 0, 0.02f);
    box->GetComponent<Rigidbody>()->SetVelocity({0, 8});
  }
  ASSERT_TRUE(StepUntil([&] { return log->Count(exit) > 0; }, 100));
  int64_t left = log->First(exit).step;
  Step(10);

  EXPECT_EQ(log->Count(enter), 1);
  EXPECT_EQ(log->Count(exit), 1);
  EXPECT_EQ(groundLog->Count(exit), 1);
  EXPECT_GT(left, entered + 1);
  EXPECT_EQ(log->StepsOf(stay), Range(entered + 1, left - 1));
  EXPECT_EQ(groundLog->StepsOf(stay), Range(entered + 1, left - 1));
  EXPECT_EQ(log->First(exit).contact.other.Get(), groundLog->object().ref().Get());
}

INSTANTIATE_TEST_SUITE_P(Physics, TouchTest,
                         ::testing::Values(TouchCase{"SolidBox", false, "Collision"},
                                           TouchCase{"TriggerBox", true, "Trigger"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A sensor level with the bottom of a falling body (a foot) is told of the ground
// after the step that brought it down there, not a step later, when the body has
// long come to rest: whoever listens still sees the body as it was when it fell.
TEST_F(ContactEventsTest, ASensorHearsOfTheGroundAfterTheStepThatBroughtItThere) {
  Edge("Ground", {-10, 0}, {10, 0});
  for (float height : {0.3f, 1.0f, 2.5f}) {
    engine::Object* body = Box("Body", {0, height}, {0.5f, 0.5f});
    engine::Object* foot = world().CreateObject("Foot", body);
    auto* sensor = foot->AddComponent<BoxCollider>();
    sensor->isTrigger = true;
    sensor->offset = {0, -0.24f};
    sensor->size = {0.3f, 0.02f};
    auto* bodyLog = body->AddComponent<ContactRecorder>();
    auto* footLog = foot->AddComponent<ContactRecorder>();
    ASSERT_TRUE(StepUntil([&] { return bodyLog->Count("CollisionEnter") > 0; }, 200)) << height;
    ASSERT_EQ(footLog->Count("TriggerEnter"), 1) << height;
    EXPECT_LE(footLog->First("TriggerEnter").step, bodyLog->First("CollisionEnter").step)
        << "dropped from " << height;
    world().Destroy(body);
    Step();
  }
}

TEST_F(ContactEventsTest, DisabledComponentGetsNoEvents) {
  Edge("Ground", {-10, 0}, {10, 0});
  engine::Object* box = Box("Box", {0, 1}, {0.5f, 0.5f});
  auto* on = box->AddComponent<ContactRecorder>();
  auto* off = box->AddComponent<ContactRecorder>();
  off->SetEnabled(false);

  ASSERT_TRUE(StepUntil([&] { return on->Count("CollisionEnter") > 0; }, 100));
  Step(5);
  EXPECT_EQ(on->Count("CollisionStay"), 5);
  EXPECT_TRUE(off->entries.empty());

  off->SetEnabled(true);  // joins a touch already under way: stays only
  Step(3);
  EXPECT_EQ(off->Count("CollisionStay"), 3);
  EXPECT_EQ(off->Count("CollisionEnter"), 0);
}

// Hooks reach only the classes that override them, so the override must be seen
// however it is declared: inherited from a base, or out of reach.
class InheritedRecorder : public ContactRecorder {};

class PrivateListener : public engine::Component {
 public:
  int stays = 0;

 private:
  void OnCollisionStay(const engine::Contact&) override { ++stays; }
};

TEST_F(ContactEventsTest, EveryOverrideIsHeardHoweverItIsDeclared) {
  Edge("Ground", {-10, 0}, {10, 0});
  engine::Object* box = Box("Box", {0, 1}, {0.5f, 0.5f});
  auto* inherited = box->AddComponent<InheritedRecorder>();
  auto* hidden = box->AddComponent<PrivateListener>();
  box->AddComponent<engine::Component>();  // listens to nothing
  ASSERT_TRUE(StepUntil([&] { return inherited->Count("CollisionEnter") > 0; }, 100));
  Step(4);
  EXPECT_EQ(inherited->Count("CollisionStay"), 4);
  EXPECT_EQ(hidden->stays, 4);
}

struct LeaveCase {
  const char* name;
  std::function<void(engine::World&, engine::Object&)> leave;
  int groundExits;  // the ground still hears that the box left, unless it is gone
  int boxExits;     // -1: the box's recorder is gone with it
};

class LeaveTest : public PhysicsFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, LeavingTheSimulationEndsItsContacts) {
  const LeaveCase& tc = GetParam();
  auto* groundLog = Edge("Ground", {-10, 0}, {10, 0})->AddComponent<ContactRecorder>();
  engine::Object* box = Box("Box", {0, 1}, {0.5f, 0.5f});
  auto* boxLog = box->AddComponent<ContactRecorder>();
  ASSERT_TRUE(StepUntil([&] { return groundLog->Count("CollisionEnter") > 0; }, 100));
  Step(3);
  Vec2 at = box->position().xy();
  engine::Ref<ContactRecorder> boxLogRef = boxLog->ref<ContactRecorder>();

  tc.leave(world(), *box);
  Step();
  int64_t leftAt = StepCount();
  Step(5);

  EXPECT_EQ(groundLog->Count("CollisionExit"), tc.groundExits);
  for (int64_t s : groundLog->StepsOf("CollisionStay")) EXPECT_LT(s, leftAt);
  if (tc.boxExits >= 0) {
    ASSERT_TRUE(boxLogRef);
    EXPECT_EQ(boxLogRef->Count("CollisionExit"), tc.boxExits);
  }
  EXPECT_TRUE(physics().OverlapPoint(at).empty()) << "out of every query";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, LeaveTest,
    ::testing::Values(
        LeaveCase{"ObjectDeactivated", [](auto&, auto& box) { box.SetActive(false); }, 1, 0},
        LeaveCase{
            "ColliderDisabled",
            [](auto&, auto& box) { box.template GetComponent<BoxCollider>()->SetEnabled(false); },
            1, 1},
        LeaveCase{
            "RigidbodyDisabled",
            [](auto&, auto& box) { box.template GetComponent<Rigidbody>()->SetEnabled(false); }, 1,
            1},
        LeaveCase{"ObjectDestroyed", [](auto& w, auto& box) { w.Destroy(&box); }, 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactEventsTest, ReactivatedObjectTouchesAgain) {
  Edge("Ground", {-10, 0}, {10, 0});
  engine::Object* box = Box("Box", {0, 1}, {0.5f, 0.5f});
  auto* log = box->AddComponent<ContactRecorder>();
  ASSERT_TRUE(StepUntil([&] { return log->Count("CollisionEnter") > 0; }, 100));
  box->SetActive(false);
  Step(3);
  box->SetActive(true);
  Step(3);
  EXPECT_EQ(log->Count("CollisionEnter"), 2);
  EXPECT_NEAR(box->position().y, 0.25f, 0.02f) << "kept its place while inactive";
}

// Destroys its own object at the first touch, as picked-up loot does.
class DestroyOnTouch : public engine::Component {
 public:
  void OnCollisionEnter(const engine::Contact&) override { world().Destroy(&object()); }
};

TEST_F(ContactEventsTest, ObjectDestroyedByItsOwnHookLeavesQuietly) {
  auto* groundLog = Edge("Ground", {-10, 0}, {10, 0})->AddComponent<ContactRecorder>();
  Box("Loot", {0, 1}, {0.5f, 0.5f})->AddComponent<DestroyOnTouch>();
  Box("Loot", {2, 1}, {0.5f, 0.5f})->AddComponent<DestroyOnTouch>();
  ASSERT_TRUE(StepUntil([&] { return groundLog->Count("CollisionEnter") > 0; }, 100));
  Step(5);
  EXPECT_EQ(groundLog->Count("CollisionEnter"), 2) << "both landed in the same step";
  EXPECT_EQ(groundLog->Count("CollisionStay"), 0);
  EXPECT_EQ(groundLog->Count("CollisionExit"), 0);
  EXPECT_TRUE(physics().OverlapBox({1, 0.25f}, {4, 0.4f}).empty());
}

TEST_F(ContactEventsTest, ChildColliderJoinsItsAncestorsBodyAndReportsToItsOwnObject) {
  auto* groundLog = Edge("Ground", {-10, 0}, {10, 0})->AddComponent<ContactRecorder>();
  engine::Object* player = world().CreateObject("Player");
  player->localPosition = {0, 2};
  player->AddComponent<Rigidbody>()->fixedRotation = true;
  auto* playerLog = player->AddComponent<ContactRecorder>();
  engine::Object* middle = world().CreateObject("Middle", player);  // no body of its own
  engine::Object* foot = world().CreateObject("Foot", middle);
  foot->localPosition = {0, -0.5f};
  foot->AddComponent<BoxCollider>()->size = {0.4f, 0.2f};
  auto* footLog = foot->AddComponent<ContactRecorder>();

  ASSERT_TRUE(StepUntil([&] { return footLog->Count("CollisionEnter") > 0; }, 150));
  Step(30);
  EXPECT_EQ(footLog->First("CollisionEnter").other, "Ground");
  EXPECT_EQ(groundLog->First("CollisionEnter").other, "Foot");
  EXPECT_TRUE(playerLog->entries.empty()) << "events go to the collider's own object";
  EXPECT_NEAR(player->position().y, 0.6f, 0.02f) << "the foot's bottom rests on the edge";
  EXPECT_EQ(foot->localPosition, (engine::Vec3{0, -0.5f, 0})) << "carried by its parent";
}

TEST_F(ContactEventsTest, LayersTheMatrixSeparatesPassThrough) {
  physics().SetLayerCollision(8, 11, false);
  EXPECT_FALSE(physics().GetLayerCollision(11, 8));
  Edge("Ground", {-10, 0}, {10, 0}, 8);
  engine::Object* monster = Box("Monster", {0, 1}, {0.5f, 0.5f}, BodyType::Dynamic, false, 11);
  engine::Object* loot = Box("Loot", {2, 1}, {0.5f, 0.5f}, BodyType::Dynamic, false, 13);
  auto* monsterLog = monster->AddComponent<ContactRecorder>();
  Step(60);
  EXPECT_LT(monster->position().y, -1) << "fell through the ground";
  EXPECT_TRUE(monsterLog->entries.empty());
  EXPECT_NEAR(loot->position().y, 0.25f, 0.02f);

  physics().SetLayerCollision(8, 11, true);
  monster->localPosition = {0, 1};
  monster->GetComponent<Rigidbody>()->SetVelocity({});
  Step(60);
  EXPECT_NEAR(monster->position().y, 0.25f, 0.02f);
  EXPECT_EQ(monsterLog->Count("CollisionEnter"), 1);
}

TEST_F(ContactEventsTest, ALayerOutsideTheMatrixIsRefusedWithTheObjectAndTheLayerNamed) {
  std::vector<std::string> faults;
  physics().SetReporter([&](const std::string& line) { faults.push_back(line); });
  Edge("Ground", {-10, 0}, {10, 0}, 8);
  for (int layer : {32, -1, 1000}) {
    faults.clear();
    engine::Object* crate = Box("Crate", {0, 1}, {0.5f, 0.5f}, BodyType::Dynamic, false, layer);
    auto* log = crate->AddComponent<ContactRecorder>();
    Step(60);
    EXPECT_LT(crate->position().y, -1) << layer << ": fell through, never as layer 0";
    EXPECT_TRUE(log->entries.empty()) << layer;
    EXPECT_TRUE(physics().OverlapPoint(crate->position().xy()).empty()) << layer;
    ASSERT_EQ(faults.size(), 1u) << layer << ": said once";
    EXPECT_NE(faults[0].find("\"Crate\""), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("layer " + std::to_string(layer)), std::string::npos) << faults[0];

    crate->layer = 0;  // mended: it is in the simulation again
    crate->localPosition = {0, 1};
    crate->GetComponent<Rigidbody>()->SetVelocity({});
    Step(60);
    EXPECT_NEAR(crate->position().y, 0.25f, 0.02f) << layer;
    EXPECT_EQ(log->Count("CollisionEnter"), 1) << layer;
    world().Destroy(crate);
    Step(1);
  }
}

TEST_F(ContactEventsTest, KinematicTriggerMeetsStaticAndKinematicShapes) {
  engine::Object* skill = Box("Skill", {0, 5}, {1, 1}, BodyType::Kinematic, true);
  auto* skillLog = skill->AddComponent<ContactRecorder>();
  auto* wallLog = Box("Wall", {3, 5}, {1, 1}, std::nullopt)->AddComponent<ContactRecorder>();
  auto* npcLog = Box("Npc", {-3, 5}, {1, 1}, BodyType::Kinematic)->AddComponent<ContactRecorder>();
  Step(2);
  EXPECT_TRUE(skillLog->entries.empty());

  skill->localPosition = {3, 5};  // moved by its transform onto the static wall
  Step(3);
  skill->localPosition = {-3, 5};  // and onto the kinematic body
  Step(2);

  EXPECT_EQ(wallLog->Count("TriggerEnter"), 1);
  EXPECT_EQ(wallLog->Count("TriggerStay"), 2);
  EXPECT_EQ(wallLog->Count("TriggerExit"), 1);
  EXPECT_EQ(npcLog->Count("TriggerEnter"), 1);
  EXPECT_EQ(npcLog->Count("TriggerStay"), 1);
  EXPECT_EQ(skillLog->Count("TriggerEnter"), 2);
  ASSERT_EQ(skillLog->Count("TriggerExit"), 1);
  EXPECT_EQ(skillLog->First("TriggerExit").other, "Wall");
}

// Whether an object hears a kind of touch at all is kept between steps; a listener
// attached while the touch goes on hears it from the next step, and one removed
// hears nothing more.
TEST_F(ContactEventsTest, AListenerAddedOrRemovedDuringATouchIsHeardFromTheNextStep) {
  Edge("Ground", {-10, 0}, {10, 0});
  engine::Object* box = Box("Box", {0, 0.25f}, {0.5f, 0.5f});
  Step(5);
  auto* log = box->AddComponent<ContactRecorder>();
  Step(2);
  EXPECT_EQ(log->Count("CollisionStay"), 2);
  world().Destroy(log);
  auto* later = box->AddComponent<ContactRecorder>();
  Step(1);
  EXPECT_EQ(later->Count("CollisionStay"), 1);
}

// Many trigger pairs in one step (more than a few dozen are sorted another way):
// each shape hears its one touch once, entering and then staying.
TEST_F(ContactEventsTest, EveryTriggerOfACrowdHearsItsTouchOnce) {
  for (int crowd : {10, 100}) {
    SCOPED_TRACE(crowd);
    engine::Object* floor = Box("Floor", {0, 0}, {200, 1}, std::nullopt);
    std::vector<ContactRecorder*> logs;
    std::vector<engine::Object*> made{floor};
    for (int i = 0; i < crowd; ++i) {
      engine::Object* o = Box("Trigger" + std::to_string(i), {static_cast<float>(i) - 50, 0.5f},
                              {0.5f, 0.5f}, BodyType::Kinematic, true);
      logs.push_back(o->AddComponent<ContactRecorder>());
      made.push_back(o);
    }
    Step(3);
    for (ContactRecorder* log : logs) {
      EXPECT_EQ(log->Count("TriggerEnter"), 1);
      EXPECT_EQ(log->Count("TriggerStay"), 2);
    }
    for (engine::Object* o : made) world().Destroy(o);
    Step();
  }
}

struct NearCase {
  const char* name;
  Vec2 offset;     // of the second unit box's centre from the first's
  float rotation;  // of the second, degrees
  bool touch;
};

class TriggerNearTest : public PhysicsFixture, public ::testing::WithParamInterface<NearCase> {};

// Box2D's shapes carry a skin of b2_polygonRadius each, so two boxes a hair apart
// touch; a trigger is judged by that same rule, whether its shapes are upright
// rectangles or not, as Box2D's own overlap test judges them.
TEST_P(TriggerNearTest, TwoBoxesTouchAsBox2DJudgesThem) {
  const NearCase& tc = GetParam();
  Box("Sensor", {0, 5}, {1, 1}, BodyType::Kinematic, true);
  engine::Object* other = Box("Other", Vec2{0, 5} + tc.offset, {1, 1}, BodyType::Kinematic);
  other->localRotation = tc.rotation;
  auto* log = other->AddComponent<ContactRecorder>();
  Step(2);

  b2PolygonShape unit;
  unit.SetAsBox(0.5f, 0.5f);
  b2Transform at({0, 5}, b2Rot(0)),
      otherAt({tc.offset.x, 5 + tc.offset.y}, b2Rot(tc.rotation * b2_pi / 180));
  ASSERT_EQ(b2TestOverlap(&unit, 0, &unit, 0, at, otherAt), tc.touch) << "the case itself";
  EXPECT_EQ(log->Count("TriggerEnter") == 1, tc.touch);
  EXPECT_EQ(log->Count("TriggerStay"), tc.touch ? 1 : 0);
}

constexpr float kSkins = 2 * b2_polygonRadius;
INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerNearTest,
    ::testing::Values(
        NearCase{"Overlapping", {0.6f, 0.3f}, 0, true},
        NearCase{"SideGapWithinTheSkins", {1 + 0.75f * kSkins, 0}, 0, true},
        NearCase{"SideGapBeyondTheSkins", {1 + 1.25f * kSkins, 0}, 0, false},
        NearCase{"AboveWithinTheSkins", {0.2f, 1 + 0.75f * kSkins}, 0, true},
        NearCase{"CornerGapWithinTheSkins", {1 + 0.6f * kSkins, 1 + 0.6f * kSkins}, 0, true},
        NearCase{
            "CornerGapBeyondTheRoundedSkins", {1 + 0.8f * kSkins, 1 + 0.8f * kSkins}, 0, false},
        NearCase{"TurnedCornerReaches", {1.15f, 0}, 45, true},
        NearCase{"TurnedCornerShort", {1.25f, 0}, 45, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing_support
