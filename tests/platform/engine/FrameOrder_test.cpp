/*
 * Tests the order of work within one frame by letting hooks, component methods, a routine and
 * posted work write to a shared log, and tests that debug messages appear only in a development
 * build.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/DebugLog.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Singleton.h"

namespace {

using Log = std::vector<std::string>;

class Probe : public engine::Component {
 public:
  // The log is not owned and must outlive the probe.
  explicit Probe(Log* log) : log_(log) {}
  void Start() override { StartRoutine(Loop()); }
  void FixedUpdate() override { log_->push_back("FixedUpdate"); }
  void Update() override { log_->push_back("Update"); }
  void LateUpdate() override { log_->push_back("LateUpdate"); }

 private:
  engine::Routine Loop() {
    while (true) {
      // The wait comes first in the loop, giving one entry a frame; without it the loop would
      // never hand back control.
      co_await engine::NextFrame();
      log_->push_back("routine");
    }
  }
  Log* log_;
};

TEST(FrameOrderTest, PhasesRunInTheDocumentedOrder) {
  Log log;
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
  // The list isn't in frame order, draw coming first, so the log shows the order of phases and not
  // of registration.
  for (auto [phase, name] : {std::pair{engine::Phase::Draw, "draw"},
                             {engine::Phase::Input, "input"},
                             {engine::Phase::PhysicsStep, "world step"},
                             {engine::Phase::ContactEvents, "contacts"},
                             {engine::Phase::Tweens, "tweens"},
                             {engine::Phase::EndOfFrame, "end of frame"}}) {
    world.AddHook(phase, [&log, name = std::string(name)] { log.push_back(name); });
  }
  world.CreateObject("Probe")->AddComponent<Probe>(&log);
  // The first frame runs Start and gets the routine going; its entries are thrown away so that a
  // settled frame is compared. 0.02 s makes just one FixedUpdate.
  runner.Step(1, 0.02);
  log.clear();
  world.dispatcher()->Post([&] { log.push_back("dispatched"); });
  runner.Step(1, 0.02);
  EXPECT_EQ(log, (Log{"dispatched", "input", "FixedUpdate", "world step", "contacts", "Update",
                      "routine", "tweens", "LateUpdate", "end of frame", "draw"}));
}

class Missing : public engine::Singleton<Missing> {};

TEST(DebugLogTest, SpeaksOnlyInADevelopmentBuild) {
  Log lines;
  engine::DebugLog::SetSink(
      [&](engine::DebugLog::Level, std::string_view text) { lines.emplace_back(text); });
  engine::World world;
  EXPECT_EQ(Missing::Instance(), nullptr);
  engine::DebugLog::LogFormat("{0} of {1}", 3, "x");
  // The sink refers to the local lines, so it is removed before they go out of scope.
  engine::DebugLog::SetSink({});
  // The flag is fixed at compile time, so a build checks just one of the two branches.
  if constexpr (engine::kDevelopmentBuild) {
    EXPECT_EQ(lines, (Log{"Nothing", "3 of x"}));
  } else {
    EXPECT_TRUE(lines.empty());
  }
}

}  // namespace
