#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Singleton.h"

namespace ui {
class Text;
}

namespace core {

// The start-up manager on the boot scene, kept for the whole run. It fixes the
// run-wide settings and relays the start-up chain: a 0.8 s pause, the start button,
// then one step object after another, each shown when the step before it has set its
// flag. A step that fails sets no flag, and the chain waits there.
class SystemManager : public engine::Singleton<SystemManager> {
 public:
  static constexpr double kDelaySeconds = 0.8;

  // Switches, set on the scene object before it is created.
  bool sheet_LiveUpdate = false;
  bool apk_Mode = false;
  bool ad_Test = false;
  bool cloud_Test = false;

  engine::Ref<::ui::Text> processText;
  engine::Ref<engine::Object> ui;
  engine::Ref<engine::Object> etc;
  engine::Ref<engine::Object> startButton;

  // The step objects and their flags, in chain order.
  engine::Ref<engine::Object> networkCheck;
  bool sw_networkCheck = false;
  engine::Ref<engine::Object> legal;
  bool sw_legal = false;
  engine::Ref<engine::Object> online_Init;
  bool sw_onlineInit = false;
  engine::Ref<engine::Object> online_Auth;
  bool sw_onlineAuth = false;
  engine::Ref<engine::Object> online_BannedCheck;
  bool sw_online_BannedCheck = false;
  engine::Ref<engine::Object> online_VersionCheck;
  bool sw_online_VersionCheck = false;
  engine::Ref<engine::Object> online_EventCheck;
  bool sw_online_EventCheck = false;
  engine::Ref<engine::Object> online_CloudCheck;
  bool sw_online_CloudCheck = false;

  // The table store's live update, asked for at creation when sheet_LiveUpdate is set;
  // one that fails is logged and the content stays as it was.
  std::function<void()> loadLiveUpdate;
  // Run when the cloud check is done, before "Slots" loads: the clock guard's connect
  // and the login analytics event.
  std::function<void()> onChainDone;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Bound to the start button.
  void StartButton();
  // The status line: the translation of a term key.
  void ShowProcess(std::string_view key);
  // Runs a live update of the table store; one that fails is logged and the content
  // stays as it was. The app has it run before the kept services copy their tables.
  static void LiveUpdate(const std::function<void()>& update);

 private:
  struct Step;
  engine::Routine Delay();
  void FinishChain();
  static void Show(const engine::Ref<engine::Object>& object, bool shown);
};

}  // namespace core
