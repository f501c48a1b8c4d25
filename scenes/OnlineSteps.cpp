/*
 * Adds the online components of start-up to the start-up manager and gives each the services,
 * panels and callbacks it works with. AttachOnlineSteps runs the Add functions in turn on one
 * manager; they read the same OnlineStepsOptions, and one OnlinePanels makes the panels of the
 * consent, service-start and sign-in steps. The services are shared pointers, so steps that are
 * given the backend work on the same object. Callbacks written out here hold a ref to their
 * component and test it, because they run long after the wiring is done.
 */
#include "scenes/OnlineSteps.h"
#include "scenes/SceneParts.h"

#include "core/NetworkCheck.h"
#include "core/SystemManager.h"
#include "core/terms/ScreenTerms.h"
#include "core/time/TimeServer.h"
#include "field/maps/MapManager.h"
#include "online/Legal.h"
#include "online/Online_Auth.h"
#include "online/Online_Auth_Guest.h"
#include "online/Online_Auth_iOS.h"
#include "online/Online_Init.h"
#include "online/Online_Log.h"
#include "online/lounge/SampleBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/OnlinePanels.h"
#include "scenes/ServerSteps.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Ref;
using Button = core::ScreenTerms::Button;
using Online = core::ScreenTerms::Online;

// Returns the component because WireWatchdog reads its failure count.
core::TimeServer* AddTimeServer(core::SystemManager& system, const OnlineStepsOptions& o) {
  Object* object = system.world().CreateObject("TimeServer", &system.object());
  auto* time = object->AddComponent<core::TimeServer>();
  time->SetHosts(o.services.timeServers);
  time->developmentRun = o.developmentRun;
  return time;
}

// Gives the network check its two inputs. The check is looked up, not made: a manager with no
// networkCheck object, or with one that lacks the component, is left as it is.
void WireWatchdog(core::SystemManager& system, core::TimeServer* time,
                  const OnlineStepsOptions& o) {
  Object* step = system.networkCheck.Get();
  auto* check = step ? step->GetComponent<core::NetworkCheck>() : nullptr;
  if (!check) return;
  // A run with no reachability service counts as reachable, so the check is not held up by
  // something that cannot answer. The lambda keeps its own shared pointer to the service.
  check->reachable = [reach = o.services.reachability] { return !reach || reach->IsReachable(); };
  // The count is read afresh at each call and is 0 once the time service is gone.
  check->networkCount = [self = time->ref<core::TimeServer>()] {
    return self ? self->networkCount() : 0;
  };
}

// The component is added before its panels, since the three buttons are bound to its methods.
void AddLegal(core::SystemManager& system, OnlinePanels& panels, const OnlineStepsOptions& o) {
  auto* legal =
      StepObject(system, &core::SystemManager::legal, "legal").AddComponent<online::Legal>();
  legal->preferences = o.preferences;
  legal->device = o.device;
  legal->baseAddress = o.services.legalBaseAddress;
  legal->legal =
      panels.Make("legalPanel", Online::online_Legal,
                  {{"Terms", Button::button_Terms, Call(legal, &online::Legal::Terms)},
                   {"Privacy", Button::button_Privacy, Call(legal, &online::Legal::Privacy)},
                   {"Agree", Button::button_Agree, Call(legal, &online::Legal::Agree)}});
  // With no browser to open a page, its address is shown to be typed in by hand.
  legal->addressPanel =
      panels.Make("legalAddressPanel", Online::online_LegalByHand, {{"OK", Button::button_OK}});
  ui::Text* address =
      ui::CreateText(legal->addressPanel.Get(), "Address", "", {0, 10}, {760, 80}, 22);
  // An address may be wider than the 760 of its box, so it wraps. With rich text off, characters
  // in it that look like markup are shown as they are.
  address->wrap = true;
  address->richText = false;
  legal->addressText = address->ref<ui::Text>();
  // Moves the panel's own message up to make room for the address below it. The panel must come
  // with a child named "Message" that has a RectTransform, as the result is used directly.
  auto* message = legal->addressPanel->FindChild("Message")->GetComponent<ui::RectTransform>();
  message->SetAnchoredPosition({0, 100});
  message->sizeDelta = {760, 90};
}

// Hands the service start the same backend object that sign-in and analytics receive.
void AddInit(core::SystemManager& system, OnlinePanels& panels, const OnlineStepsOptions& o) {
  auto* init = StepObject(system, &core::SystemManager::online_Init, "online_Init")
                   .AddComponent<online::Online_Init>();
  init->backend = o.services.backend;
  init->device = o.device;
  init->playServicePanel =
      panels.Make("playServicePanel", Online::online_PlayService,
                  {{"Quit", Button::button_Quit, Call(init, &online::Online_Init::Quit)}});
}

// Fills the panels of both sign-in components, four on ios and one on guest. Both must be on their
// object already, because the buttons bind to their methods.
void AddSignInPanels(online::Online_Auth_iOS* ios, online::Online_Auth_Guest* guest,
                     OnlinePanels& panels) {
  ios->guestPanel = panels.Make(
      "guestPanel", Online::online_Guest,
      {{"Guest", Button::button_Guest, Call(ios, &online::Online_Auth_iOS::GuestLoginButton)}});
  ios->reGameCenterPanel = panels.Make(
      "reGameCenterPanel", Online::online_ReGameCenter,
      {{"Retry", Button::button_Retry, Call(ios, &online::Online_Auth_iOS::ReAuthGameCenter)}});
  // The two notices only need closing.
  ios->alreadyGameCenterPanel = panels.Make(
      "alreadyGameCenterPanel", Online::online_AlreadyGameCenter, {{"OK", Button::button_OK}});
  ios->connectCompletePanel = panels.Make("connectCompletePanel", Online::online_ConnectComplete,
                                          {{"OK", Button::button_OK}});
  guest->reGuestPanel = panels.Make(
      "reGuestPanel", Online::online_ReGuest,
      {{"Retry", Button::button_Retry, Call(guest, &online::Online_Auth_Guest::ReAuthGuest)}});
}

void AddAuth(core::SystemManager& system, OnlinePanels& panels, const OnlineStepsOptions& o) {
  // One step object carries all three sign-in components, so it is fetched once and kept as a
  // reference.
  Object& step = StepObject(system, &core::SystemManager::online_Auth, "online_Auth");
  auto* auth = step.AddComponent<online::Online_Auth>();
  auto* guest = step.AddComponent<online::Online_Auth_Guest>();
  auto* ios = step.AddComponent<online::Online_Auth_iOS>();
  auth->auth = o.services.backend;
  auth->preferences = o.preferences;
  auth->developmentRun = o.developmentRun;
  // The games platform goes to the ios component alone; auth signs in through the backend.
  ios->gamesPlatform = o.services.gamesPlatform;
  AddSignInPanels(ios, guest, panels);
}

void AddLog(core::SystemManager& system, const OnlineStepsOptions& o) {
  auto* log = StepObject(system, &core::SystemManager::online_BannedCheck, "online_BannedCheck")
                  .AddComponent<online::Online_Log>();
  log->analytics = o.services.backend;
  // Looks the map manager up at each call instead of keeping it, so one made after this wiring is
  // still found. While there is none, the map is 0.
  log->currentMap = [] {
    field::MapManager* maps = field::MapManager::Instance();
    return maps ? maps->Target_Map() : 0;
  };
  // The login event is the relay's last act before "Slots", beside what it did already.
  system.onChainDone = [previous = system.onChainDone, self = log->ref<online::Online_Log>()] {
    // The function set earlier is kept in the lambda and runs first; plain assignment would have
    // dropped it. It may be empty, and calling an empty std::function throws, hence the test.
    if (previous) previous();
    if (online::Online_Log* l = self.Get()) l->Login();
  };
}

// The community lounge, started with the run once the manager starts.
void AddLounge(core::SystemManager& system, const OnlineStepsOptions& o) {
  // Made as a fresh child of the manager and not through StepObject, so no step field of the
  // manager is involved.
  Object* object = system.world().CreateObject("Lounge", &system.object());
  auto* lounge = object->AddComponent<online::SampleBehaviour>();
  lounge->LoungeId = o.services.loungeId;
  lounge->loginClientId = o.services.loungeClientId;
  lounge->loginClientSecret = o.services.loungeClientSecret;
  lounge->developmentRun = o.developmentRun;
  lounge->device = o.device;
}

}  // namespace

// The time service comes first because the watchdog is wired to it. The one panels object is
// passed to each function that makes panels.
void AttachOnlineSteps(core::SystemManager& system, const OnlineStepsOptions& options) {
  core::TimeServer* time = AddTimeServer(system, options);
  WireWatchdog(system, time, options);
  OnlinePanels panels(system.object());
  AddLegal(system, panels, options);
  AddInit(system, panels, options);
  AddAuth(system, panels, options);
  AddLog(system, options);
  AddLounge(system, options);
  // The server steps get the same backend, device and preferences as the steps above. The values
  // are given by position, so their order must follow the receiving type.
  AttachServerSteps(system, {options.services.backend, options.device, options.preferences,
                             options.services.storeAddress, options.developmentRun});
}

OnlineStepsOptions OnlineStepsOptions::ForApp(const engine::Config& config,
                                              const std::filesystem::path& dataFolder,
                                              std::shared_ptr<storage::Preferences> preferences,
                                              std::shared_ptr<services::Device> device,
                                              std::shared_ptr<engine::Dispatcher> dispatcher) {
  OnlineStepsOptions o;
  o.services = OnlineServices::Make(config, dataFolder, std::move(dispatcher));
  o.preferences = std::move(preferences);
  o.device = std::move(device);
  // Both conditions must hold: in a build that is not a development build the result is false
  // whatever "devRun" says, and the setting is not even read.
  o.developmentRun = engine::kDevelopmentBuild && config.GetBool("devRun");
  return o;
}

// The returned function owns its options, so the services they share stay alive as long as it or a
// copy of it does, and the caller's own options may go away.
std::function<void(core::SystemManager&)> OnlineStepsAttacher(OnlineStepsOptions options) {
  return [options = std::move(options)](core::SystemManager& system) {
    AttachOnlineSteps(system, options);
  };
}

}  // namespace scenes
