/*
 * Attaches the server checks, the cloud transfer and the clock check to the system manager.
 * AttachServerSteps passes one set of options to all of them and one panel builder to the four
 * checks that share a canvas; the transfer makes its own panels in its own sort order. The four
 * checks live on step objects held by the manager, while the transfer and the clock check get
 * child objects of their own. Panel buttons call back into the component that owns the panel. The
 * version check has to be built before the clock check, which borrows its update panel.
 */
#include "scenes/ServerSteps.h"
#include "scenes/SceneParts.h"

#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/screens/SortOrder.h"
#include "core/terms/ScreenTerms.h"
#include "core/time/TimeCheck.h"
#include "online/Online_Auth.h"
#include "online/Online_BannedCheck.h"
#include "online/Online_Cloud.h"
#include "online/Online_CloudCheck.h"
#include "online/Online_EventCheck.h"
#include "online/Online_VersionCheck.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/OnlinePanels.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Ref;
using Button = core::ScreenTerms::Button;
using Online = core::ScreenTerms::Online;
using Transfer = core::ScreenTerms::Transfer;

// Gives null when the panel is gone, has no "Message" child, or that child has no text. The
// callers below use the result at once, so they need panels made with a message.
ui::Text* MessageOf(const Ref<Object>& panel) {
  Object* message = panel ? panel->FindChild("Message") : nullptr;
  return message ? message->GetComponent<ui::Text>() : nullptr;
}

// The retry panels differ in name and action only; they share one message and one button.
Ref<Object> RetryPanel(OnlinePanels& panels, const char* name, const std::function<void()>& retry) {
  return panels.Make(name, Online::online_ServerRetry, {{"Retry", Button::button_Retry, retry}});
}

void AddBannedCheck(core::SystemManager& system, OnlinePanels& panels,
                    const ServerStepsOptions& o) {
  auto* check = StepObject(system, &core::SystemManager::online_BannedCheck, "online_BannedCheck")
                    .AddComponent<online::Online_BannedCheck>();
  check->backend = o.backend;
  check->developmentRun = o.developmentRun;
  // The ban ends the way on: the panel has no button.
  check->bannedPanel = panels.Make("bannedPanel", nullptr, {});
  // The panel was made without a term, so its message has no fixed wording; the check writes it
  // through this reference. The account text is a separate line, 80 units below the panel's
  // centre.
  check->bannedText = MessageOf(check->bannedPanel)->ref<ui::Text>();
  check->uidText = ui::CreateText(check->bannedPanel.Get(), "uidText", "", {0, -80}, {700, 40}, 22)
                       ->ref<ui::Text>();
  check->retryPanel =
      RetryPanel(panels, "bannedRetryPanel", Call(check, &online::Online_BannedCheck::Retry));
}

online::Online_VersionCheck* AddVersionCheck(core::SystemManager& system, OnlinePanels& panels,
                                             const ServerStepsOptions& o) {
  auto* check = StepObject(system, &core::SystemManager::online_VersionCheck, "online_VersionCheck")
                    .AddComponent<online::Online_VersionCheck>();
  check->backend = o.backend;
  check->device = o.device;
  check->storeAddress = o.storeAddress;
  check->developmentRun = o.developmentRun;
  check->updatePanel = panels.Make(
      "updatePanel", Online::online_Update,
      {{"Update", Button::button_Update, Call(check, &online::Online_VersionCheck::UpdateLink)}});
  check->retryPanel =
      RetryPanel(panels, "versionRetryPanel", Call(check, &online::Online_VersionCheck::Retry));
  // Returned so that AttachServerSteps can pass the update panel on to the clock check.
  return check;
}

void AddEventCheck(core::SystemManager& system, OnlinePanels& panels, const ServerStepsOptions& o) {
  auto* check = StepObject(system, &core::SystemManager::online_EventCheck, "online_EventCheck")
                    .AddComponent<online::Online_EventCheck>();
  check->backend = o.backend;
  check->developmentRun = o.developmentRun;
  check->retryPanel =
      RetryPanel(panels, "eventRetryPanel", Call(check, &online::Online_EventCheck::Retry));
}

void AddCloudCheck(core::SystemManager& system, OnlinePanels& panels, const ServerStepsOptions& o) {
  auto* check = StepObject(system, &core::SystemManager::online_CloudCheck, "online_CloudCheck")
                    .AddComponent<online::Online_CloudCheck>();
  check->backend = o.backend;
  check->device = o.device;
  check->developmentRun = o.developmentRun;
  // Copied once, while the steps are being attached, so a later change of the manager's member
  // does not reach the check.
  check->cloud_Test = system.cloud_Test;
  // One action serves both panels: the account message and the load error each offer Quit as their
  // only button.
  auto quit = Call(check, &online::Online_CloudCheck::Quit);
  check->uidPanel = panels.Make("uidPanel", nullptr, {{"Quit", Button::button_Quit, quit}});
  check->uidPanelText = MessageOf(check->uidPanel)->ref<ui::Text>();
  check->loadErrorPanel = panels.Make("loadErrorPanel", Online::online_LoadError,
                                      {{"Quit", Button::button_Quit, quit}});
  check->retryPanel =
      RetryPanel(panels, "cloudRetryPanel", Call(check, &online::Online_CloudCheck::Retry));
}

void AddTimeCheck(core::SystemManager& system, const ServerStepsOptions& o,
                  const Ref<Object>& updatePanel) {
  Object* object = system.world().CreateObject("TimeCheck", &system.object());
  auto* check = object->AddComponent<core::TimeCheck>();
  check->backend = o.backend;
  check->device = o.device;
  check->developmentRun = o.developmentRun;
  // The account id is looked up at each call instead of being stored, so it follows whatever the
  // sign-in component holds at that moment. Without a manager or a sign-in component the result is
  // an empty string.
  check->accountId = [system = system.ref<core::SystemManager>()] {
    core::SystemManager* s = system.Get();
    auto* auth = s ? s->object().GetComponentInChildren<online::Online_Auth>(true) : nullptr;
    return auth ? auth->uid : std::string();
  };
  // This is the version check's own panel, not a copy, so both checks show the same object.
  check->updatePanel = updatePanel;
  // A guard: above the steps' panels, taking all input while the clock is off.
  check->localTimePanel = GuardCover(system.object(), "localTimePanel", core::SortOrder::kGuard,
                                     core::ScreenTerms::Guard::guard_Clock)
                              ->ref();
  // The relay's last act before "Slots" starts the hourly work, then what it did already.
  system.onChainDone = [previous = system.onChainDone, self = check->ref<core::TimeCheck>()] {
    // The capture copies the earlier onChainDone before the assignment replaces it, so handlers
    // form a chain. The connect flag is set first and is therefore already true when the earlier
    // handler runs; an empty earlier handler is skipped.
    if (core::TimeCheck* c = self.Get()) c->connect = true;
    if (previous) previous();
  };
}

// The transfer's panels sit above its cover (shown later, in its sort order), which
// takes every touch and key meant for the game while an upload is under way and after
// it has completed.
void AddCloud(core::SystemManager& system, const ServerStepsOptions& o) {
  Object* object = system.world().CreateObject("Online_Cloud", &system.object());
  auto* cloud = object->AddComponent<online::Online_Cloud>();
  cloud->backend = o.backend;
  cloud->device = o.device;
  cloud->preferences = o.preferences;
  cloud->uploadCover = GuardCover(system.object(), "uploadCover", core::SortOrder::kTransfer,
                                  Transfer::transfer_Uploading)
                           ->ref();
  OnlinePanels panels(system.object(), "CloudPanels", core::SortOrder::kTransfer);
  // Canceled and faulted loads share this action: either way, Retry starts the load from the
  // beginning through DataLoad.
  auto retryLoad = Call(cloud, &online::Online_Cloud::DataLoad);
  cloud->saveCanceledPanel = panels.Make("saveCanceledPanel", Transfer::transfer_SaveCanceled,
                                         {{"OK", Button::button_OK}});
  cloud->saveFaultedPanel =
      panels.Make("saveFaultedPanel", Transfer::transfer_SaveFaulted, {{"OK", Button::button_OK}});
  // After a completed upload the only button is Quit, so the panel offers no way back into the
  // game.
  cloud->saveCompletedPanel =
      panels.Make("saveCompletedPanel", Transfer::transfer_SaveCompleted,
                  {{"Quit", Button::button_Quit, Call(cloud, &online::Online_Cloud::Exit)}});
  cloud->loadCanceledPanel = panels.Make("loadCanceledPanel", Transfer::transfer_LoadCanceled,
                                         {{"Retry", Button::button_Retry, retryLoad}});
  cloud->loadFaultedPanel = panels.Make("loadFaultedPanel", Transfer::transfer_LoadFaulted,
                                        {{"Retry", Button::button_Retry, retryLoad}});
  cloud->loadCompletedPanel =
      panels.Make("loadCompletedPanel", Transfer::transfer_LoadCompleted,
                  {{"OK", Button::button_OK, Call(cloud, &online::Online_Cloud::LoadComplete)}});
  cloud->deleteFaultedPanel = panels.Make(
      "deleteFaultedPanel", Transfer::transfer_DeleteFaulted,
      {{"Retry", Button::button_Retry, Call(cloud, &online::Online_Cloud::DataDelete)}});
  // The database must exist by now, or the hook is not installed. It asks the transfer's flag at
  // each call, so a change takes effect at once, and it answers false when the transfer component
  // is gone.
  if (core::Database* db = core::Database::Instance())
    db->dontSave = [self = cloud->ref<online::Online_Cloud>()] { return self && self->dontSave; };
}

}  // namespace

void AttachServerSteps(core::SystemManager& system, const ServerStepsOptions& options) {
  OnlinePanels panels(system.object(), "ServerPanels", 100);
  AddBannedCheck(system, panels, options);
  // The pointer is kept for the last call below, which needs the panel that AddVersionCheck has
  // just made. Moving AddTimeCheck ahead of this line would leave it without one.
  online::Online_VersionCheck* version = AddVersionCheck(system, panels, options);
  AddEventCheck(system, panels, options);
  AddCloud(system, options);
  AddCloudCheck(system, panels, options);
  AddTimeCheck(system, options, version->updatePanel);
}

bool RequestCloudUpload(engine::World& world) {
  auto* cloud = world.FindObjectOfType<online::Online_Cloud>(true);
  // False means either that the world has no transfer component or that DataSave itself returned
  // false; the caller cannot tell the two apart.
  return cloud && cloud->DataSave();
}

}  // namespace scenes
