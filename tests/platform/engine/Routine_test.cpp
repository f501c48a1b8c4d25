/*
 * Exercises coroutines that a component starts and the world resumes frame by frame. A routine
 * runs inside StartRoutine up to its first wait, then continues from later frames once its time
 * has come or its condition holds. The tests count frames against waiting times, at a default
 * frame of 1/60 s, and read a shared log to see how far a routine got. Stopping is checked through
 * the handle, through the owning object's state and from inside the routine itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/HeadlessRunner.h"

using engine::Routine;

namespace {

class Host : public engine::Component {};

class RoutineTest : public ::testing::Test {
 protected:
  // The members below depend on each other in this order: the world comes from the runner, the
  // object from the world and the host from the object.
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  engine::Object* object = world.CreateObject("Host");
  Host* host = object->AddComponent<Host>();
  std::vector<std::string> log;

  // The name is taken by value because a coroutine keeps its own copy of such parameters. A
  // reference to a temporary string would dangle after the first wait.
  Routine Ticks(std::string name, double seconds, bool realTime, int count) {
    for (int i = 0; i < count; ++i) {
      if (realTime)
        co_await engine::WaitRealtime(seconds);
      else
        co_await engine::Wait(seconds);
      log.push_back(name);
    }
  }
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
  // The captures live in the lambda object and not in the coroutine, so the lambda needs a name
  // that outlives the routine. Calling a temporary one would leave the code after the wait reading
  // a dead capture.
  auto body = [this]() -> Routine {
    log.push_back("before");
    co_await engine::NextFrame();
    log.push_back("after");
  };
  host->StartRoutine(body());
  EXPECT_EQ(log, (std::vector<std::string>{"before"}));
  runner.Step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
}

TEST_F(RoutineTest, GameTimeWaitsFreezeAtTimeScaleZeroRealTimeWaitsDoNot) {
  host->StartRoutine(Ticks("game", 0.5, false, 1));
  host->StartRoutine(Ticks("real", 0.5, true, 1));
  world.time().timeScale = 0;
  // 60 frames are one second of real time, enough for the 0.5 s real wait, while game time stands
  // still.
  runner.Step(60);
  EXPECT_EQ(log, (std::vector<std::string>{"real"}));
  world.time().timeScale = 1;
  // 29 frames are 0.483 s, just short of the wait; two more make 0.517 s. If the frozen second had
  // counted, "game" would have been logged here already.
  runner.Step(29);
  EXPECT_EQ(log.size(), 1u) << "game time only starts running again now";
  runner.Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, WaitsElapseInWakeOrder) {
  // The longer wait is started first, so the result shows that the due time decides and not the
  // starting order.
  host->StartRoutine(Ticks("slow", 0.3, false, 1));
  host->StartRoutine(Ticks("fast", 0.1, false, 1));
  runner.Step(30);
  EXPECT_EQ(log, (std::vector<std::string>{"fast", "slow"}));
}

TEST_F(RoutineTest, ZeroWaitStartedDuringAFrameResumesNextFrame) {
  host->StartRoutine(Ticks("zero", 0, false, 1));
  // Even a wait of zero suspends the routine; it does not run on inside StartRoutine.
  EXPECT_TRUE(log.empty());
  runner.Step(1);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(RoutineTest, StopByHandleAndRestart) {
  engine::RoutineHandle h = host->StartRoutine(Ticks("a", 0.1, false, 100));
  runner.Step(7);  // 0.117 s
  EXPECT_EQ(log.size(), 1u);
  EXPECT_TRUE(host->IsRunning(h));
  host->StopRoutine(h);
  EXPECT_FALSE(host->IsRunning(h));
  // One more second would bring about ten more ticks if the routine were still alive.
  runner.Step(60);
  EXPECT_EQ(log.size(), 1u);
  host->RestartRoutine(h, Ticks("b", 0.1, false, 1));
  runner.Step(7);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(host->IsRunning(h)) << "it ran to its end";
}

TEST_F(RoutineTest, StoppedWhenTheObjectIsDisabledOrDestroyed) {
  struct Case {
    const char* name;
    std::function<void(engine::World&, engine::Object*)> end;
  };
  const Case cases[] = {
      {"deactivated", [](engine::World&, engine::Object* o) { o->SetActive(false); }},
      {"parent deactivated",
       [](engine::World&, engine::Object* o) { o->parent()->SetActive(false); }},
      {"destroyed", [](engine::World& w, engine::Object* o) { w.Destroy(o); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    engine::Object* parent = world.CreateObject("Parent");
    engine::Object* o = world.CreateObject("Child", parent);
    Host* h = o->AddComponent<Host>();
    engine::RoutineHandle handle = h->StartRoutine(Ticks("tick", 0.1, false, 100));
    engine::Ref<engine::Object> ref = o->ref();
    c.end(world, o);
    EXPECT_FALSE(world.routines().IsRunning(handle));
    runner.Step(30);
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    // The reference is used instead of the plain pointer because in the last case the object has
    // been freed by now.
    if (engine::Object* still = ref.Get()) still->SetActive(true);
    runner.Step(30);
    EXPECT_TRUE(log.empty()) << "reactivation does not resume it";
  }
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
  object->SetActive(false);
  // The refused start gives a handle that tests as false.
  EXPECT_FALSE(host->StartRoutine(Ticks("x", 0, false, 1)));
}

TEST_F(RoutineTest, StoppingItselfEndsAtItsNextWait) {
  engine::RoutineHandle self;
  auto body = [&]() -> Routine {
    // This first wait lets StartRoutine return and fill in the handle. Without it, the stop below
    // would run while the handle is still empty.
    co_await engine::NextFrame();
    host->StopRoutine(self);
    log.push_back("runs on to the wait");
    co_await engine::NextFrame();
    log.push_back("never");
  };
  self = host->StartRoutine(body());
  // Three frames are enough to reach the last line if the stop had no effect: one for each wait
  // and one to spare.
  runner.Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"runs on to the wait"}));
  EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, NestedRoutinesAndUntil) {
  bool open = false;
  auto inner = [&]() -> Routine {
    co_await engine::Wait(0.1);
    log.push_back("inner");
  };
  auto outer = [&]() -> Routine {
    co_await inner();
    log.push_back("outer");
    co_await engine::Until([&] { return open; });
    log.push_back("opened");
  };
  engine::RoutineHandle h = host->StartRoutine(outer());
  // 10 frames are 0.167 s, past the inner wait of 0.1 s. The outer routine goes on when the inner
  // one ends and then halts at the closed condition, where the next ten frames change nothing.
  runner.Step(10);
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer"}));
  runner.Step(10);
  EXPECT_EQ(log.size(), 2u);
  open = true;
  runner.Step(1);
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer", "opened"}));
  EXPECT_FALSE(host->IsRunning(h));
}

TEST_F(RoutineTest, StoppingOuterRoutineDestroysTheNestedOne) {
  auto inner = [&]() -> Routine {
    co_await engine::Wait(0.1);
    log.push_back("inner");
  };
  auto outer = [&]() -> Routine { co_await inner(); };
  // Starting the outer routine also runs the inner one up to its wait, so there is a suspended
  // nested routine to clean up when the outer one stops.
  engine::RoutineHandle h = host->StartRoutine(outer());
  host->StopRoutine(h);
  runner.Step(30);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(world.routines().RunningCount(), 0u);
}

}  // namespace
