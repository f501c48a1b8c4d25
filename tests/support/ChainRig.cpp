/*
 * Assembles the game's services and scenes around a headless runner and plays the start-up chain
 * by pressing its buttons. The constructor opens the preferences, installs the game root, chooses
 * a backend and registers the scenes; Boot then loads the first scene and sets `system`, which
 * auth and AnswerChain dereference. A run advances in two ways: StepUntil steps until a condition
 * holds while other threads work, and Frame first waits for those threads and then runs exactly
 * one frame.
 */
#include "tests/support/ChainRig.h"

#include <chrono>
#include <thread>

#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/save/SaveCipher.h"
#include "core/time/TimeServer.h"
#include "online/Online_Auth.h"
#include "platform/audio/NullAudio.h"
#include "platform/services/DesktopGamesPlatform.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/NetworkBackend.h"
#include "platform/services/NullDeviceSystem.h"
#include "platform/storage/SqlitePreferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "scenes/BootScene.h"
#include "scenes/GameScenes.h"
#include "scenes/GameSession.h"
#include "scenes/OnlineSteps.h"
#include "scenes/SceneNames.h"
#include "tests/support/FixedReachability.h"
#include "tests/support/LockstepBackend.h"
#include "tests/support/ThreadedSteps.h"

namespace testing_support {
namespace {

using engine::Object;

std::shared_ptr<services::Backend> MakeBackend(engine::World& world,
                                               const std::filesystem::path& folder,
                                               std::shared_ptr<LockstepBackend>& lockstep,
                                               const ChainRigOptions& options) {
  // An address takes precedence: backendFile and the lockstep option are then ignored, `lockstep`
  // stays null, and Frame does not wait for the backend.
  if (!options.backendAddress.empty())
    return std::make_shared<services::NetworkBackend>(
        world.dispatcher(),
        services::NetworkBackendOptions{options.backendAddress, "", folder / "session.json"});
  const bool inLockstep = options.lockstep;
  const services::EmbeddedBackendOptions files{
      options.backendFile.empty() ? folder / "backend.sqlite" : options.backendFile,
      folder / "session.json"};
  if (!inLockstep) return std::make_shared<services::EmbeddedBackend>(world.dispatcher(), files);
  // In lockstep the embedded backend answers into this private dispatcher and not into the
  // world's. LockstepBackend is given both, so it stands between an answer arriving and the game
  // seeing it.
  auto inbox = std::make_shared<engine::Dispatcher>();
  lockstep = std::make_shared<LockstepBackend>(
      std::make_shared<services::EmbeddedBackend>(inbox, files), inbox, world.dispatcher());
  return lockstep;
}

// The first poll of a started time service has ended.
bool TimeSettled(core::SystemManager* system, std::chrono::milliseconds limit) {
  Object* o = system ? system->object().FindChild("TimeServer") : nullptr;
  auto* time = o ? o->GetComponent<core::TimeServer>() : nullptr;
  // Having nothing to wait for counts as settled: before Boot, without a TimeServer, or while it
  // is not polling. Otherwise Frame would fail in scenes that have no time service.
  if (!time || !time->polling()) return true;
  const auto giveUp = std::chrono::steady_clock::now() + limit;
  // An empty timestamp means that the first poll has not ended. The loop sleeps without stepping
  // the world, so no frame slips by while it waits.
  while (time->timestamp().empty()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

}  // namespace

// Relies on the order of the members in the class: runner comes first because physics and events
// are created in its world.
ChainRig::ChainRig(const std::filesystem::path& folder, const ChainRigOptions& options)
    : events(ui::InstallEventSystem(runner.world())),
      device(std::make_shared<services::Device>(std::make_shared<services::NullDeviceSystem>())) {
  engine::World& w = world();
  prefs = storage::SqlitePreferences::Open(folder / "preferences.sqlite");
  scenes::GameSessionOptions session;
  session.audio = std::make_shared<audio::NullAudio>();
  session.preferences = prefs;
  // The same constants serve every rig, so a save written by one run can be read by the next over
  // the same folder.
  session.cipher = std::make_shared<const core::SaveCipher>(
      "a71bac61cb85a44b0b2ff4f7f57110fe",
      crypto::Bytes{0x53, 0xb0, 0x5e, 0x84, 0x1c, 0x50, 0x48, 0xf0});
  session.dataFolder = folder;
  session.loadSave = false;  // the cloud check reads it
  root = scenes::InstallGameRoot(w, session);
  scenes::RegisterGameScenes(w);
  scenes::OnlineStepsOptions online;
  backend = MakeBackend(w, folder, lockstep, options);
  online.services.backend = backend;
  // Without a configFolder, the profile and the game data share one folder. Rigs given the same
  // configFolder but different data folders act as two devices of one player.
  online.services.gamesPlatform = std::make_shared<services::DesktopGamesPlatform>(
      w.dispatcher(),
      scenes::OnlineServices::Profile(options.configFolder.empty() ? folder : options.configFolder,
                                      folder),
      screen);
  online.services.reachability = std::make_shared<FixedReachability>(true);
  online.services.timeServers = {options.timeServer};
  online.preferences = prefs;
  online.device = device;
  scenes::BootOptions boot;
  boot.attachSteps = scenes::OnlineStepsAttacher(online);
  // Only registers the scene. Boot loads it, so a test can still prepare preferences or backend
  // data between construction and Boot.
  scenes::RegisterBootScene(w, boot);
}

// Members are destroyed in reverse order of declaration, so the runner and its world go last,
// after the physics and backend attached to them.
ChainRig::~ChainRig() = default;

bool ChainRig::StepUntil(const std::function<bool()>& condition) {
  return StepWhileThreadsWork(runner, condition);
}

bool ChainRig::Frame() {
  constexpr std::chrono::seconds kLimit{10};
  // Both waits come before the step, so that what the threads produced is ready when the frame
  // runs. Each has its own limit, so a call can block for up to about 20 seconds, and on false no
  // frame has run.
  if (lockstep && !lockstep->Settle(kLimit)) return false;
  if (!TimeSettled(system, kLimit)) return false;
  runner.Step(1);
  return true;
}

// Null before Boot, or when the canvas or the panel is not found. Click makes no such checks, so
// its panel, the button and the Button component must all exist.
Object* ChainRig::Panel(const char* canvas, const char* name) {
  Object* c = system ? system->object().FindChild(canvas) : nullptr;
  return c ? c->FindChild(name) : nullptr;
}

void ChainRig::Click(Object* panel, const char* button) {
  panel->FindChild(button)->GetComponent<ui::Button>()->Click();
}

bool ChainRig::Boot() {
  if (!runner.Load(scenes::kBootScene)) return false;
  system = core::SystemManager::Instance();
  return system != nullptr;
}

// Meant to be called once per frame, as BootToSlots does: a question not shown yet is passed over
// and met on a later call. The scene is checked last, so a click that changes it at once already
// counts.
bool ChainRig::AnswerQuestions() {
  if (Object* legal = Panel("OnlinePanels", "legalPanel"); legal && legal->activeSelf())
    Click(legal, "Agree");
  if (Object* shown = screen->screen().Get())
    shown->FindChild("Panel")->FindChild("SignIn")->GetComponent<ui::Button>()->Click();
  return world().ActiveSceneName() == scenes::kSlotsScene;
}

bool ChainRig::AnswerChain() {
  // Needs a successful Boot, since `system` is not checked. The button may be gone or hidden by
  // now, and either way the press is skipped.
  if (Object* start = system->startButton.Get(); start && start->activeSelf())
    system->StartButton();
  return AnswerQuestions();
}

bool ChainRig::BootToSlots() {
  if (!Boot()) return false;
  // Unlike AnswerChain, this waits for the start button and presses it once; after that only the
  // questions are answered on each look.
  if (!StepUntil([&] { return system->startButton->activeSelf(); })) return false;
  system->StartButton();
  return StepUntil([&] { return AnswerQuestions(); });
}

core::Database& ChainRig::db() {
  return *root->GetComponent<core::Database>();
}

// Works only after Boot, because it goes through `system`, while db hangs on the root and can be
// used from construction on.
online::Online_Auth& ChainRig::auth() {
  return *system->online_Auth->GetComponent<online::Online_Auth>();
}

}  // namespace testing_support
