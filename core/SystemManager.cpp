#include "core/SystemManager.h"

#include <exception>
#include <string>

#include "core/ProblemLog.h"
#include "platform/engine/DebugLog.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Text.h"

namespace core {
namespace {

constexpr const char* kSlotsScene = "Slots";

}  // namespace

// One row of the relay: the flag a step sets, the text then shown and the next object.
struct SystemManager::Step {
  bool SystemManager::*flag;
  const char* text;
  engine::Ref<engine::Object> SystemManager::*next;  // null: the end of the chain
};

void SystemManager::Awake() {
  world().KeepAcrossLoads(&object());
  // The frame loop runs at 60 frames a second, the screen saver stays off while the
  // window is open, and number and time texts never depend on the locale: the app and
  // the engine hold these for the whole run.
  if (sheet_LiveUpdate && loadLiveUpdate) LiveUpdate(loadLiveUpdate);
  for (auto member : {&SystemManager::ui, &SystemManager::etc, &SystemManager::startButton,
                      &SystemManager::networkCheck, &SystemManager::legal,
                      &SystemManager::online_Init, &SystemManager::online_Auth,
                      &SystemManager::online_BannedCheck, &SystemManager::online_VersionCheck,
                      &SystemManager::online_EventCheck, &SystemManager::online_CloudCheck})
    Show(this->*member, false);
  Show(ui, true);
}

// This runs while a scene is woken, at the end of its construction, or while the kept
// services are installed, where an exception would end the program. A replacement
// that cannot be used leaves the content as it was (the store checks it whole before
// it swaps), and the run goes on.
void SystemManager::LiveUpdate(const std::function<void()>& update) {
  try {
    update();
  } catch (const std::exception& e) {
    LogProblem(
        "content",
        std::string("the live content update failed; the content stays as it was: ") + e.what());
  }
}

void SystemManager::Start() {
  ShowProcess("Process/process_0");
  Show(etc, true);
  StartRoutine(Delay());
}

engine::Routine SystemManager::Delay() {
  co_await engine::Wait(kDelaySeconds);
  ShowProcess("Process/process_1");
  Show(startButton, true);
}

void SystemManager::StartButton() {
  ShowProcess("Process/process_2");
  Show(startButton, false);
  Show(networkCheck, true);
}

void SystemManager::Update() {
  static constexpr Step kSteps[] = {
      {&SystemManager::sw_networkCheck, "Process/process_3", &SystemManager::legal},
      {&SystemManager::sw_legal, "Process/process_4", &SystemManager::online_Init},
      {&SystemManager::sw_onlineInit, "Process/process_5", &SystemManager::online_Auth},
      {&SystemManager::sw_onlineAuth, "Process/process_6", &SystemManager::online_BannedCheck},
      {&SystemManager::sw_online_BannedCheck, "Process/process_7",
       &SystemManager::online_VersionCheck},
      {&SystemManager::sw_online_VersionCheck, "Process/process_8",
       &SystemManager::online_EventCheck},
      {&SystemManager::sw_online_EventCheck, "Process/process_9",
       &SystemManager::online_CloudCheck},
      {&SystemManager::sw_online_CloudCheck, "Process/process_10", nullptr},
  };
  for (const Step& step : kSteps) {
    if (!(this->*step.flag)) continue;
    this->*step.flag = false;
    ShowProcess(step.text);
    if (step.next)
      Show(this->*step.next, true);
    else
      FinishChain();
  }
}

void SystemManager::FinishChain() {
  if (onChainDone) onChainDone();
  if (!world().HasScene(kSlotsScene)) {
    engine::DebugLog::LogError("SystemManager: no scene named ", kSlotsScene);
    return;
  }
  world().LoadSceneAsync(kSlotsScene, engine::LoadMode::Single);
}

void SystemManager::ShowProcess(std::string_view key) {
  if (::ui::Text* text = processText.Get()) text->SetText(loc::Localization::Translate(key));
}

void SystemManager::Show(const engine::Ref<engine::Object>& object, bool shown) {
  if (engine::Object* o = object.Get()) o->SetActive(shown);
}

}  // namespace core
