/*
 * Pins down when component hooks fire and in what order, by driving a headless world frame by
 * frame and comparing the recorded hook lines with exact lists. A test typically builds objects
 * with recorders, empties the log to drop the setup noise, makes one change and then reads what
 * that change and the next frame added. Hooks caused by activation appear at once, while start,
 * update and final destroy hooks need a frame to run. The later tests use the world directly for
 * construction scopes, templates, transforms, component lookups and object searches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/HeadlessRunner.h"
#include "tests/platform/engine/HookRecorder.h"

using engine::Component;
using engine::Object;
using testing_support::HookRecorder;
using Log = std::vector<std::string>;

namespace {

class LifecycleTest : public ::testing::Test {
 protected:
  Log log;  // first, so that it outlives the world's final destroy hooks
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();

  // With an active parent or none, the recorder wakes inside AddComponent, so Awake and OnEnable
  // are in the log when this returns. Under an inactive parent nothing is logged yet.
  Object* Make(const std::string& name, Object* parent = nullptr) {
    Object* o = world.CreateObject(name, parent);
    o->AddComponent<HookRecorder>(&log);
    return o;
  }
  // The log so far, without physics steps unless asked for.
  Log Take(bool withSteps = false) {
    // The exchange leaves the log empty, so two calls in a row never report the same line twice.
    // Physics steps are dropped by default because whether one falls into a short frame depends on
    // accumulated time, which most tests here don't care about.
    Log out;
    for (auto& line : std::exchange(log, {}))
      if (withSteps || line.find(".FixedUpdate") == std::string::npos) out.push_back(line);
    return out;
  }
  // One frame of 0.01 s, half of the 0.02 s that gives one physics step in the test below.
  void Frame() { runner.Step(1, 0.01); }
};

TEST_F(LifecycleTest, NewActiveObjectWakesAtOnceAndStartsBeforeItsFirstUpdate) {
  Make("A");
  EXPECT_EQ(Take(), (Log{"A.Awake", "A.OnEnable"}));
  Frame();
  EXPECT_EQ(Take(), (Log{"A.Start", "A.Update", "A.LateUpdate"}));
  Frame();
  EXPECT_EQ(Take(), (Log{"A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, StartComesBeforeTheFirstFixedUpdate) {
  Make("A");
  Take();
  // From a fresh world, 0.02 s yields exactly one physics step. It comes before Update in the
  // frame, so Start has to move ahead of it too.
  runner.Step(1, 0.02);
  EXPECT_EQ(Take(true), (Log{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
  Object* a = world.CreateObject("A");
  // Deactivated before the recorder is attached; the other way round, AddComponent would log Awake
  // and OnEnable at once.
  a->SetActive(false);
  a->AddComponent<HookRecorder>(&log);
  Frame();
  EXPECT_TRUE(Take().empty());
  a->SetActive(true);
  EXPECT_EQ(Take(), (Log{"A.Awake", "A.OnEnable"}));
  // Awake belongs to the first activation alone: hiding and showing again gives just the disable
  // and enable pair.
  a->SetActive(false);
  a->SetActive(true);
  EXPECT_EQ(Take(), (Log{"A.OnDisable", "A.OnEnable"}));
}

TEST_F(LifecycleTest, ChildrenFollowTheirParentsActivation) {
  Object* parent = Make("P");
  Object* child = Make("C", parent);
  Frame();
  Take();
  // The hooks run parent first. The child is disabled through its parent while its own flag stays
  // true, which is why activeSelf and activeInHierarchy differ below.
  parent->SetActive(false);
  EXPECT_EQ(Take(), (Log{"P.OnDisable", "C.OnDisable"}));
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  Frame();
  EXPECT_TRUE(Take().empty()) << "no frame hooks while the parent is inactive";
  // The child is already disabled through its parent, so clearing its own flag logs nothing. It
  // does count later: when the parent returns, the child stays off until its own flag is set
  // again.
  child->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Log{"P.OnEnable"}));
  child->SetActive(true);
  EXPECT_EQ(Take(), (Log{"C.OnEnable"}));
}

TEST_F(LifecycleTest, ChildAddedUnderInactiveParentWakesWithIt) {
  // The parent carries no recorder, so the log shows the child's hooks alone.
  Object* parent = world.CreateObject("P");
  parent->SetActive(false);
  Make("C", parent);
  EXPECT_TRUE(Take().empty());
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Log{"C.Awake", "C.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredButReferencesEmptyAtOnce) {
  Object* a = Make("A");
  Object* child = Make("B", a);
  // Both references are taken before the destroy, one to the object itself and one to a component
  // on its child, to show that the whole subtree is marked at once and not just the object named.
  engine::Ref<Object> ref = a->ref();
  engine::Ref<HookRecorder> childRecorder =
      child->GetComponent<HookRecorder>()->ref<HookRecorder>();
  Frame();
  Take();
  world.Destroy(a);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRecorder) << "children go with their parent";
  EXPECT_TRUE(Take().empty()) << "hooks wait for the end of the frame";
  // Neither object gets an Update in this frame, although both still exist when it begins. At its
  // end each object gets its disable and destroy hooks together, the parent before the child.
  Frame();
  EXPECT_EQ(Take(), (Log{"A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"}));
  Frame();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(world.Find("A"), nullptr);
}

TEST_F(LifecycleTest, NeverAwokenComponentGetsNoDestroyHook) {
  Object* a = world.CreateObject("A");
  a->SetActive(false);
  a->AddComponent<HookRecorder>(&log);
  // Takes effect without waiting for a frame, so the log can be checked straight away. OnDestroy
  // is paired with Awake, and this component never woke.
  world.DestroyImmediate(a);
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameHooks) {
  Object* a = Make("A");
  Frame();
  Take();
  auto* r = a->GetComponent<HookRecorder>();
  // Disabling the component has the same effect on hooks as deactivating its object. Start already
  // ran in the first frame, so enabling it again brings OnEnable and the updates but no second
  // Start.
  r->SetEnabled(false);
  Frame();
  EXPECT_EQ(Take(), (Log{"A.OnDisable"}));
  r->SetEnabled(true);
  Frame();
  EXPECT_EQ(Take(), (Log{"A.OnEnable", "A.Update", "A.LateUpdate"}));
}

// Hidden components leave the frame passes and come back; they must come back in
// their creation order, whatever the order they were shown in.
TEST_F(LifecycleTest, ShownAgainTheyKeepTheirCreationOrder) {
  Object* a = Make("A");
  Object* b = Make("B");
  Object* c = Make("C");
  Object* d = Make("D");
  Frame();
  Take();
  // Two ways of leaving the passes are mixed here, a deactivated object and a disabled component,
  // and both must return to their old places.
  b->SetActive(false);
  d->GetComponent<HookRecorder>()->SetEnabled(false);
  Frame();
  EXPECT_EQ(Take(), (Log{"B.OnDisable", "D.OnDisable", "A.Update", "C.Update", "A.LateUpdate",
                         "C.LateUpdate"}));
  // Shown in the reverse of creation order. OnEnable follows the order of these calls, D then B,
  // but the passes run A, B, C, D again.
  d->GetComponent<HookRecorder>()->SetEnabled(true);
  b->SetActive(true);
  Frame();
  EXPECT_EQ(Take(), (Log{"D.OnEnable", "B.OnEnable", "A.Update", "B.Update", "C.Update", "D.Update",
                         "A.LateUpdate", "B.LateUpdate", "C.LateUpdate", "D.LateUpdate"}));
  // C is hidden, shown and destroyed before any frame runs, so it is still waiting to rejoin the
  // passes when it dies. It gets no update, and its second OnDisable comes with OnDestroy after
  // the LateUpdate pass. A goes through the same toggle without being destroyed and runs as usual.
  c->SetActive(false);
  c->SetActive(true);
  world.Destroy(c);
  a->SetActive(false);
  a->SetActive(true);
  Frame();
  EXPECT_EQ(Take(), (Log{"C.OnDisable", "C.OnEnable", "A.OnDisable", "A.OnEnable", "A.Update",
                         "B.Update", "D.Update", "A.LateUpdate", "B.LateUpdate", "D.LateUpdate",
                         "C.OnDisable", "C.OnDestroy"}))
      << "one destroyed while waiting to come back is simply gone";
}

// Shows the given objects from its Update.
class Shower : public Component {
 public:
  std::vector<Object*> targets;
  void Update() override {
    for (Object* o : targets) o->SetActive(true);
    // Emptied after one use, so later frames don't activate the same objects again.
    targets.clear();
  }
};

// Creation order fixes the pass order as Early, Shower, Late. The shower has no recorder and so
// leaves no lines of its own.
TEST_F(LifecycleTest, ShownDuringAPassRunsInItOnlyIfItComesLater) {
  Object* early = Make("Early");
  auto* shower = world.CreateObject("Shower")->AddComponent<Shower>();
  Object* late = Make("Late");
  Frame();
  early->SetActive(false);
  late->SetActive(false);
  // A whole frame passes with both objects hidden, so that they have really left the passes before
  // the shower brings them back.
  Frame();
  Take();
  // Late is listed first to show that the activation order decides only the OnEnable lines. When
  // the shower runs, the Update pass is already beyond Early's place, so Early misses this Update,
  // while Late is still ahead and gets it. LateUpdate is a separate pass that starts afterwards,
  // so both take part in it.
  shower->targets = {late, early};
  Frame();
  EXPECT_EQ(Take(), (Log{"Late.OnEnable", "Early.OnEnable", "Late.Update", "Early.LateUpdate",
                         "Late.LateUpdate"}));
  Frame();
  EXPECT_EQ(Take(), (Log{"Early.Update", "Late.Update", "Early.LateUpdate", "Late.LateUpdate"}));
}

// Creates one object on its first Update.
class Spawner : public Component {
 public:
  // The callback runs inside the Update pass, so whatever it captures must live until that frame
  // has run.
  explicit Spawner(std::function<void()> spawn) : spawn_(std::move(spawn)) {}
  void Update() override {
    if (!done_) spawn_();
    done_ = true;
  }

 private:
  std::function<void()> spawn_;
  bool done_ = false;
};

// Unlike an object that is shown again, a new one joins no pass of the current frame, not even
// LateUpdate. It does wake at once, inside the spawner's Update.
TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
  world.CreateObject("S")->AddComponent<Spawner>([&] { Make("New"); });
  Frame();
  EXPECT_EQ(Take(), (Log{"New.Awake", "New.OnEnable"}));
  Frame();
  EXPECT_EQ(Take(), (Log{"New.Start", "New.Update", "New.LateUpdate"}));
}

// Reads a field in Awake, to show construction scopes set fields first.
class Configured : public Component {
 public:
  int value = 0;
  // Starts at -1 so that three cases can be told apart: Awake has not run (-1), it ran before the
  // field was set (0), or it ran after (7).
  int seenInAwake = -1;
  void Awake() override { seenInAwake = value; }
};

TEST_F(LifecycleTest, ConstructionScopeWakesAfterFieldsAreSet) {
  Configured* c;
  {
    // While the scope is open, waking is held back. Its destructor lets Awake run, so the value
    // has to be read after the closing brace.
    engine::ConstructionScope scope(world);
    c = world.CreateObject("A")->AddComponent<Configured>();
    c->value = 7;
    EXPECT_EQ(c->seenInAwake, -1);
  }
  EXPECT_EQ(c->seenInAwake, 7);
}

TEST_F(LifecycleTest, TemplatesMakeNamedClones) {
  // The factory captures the fixture's log by reference and may be called at any later time, which
  // works because the log outlives the world.
  world.RegisterTemplate("Item/Item", [&](engine::World& w) {
    Object* o = w.CreateObject("Item");
    o->AddComponent<HookRecorder>(&log);
    return o;
  });
  // The factory names its object "Item", yet the Awake line already says "Item(Clone)", so the new
  // name is in place before the clone wakes. An unknown template gives null instead of an empty
  // object.
  Object* made = world.Instantiate("Item/Item", engine::Vec3{2, 3});
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name, "Item(Clone)");
  EXPECT_EQ(made->position(), (engine::Vec3{2, 3}));
  EXPECT_EQ(Take(), (Log{"Item(Clone).Awake", "Item(Clone).OnEnable"}));
  EXPECT_EQ(world.Instantiate("No/Such"), nullptr);
}

TEST(TransformTest, WorldPositionFollowsParentsAndFacing) {
  engine::World world;
  Object* parent = world.CreateObject("P");
  parent->localPosition = {10, 0};
  parent->localScale = {-1, 1, 1};  // facing left
  Object* child = world.CreateObject("C", parent);
  child->localPosition = {2, 1};
  // The child's offset is scaled by its parent before it is added: 10 + 2 * -1 = 8 and 0 + 1 * 1 =
  // 1.
  EXPECT_EQ(child->position(), (engine::Vec3{8, 1}));
  // The inverse of the sum above: x becomes (0 - 10) / -1 = 10, and y stays 0.
  child->SetPosition({0, 0});
  EXPECT_EQ(child->localPosition, (engine::Vec3{10, 0}));
  // Detaching keeps the place and facing in the world, so the parent's -1 has to move into the
  // child's own scale.
  child->SetParent(nullptr);
  EXPECT_EQ(child->position(), (engine::Vec3{0, 0}));
  EXPECT_EQ(child->localScale.x, -1) << "world scale kept on reparenting";
}

// GetComponent remembers its answers; every change of the object's components
// must still show, found or not, at once or at the end of the frame.
TEST(FindTest, ComponentLookupsFollowEveryChange) {
  // Declared before the world so that it is destroyed after it; the recorders may still log while
  // the world goes down.
  std::vector<std::string> log;
  engine::World world;
  Object* o = world.CreateObject("O");
  EXPECT_EQ(o->GetComponent<HookRecorder>(), nullptr);
  auto* first = o->AddComponent<HookRecorder>(&log);
  // The lookup before this one found nothing. If that miss were remembered past AddComponent, this
  // would still be null.
  EXPECT_EQ(o->GetComponent<HookRecorder>(), first) << "attached after a miss";
  EXPECT_EQ(o->GetComponent<engine::Component>(), first) << "asked for as its base";
  auto* second = o->AddComponent<HookRecorder>(&log);
  EXPECT_EQ(o->GetComponent<HookRecorder>(), first);
  // The component is freed later, but lookups must stop returning it from this call on. The tick
  // below then frees it, and the answer must not change again.
  world.Destroy(first);
  EXPECT_EQ(o->GetComponent<HookRecorder>(), second) << "the found one destroyed";
  world.Tick(0.01);
  EXPECT_EQ(o->GetComponent<HookRecorder>(), second) << "after the first is freed";
  world.Destroy(o);
  EXPECT_EQ(o->GetComponent<HookRecorder>(), nullptr) << "its object destroyed";
}

TEST(FindTest, FindsActiveObjectsByNameTagAndType) {
  std::vector<std::string> log;
  engine::World world;
  Object* a = world.CreateObject("A");
  a->tag = "Item";
  Object* b = world.CreateObject("B", a);
  b->AddComponent<HookRecorder>(&log);
  EXPECT_EQ(world.Find("B"), b);
  EXPECT_EQ(world.FindWithTag("Item"), a);
  EXPECT_EQ(world.FindObjectOfType<HookRecorder>(), b->GetComponent<HookRecorder>());
  // Hides B through its parent; B's own flag stays set. World searches skip it all the same unless
  // they are told to include inactive objects, whereas FindChild goes by the hierarchy alone.
  a->SetActive(false);
  EXPECT_EQ(world.Find("B"), nullptr);
  EXPECT_EQ(world.FindObjectOfType<HookRecorder>(), nullptr);
  EXPECT_NE(world.FindObjectOfType<HookRecorder>(true), nullptr);
  EXPECT_EQ(a->FindChild("B"), b) << "child search sees inactive children";
}

// A visit may pass over an object's subtree or end the walk; either way nothing
// below or after it is seen.
TEST(FindTest, AVisitPassesOverASubtreeOrStopsTheWalk) {
  engine::World world;
  Object* a = world.CreateObject("A");
  // The inner call runs first, giving the chain A, A0, A1 beside the roots B and C.
  world.CreateObject("A1", world.CreateObject("A0", a));
  world.CreateObject("B");
  world.CreateObject("C");
  auto walk = [&](const std::string& over, const std::string& stop) {
    std::vector<std::string> seen;
    world.VisitObjects([&](Object& o) {
      // Recorded before the decision is made, so the object that is passed over or stopped at is
      // itself in the list. Passing over A0 loses only A1, while stopping at B loses C.
      seen.push_back(o.name);
      using Visit = engine::World::Visit;
      return o.name == stop ? Visit::kStop : o.name == over ? Visit::kOver : Visit::kInto;
    });
    return seen;
  };
  EXPECT_EQ(walk("", ""), (std::vector<std::string>{"A", "A0", "A1", "B", "C"}));
  EXPECT_EQ(walk("A0", ""), (std::vector<std::string>{"A", "A0", "B", "C"}));
  EXPECT_EQ(walk("", "B"), (std::vector<std::string>{"A", "A0", "A1", "B"}));
}

}  // namespace
