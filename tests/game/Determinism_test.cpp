// The same seed and the same inputs give the same game: in one process and in two.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/SystemManager.h"
#include "core/screens/Slots.h"
#include "core/time/TimeCheck.h"
#include "core/time/TimeServer.h"
#include "field/maps/MapRules.h"
#include "online/Online_Auth.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "scenes/GameScenes.h"
#include "tests/support/ChainRig.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/StateHash.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::ChainRig;

constexpr int kFrames = 600;
constexpr uint64_t kSeed = 20250314;
// 2025-03-14 03:00:00 UTC, the time server's and the device's alike.
constexpr int64_t kClock = 1741921200;
constexpr const char* kDaytime = "60741 25-03-14 03:00:00 00 0 0 0.0 UTC(NIST) *\r\n";
// Set in a child run: the file its state text goes to.
constexpr const char* kChildVariable = "QUOMB_STATE_HASH_CHILD";

// The keys of the walk, by frame after the map has come: right, back left, then up.
struct KeyStep {
  int frame;
  input::Key key;
  bool down;
};
constexpr std::array kWalk{
    KeyStep{20, input::Key::Right, true}, KeyStep{140, input::Key::Right, false},
    KeyStep{150, input::Key::Left, true}, KeyStep{200, input::Key::Left, false},
    KeyStep{210, input::Key::Up, true},   KeyStep{220, input::Key::Up, false}};

struct Outcome {
  std::string failure{};  // empty when the run went through
  std::string text{}, hash{};
  std::string scene{};
  bool walked = false;  // the map came early enough for the whole walk
};

// Both clocks read the same fixed instant and the service polls once, so that no
// run reads the wall clock.
void PinClocks(core::SystemManager& system) {
  auto* time = system.object().FindChild("TimeServer")->GetComponent<core::TimeServer>();
  core::TimePollerSettings settings;
  settings.pollPeriod = std::chrono::hours(1);
  settings.deviceClock = [] { return kClock; };
  settings.earliest = kClock;  // the pinned day stands for the build's
  settings.monotonicClock = [] { return std::chrono::steady_clock::time_point(); };
  time->SetSettings(settings);
  system.object().FindChild("TimeCheck")->GetComponent<core::TimeCheck>()->deviceClock = [] {
    return engine::FromUnixSeconds(kClock);
  };
}

// The chain answered as a player would, the first slot played once "Slots" shows,
// and the walk keyed from the map's first frame.
class Script {
 public:
  explicit Script(ChainRig& rig) : rig_(rig) {}

  void Before(int frame) {
    const std::string scene = rig_.world().ActiveSceneName();
    if (scene == scenes::kSlotsScene && !played_) {
      if (slotsSeen_++ == 1) {
        rig_.world().FindObjectOfType<core::Slots>()->Play(0);
        played_ = true;
      }
    } else if (!played_) {
      rig_.AnswerChain();
    }
    if (mapFrame_ < 0 && scene == field::MapRules::SceneName(field::MapRules::kStartMap))
      mapFrame_ = frame;
    if (mapFrame_ < 0) return;
    for (const KeyStep& k : kWalk)
      if (frame - mapFrame_ == k.frame) Input().Inject(input::KeyEvent{k.key, k.down, false});
  }
  bool walked() const { return mapFrame_ >= 0 && mapFrame_ + kWalk.back().frame < kFrames; }

 private:
  input::Input& Input() { return *rig_.events->GetComponent<input::Input>(); }

  ChainRig& rig_;
  int slotsSeen_ = 0;
  bool played_ = false;
  int mapFrame_ = -1;
};

Outcome RunOnce() {
  testing_support::TempDir dir;
  // A fixed games-platform profile: the local profile would make a random one.
  std::ofstream(dir / "profile.json") << R"({"id":"local-determinism","name":"Player0001"})";
  testing_support::LoopbackServer time{testing_support::LoopbackServer::Mode::Reply, kDaytime};
  if (!time.ok()) return {"no loopback time server"};
  ChainRig rig(dir.path(), {time.endpoint(), true});
  for (int i = 0; i < static_cast<int>(engine::RandomConcern::Count); ++i)
    rig.world().random().Set(static_cast<engine::RandomConcern>(i),
                             std::make_unique<engine::SeededRandom>(kSeed + i));
  if (!rig.Boot()) return {"no boot scene"};
  PinClocks(*rig.system);
  Script script(rig);
  for (int frame = 0; frame < kFrames; ++frame) {
    script.Before(frame);
    if (!rig.Frame()) return {"a thread did not answer before frame " + std::to_string(frame)};
  }
  Outcome out;
  // The account id is the backend's own invention and the folder the test's; the game
  // only carries them.
  const testing_support::StandIns standIns{{rig.auth().uid, "<account>"},
                                           {dir.path().string(), "<folder>"}};
  out.text = testing_support::StateText(rig.world(), standIns);
  out.hash = testing_support::StateHash(rig.world(), standIns);
  out.scene = rig.world().ActiveSceneName();
  out.walked = script.walked();
  return out;
}

// The first line where two state texts part, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream as(a), bs(b);
  std::string la, lb;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(as, la));
    const bool moreB = static_cast<bool>(std::getline(bs, lb));
    if (!moreA && !moreB) return "none";
    if (!moreA || !moreB || la != lb)
      return "line " + std::to_string(line) + ":\n  " + (moreA ? la : "(end)") + "\n  " +
             (moreB ? lb : "(end)");
  }
}

// The same run in a child process: this test program again, with only the child's
// test registered.
Outcome RunInChild(const testing_support::TempDir& dir) {
  const auto textFile = dir / "child-state.txt";
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command = std::string(kChildVariable) + "='" + textFile.string() + "' '" +
                              self + "' --gtest_filter=DeterminismChild.OneRun";
  FILE* child = popen(command.c_str(), "r");
  if (!child) return {"the child cannot be started"};
  Outcome out;
  char line[512];
  while (std::fgets(line, sizeof line, child))
    if (std::sscanf(line, "state-hash %16s", line) == 1) out.hash = line;
  if (pclose(child) != 0) out.failure = "the child run failed";
  std::ifstream in(textFile);
  out.text.assign(std::istreambuf_iterator<char>(in), {});
  return out;
}

TEST(Determinism, TwoRunsInOneProcessCometoTheSameState) {
  Outcome first = RunOnce();
  ASSERT_EQ(first.failure, "");
  EXPECT_EQ(first.scene, "Map00113") << "the chain and the slot screen led to the map";
  EXPECT_TRUE(first.walked) << "the map came early enough for the whole walk";
  Outcome second = RunOnce();
  ASSERT_EQ(second.failure, "");
  EXPECT_EQ(first.hash, second.hash) << FirstDifference(first.text, second.text);
}

TEST(Determinism, ARunInAnotherProcessComesToTheSameState) {
  Outcome here = RunOnce();
  ASSERT_EQ(here.failure, "");
  testing_support::TempDir dir;
  Outcome there = RunInChild(dir);
  ASSERT_EQ(there.failure, "");
  ASSERT_FALSE(there.hash.empty()) << "the child printed no hash";
  EXPECT_EQ(here.hash, there.hash) << FirstDifference(here.text, there.text);
}

// Registered only in a child run, so that the test list of a normal run lacks it.
class ChildRun : public testing::Test {
 public:
  void TestBody() override {
    Outcome out = RunOnce();
    ASSERT_EQ(out.failure, "");
    std::ofstream(std::getenv(kChildVariable)) << out.text;
    std::printf("state-hash %s\n", out.hash.c_str());
  }
};

const bool kChildRegistered = [] {
  if (!std::getenv(kChildVariable)) return false;
  testing::RegisterTest("DeterminismChild", "OneRun", nullptr, nullptr, __FILE__, __LINE__,
                        []() -> testing::Test* { return new ChildRun; });
  return true;
}();

}  // namespace
