#include "scenes/ServerSteps.h"
#include "scenes/SceneParts.h"

#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/time/TimeCheck.h"
#include "online/Online_Auth.h"
#include "online/Online_BannedCheck.h"
#include "online/Online_Cloud.h"
#include "online/Online_CloudCheck.h"
#include "online/Online_EventCheck.h"
#include "online/Online_VersionCheck.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/OnlinePanels.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Ref;

constexpr engine::Color kCover{0, 0, 0, 0.6f};

template <class C>
std::function<void()> Call(C* component, void (C::*method)()) {
  return [self = component->template ref<C>(), method] {
    if (C* c = self.Get()) (c->*method)();
  };
}

ui::Text* MessageOf(const Ref<Object>& panel) {
  Object* message = panel ? panel->FindChild("Message") : nullptr;
  return message ? message->GetComponent<ui::Text>() : nullptr;
}

Ref<Object> RetryPanel(OnlinePanels& panels, const char* name, const std::function<void()>& retry) {
  return panels.Make(name, "The server could not be reached.", {{"Retry", retry}});
}

void AddBannedCheck(core::SystemManager& system, OnlinePanels& panels,
                    const ServerStepsOptions& o) {
  auto* check = StepObject(system, &core::SystemManager::online_BannedCheck, "online_BannedCheck")
                    .AddComponent<online::Online_BannedCheck>();
  check->backend = o.backend;
  check->developmentRun = o.developmentRun;
  // The ban ends the way on: the panel has no button.
  check->bannedPanel = panels.Make("bannedPanel", "", {});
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
  check->updatePanel =
      panels.Make("updatePanel", "A new version of the game is out. Please update to play on.",
                  {{"Update", Call(check, &online::Online_VersionCheck::UpdateLink)}});
  check->retryPanel =
      RetryPanel(panels, "versionRetryPanel", Call(check, &online::Online_VersionCheck::Retry));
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
  check->cloud_Test = system.cloud_Test;
  check->uidPanel =
      panels.Make("uidPanel", "", {{"Quit", Call(check, &online::Online_CloudCheck::Quit)}});
  check->uidPanelText = MessageOf(check->uidPanel)->ref<ui::Text>();
  check->loadErrorPanel = panels.Make(
      "loadErrorPanel", "The save on this device could not be read. It is kept as it is.",
      {{"Quit", Call(check, &online::Online_CloudCheck::Quit)}});
  check->retryPanel =
      RetryPanel(panels, "cloudRetryPanel", Call(check, &online::Online_CloudCheck::Retry));
}

// While the device clock is off the game stands still behind this panel: its cover,
// above the start-up panels and the game's own canvases, takes every touch meant for
// what lies beneath, so nothing can be bought, claimed or travelled to on a stopped clock.
Ref<Object> LocalTimePanel(core::SystemManager& system) {
  OnlinePanels panels(system.object(), "ClockPanels", 105);
  Ref<Object> message =
      panels.Make("localTimeMessage",
                  "The device clock is wrong. The game goes on once it shows the right time.", {});
  ui::Image* cover =
      ui::CreateImage(&panels.canvas(), "localTimePanel", {},
                      {ui::Canvas::kReferenceWidth, ui::Canvas::kReferenceHeight}, kCover);
  message->SetParent(&cover->object(), false);
  message->SetActive(true);
  cover->object().SetActive(false);
  return cover->object().ref();
}

void AddTimeCheck(core::SystemManager& system, const ServerStepsOptions& o,
                  const Ref<Object>& updatePanel) {
  Object* object = system.world().CreateObject("TimeCheck", &system.object());
  auto* check = object->AddComponent<core::TimeCheck>();
  check->backend = o.backend;
  check->device = o.device;
  check->developmentRun = o.developmentRun;
  check->accountId = [system = system.ref<core::SystemManager>()] {
    core::SystemManager* s = system.Get();
    auto* auth = s ? s->object().GetComponentInChildren<online::Online_Auth>(true) : nullptr;
    return auth ? auth->uid : std::string();
  };
  check->updatePanel = updatePanel;
  check->localTimePanel = LocalTimePanel(system);
  // The relay's last act before "Slots" starts the hourly work, then what it did already.
  system.onChainDone = [previous = system.onChainDone, self = check->ref<core::TimeCheck>()] {
    if (core::TimeCheck* c = self.Get()) c->connect = true;
    if (previous) previous();
  };
}

// The transfer's panels sit above its cover, which takes every touch meant for the
// game while an upload is under way and after it has completed.
void AddCloud(core::SystemManager& system, const ServerStepsOptions& o) {
  Object* object = system.world().CreateObject("Online_Cloud", &system.object());
  auto* cloud = object->AddComponent<online::Online_Cloud>();
  cloud->backend = o.backend;
  cloud->device = o.device;
  cloud->preferences = o.preferences;
  Object* cover =
      ui::CreateCanvas(system.world(), "CloudCover", ui::RenderMode::ScreenOverlay, 110);
  cover->SetParent(&system.object(), false);
  ui::Image* shade =
      ui::CreateImage(cover, "uploadCover", {},
                      {ui::Canvas::kReferenceWidth, ui::Canvas::kReferenceHeight}, kCover);
  ui::CreateText(&shade->object(), "Message", "Saving to the cloud...", {}, {900, 60}, 30);
  shade->object().SetActive(false);
  cloud->uploadCover = shade->object().ref();
  OnlinePanels panels(system.object(), "CloudPanels", 120);
  auto retryLoad = Call(cloud, &online::Online_Cloud::DataLoad);
  cloud->saveCanceledPanel =
      panels.Make("saveCanceledPanel", "The cloud save was cancelled.", {{"OK", nullptr}});
  cloud->saveFaultedPanel =
      panels.Make("saveFaultedPanel", "The cloud save failed. Your save is kept on this device.",
                  {{"OK", nullptr}});
  cloud->saveCompletedPanel =
      panels.Make("saveCompletedPanel",
                  "Your save is in the cloud. Start the game on your other device to take it over.",
                  {{"Quit", Call(cloud, &online::Online_Cloud::Exit)}});
  cloud->loadCanceledPanel = panels.Make(
      "loadCanceledPanel", "Loading the cloud save was cancelled.", {{"Retry", retryLoad}});
  cloud->loadFaultedPanel = panels.Make("loadFaultedPanel", "The cloud save could not be loaded.",
                                        {{"Retry", retryLoad}});
  cloud->loadCompletedPanel =
      panels.Make("loadCompletedPanel", "Your cloud save is now on this device.",
                  {{"OK", Call(cloud, &online::Online_Cloud::LoadComplete)}});
  cloud->deleteFaultedPanel =
      panels.Make("deleteFaultedPanel", "The cloud copy could not be removed yet.",
                  {{"Retry", Call(cloud, &online::Online_Cloud::DataDelete)}});
  if (core::Database* db = core::Database::Instance())
    db->dontSave = [self = cloud->ref<online::Online_Cloud>()] { return self && self->dontSave; };
}

}  // namespace

void AttachServerSteps(core::SystemManager& system, const ServerStepsOptions& options) {
  OnlinePanels panels(system.object(), "ServerPanels", 100);
  AddBannedCheck(system, panels, options);
  online::Online_VersionCheck* version = AddVersionCheck(system, panels, options);
  AddEventCheck(system, panels, options);
  AddCloud(system, options);
  AddCloudCheck(system, panels, options);
  AddTimeCheck(system, options, version->updatePanel);
}

bool RequestCloudUpload(engine::World& world) {
  auto* cloud = world.FindObjectOfType<online::Online_Cloud>(true);
  return cloud && cloud->DataSave();
}

}  // namespace scenes
