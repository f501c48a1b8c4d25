#include "scenes/BootScene.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "core/GameManager.h"
#include "core/NetworkCheck.h"
#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/screens/SortOrder.h"
#include "core/terms/ScreenTerms.h"
#include "core/time/PauseArbiter.h"
#include "platform/engine/Config.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/SceneNames.h"
#include "scenes/SceneParts.h"
#include "tables/Content.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Ref;

constexpr engine::Color kBackground{0.08f, 0.09f, 0.12f, 1};
constexpr engine::Color kButton{0.22f, 0.45f, 0.78f, 1};
using Startup = core::ScreenTerms::Startup;

struct StepSlot {
  const char* name;
  Ref<Object> core::SystemManager::*member;
};

constexpr StepSlot kStepObjects[] = {
    {"networkCheck", &core::SystemManager::networkCheck},
    {"legal", &core::SystemManager::legal},
    {"online_Init", &core::SystemManager::online_Init},
    {"online_Auth", &core::SystemManager::online_Auth},
    {"online_BannedCheck", &core::SystemManager::online_BannedCheck},
    {"online_VersionCheck", &core::SystemManager::online_VersionCheck},
    {"online_EventCheck", &core::SystemManager::online_EventCheck},
    {"online_CloudCheck", &core::SystemManager::online_CloudCheck},
};

// The start-up screen: a background, the status line, the title (shown once the chain
// begins) and the start button.
void BuildStartScreen(engine::World& world, core::SystemManager& system) {
  Object* canvas =
      ui::CreateCanvas(world, "StartUp", ui::RenderMode::ScreenOverlay, core::SortOrder::kScreen);
  ui::CreateImage(canvas, "Background", {},
                  {ui::Canvas::kReferenceWidth, ui::Canvas::kReferenceHeight}, kBackground);
  system.ui = canvas->ref();
  system.processText =
      ui::CreateText(canvas, "processText", "", {0, -230}, {900, 44}, 28)->ref<ui::Text>();
  system.etc =
      TermText(canvas, "Title", Startup::startup_Title, {0, 120}, {900, 120}, 72)->object().ref();
  ui::Button* start =
      TermButton(canvas, "StartButton", Startup::startup_Start, {0, -120}, {260, 76}, kButton);
  start->onClick.AddListener([self = system.ref<core::SystemManager>()] {
    if (core::SystemManager* s = self.Get()) s->StartButton();
  });
  system.startButton = start->object().ref();
}

// The cover the watchdog shows while the network is missing: a guard, above every
// panel of the start-up, taking all input. It sits under the manager, so it keeps
// watching over every later scene.
Ref<Object> BuildNetworkPanel(core::SystemManager& system) {
  return GuardCover(system.object(), "networkPanel", core::SortOrder::kGuard,
                    core::ScreenTerms::Guard::guard_Network)
      ->ref();
}

void BuildSteps(engine::World& world, core::SystemManager& system, const BootOptions& options) {
  for (const auto& slot : kStepObjects)
    system.*slot.member = world.CreateObject(slot.name, &system.object())->ref();
  auto* watchdog = system.networkCheck->AddComponent<core::NetworkCheck>();
  watchdog->networkSw = options.networkSw;
  watchdog->developmentRun = options.developmentRun;
  watchdog->networkPanel = BuildNetworkPanel(system);
}

}  // namespace

BootOptions BootOptions::FromConfig(const engine::Config& config) {
  BootOptions o;
  o.developmentRun = engine::kDevelopmentBuild && config.GetBool("devRun");
  o.apk_Mode = config.GetBool("apk_Mode");
  o.networkSw = config.GetBool("networkSw");
  o.cloud_Test = config.GetBool("cloud_Test");
  o.sheet_LiveUpdate = config.GetBool("sheet_LiveUpdate");
  std::filesystem::path asset = config.GetString("liveUpdateAsset");
  // Once a run: the app has the update done before the kept services copy their
  // tables (GameSessionOptions::liveUpdate), and the manager's own request at its
  // creation then finds it done. A bad replacement asset throws.
  o.loadLiveUpdate = [asset, done = std::make_shared<bool>(false)] {
    if (std::exchange(*done, true)) return;
    tables::LoadLiveUpdate(asset);
  };
  return o;
}

void BuildBootScene(engine::World& world, const BootOptions& options) {
  engine::ConstructionScope scope(world);
  Object* o = world.CreateObject("SystemManager");
  auto* system = o->AddComponent<core::SystemManager>();
  // The two run-wide flags live as long as the manager does, and so does the one
  // writer of the time scale.
  o->AddComponent<core::GameManager>();
  o->AddComponent<core::PauseArbiter>();
  system->sheet_LiveUpdate = options.sheet_LiveUpdate;
  system->apk_Mode = options.apk_Mode;
  system->cloud_Test = options.cloud_Test;
  system->loadLiveUpdate = options.loadLiveUpdate;
  BuildStartScreen(world, *system);
  BuildSteps(world, *system, options);
  // Saves read the test-build switch here (the kept Database is made before the boot scene).
  if (core::Database* db = core::Database::Instance())
    db->apkMode = [self = system->ref<core::SystemManager>()] { return self && self->apk_Mode; };
  if (options.attachSteps) options.attachSteps(*system);
}

void RegisterBootScene(engine::World& world, BootOptions options) {
  world.RegisterScene(
      kBootScene, [options = std::move(options)](engine::World& w) { BuildBootScene(w, options); });
}

}  // namespace scenes
