#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/HeadlessRunner.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Backend.h"
#include "platform/services/Device.h"
#include "platform/services/SignInScreen.h"
#include "platform/storage/Preferences.h"

namespace core {
class Database;
class SystemManager;
}  // namespace core
namespace online {
class Online_Auth;
}

namespace testing_support {

class LockstepBackend;

struct ChainRigOptions {
  std::string timeServer;  // "host:port" of a daytime server
  // Results of the embedded backend at the frame after their call, and the first
  // time poll over before the frame after the time service starts: see Frame.
  bool lockstep = false;
  // The operating-system user's folder, where the games-platform profile lives (empty:
  // the data folder itself), and the backend file (empty: one in the data folder).
  // Two data folders with one of each are two devices of one player.
  std::filesystem::path configFolder = {};
  std::filesystem::path backendFile = {};
  // The network backend's address; empty: the embedded backend.
  std::string backendAddress = "";
};

// One run of the whole game headless over one data folder: the kept services, every
// scene, and the boot scene with its online steps against the embedded backend (or
// the network backend) and a daytime server, as the app assembles them.
struct ChainRig {
  ChainRig(const std::filesystem::path& folder, const ChainRigOptions& options);
  ~ChainRig();

  // StepWhileThreadsWork on this run.
  bool StepUntil(const std::function<bool()>& condition);
  // One frame in lock-step with the threads (lockstep only): every backend call made
  // so far has delivered and the first time poll has ended before the frame runs.
  // False when a thread did not answer within seconds.
  bool Frame();

  engine::Object* Panel(const char* canvas, const char* name);
  static void Click(engine::Object* panel, const char* button);
  // Loads the boot scene; the start-up manager is `system` from then on.
  bool Boot();
  // One look at the chain's questions, answering what is shown: consent and the
  // profile's sign-in. True once "Slots" is the active scene.
  bool AnswerQuestions();
  // The same, pressing the start button too when it is shown.
  bool AnswerChain();
  // Start button, consent when asked, the profile's sign-in when asked, then on to
  // "Slots"; false with the status line when the chain stops on the way.
  bool BootToSlots();

  core::Database& db();
  online::Online_Auth& auth();
  engine::World& world() { return runner.world(); }

  engine::HeadlessRunner runner;
  std::unique_ptr<physics::PhysicsWorld> physics = physics::PhysicsWorld::Attach(runner.world());
  engine::Object* events = nullptr;
  std::shared_ptr<storage::Preferences> prefs;
  std::shared_ptr<services::SignInScreen> screen = std::make_shared<services::SignInScreen>();
  std::shared_ptr<services::Device> device;
  std::shared_ptr<services::Backend> backend;
  std::shared_ptr<LockstepBackend> lockstep;  // set with the lockstep option
  engine::Object* root = nullptr;
  core::SystemManager* system = nullptr;
};

}  // namespace testing_support
