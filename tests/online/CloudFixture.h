/*
 * Builds the objects a cloud test needs and wires them together, with the transfer and the
 * database sharing one set of preferences. The constructor steps no frames and leaves the check
 * step inactive, so a test can prepare state before RunCheck or Frames lets things move.
 * Afterwards the test looks at the panels through Shown and at the uploaded document through
 * CloudCopy.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/time/PauseArbiter.h"
#include "items/store/ItemDatabase.h"
#include "online/Online_Auth.h"
#include "online/Online_Cloud.h"
#include "online/Online_CloudCheck.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/services/NullDeviceSystem.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"
#include "tests/support/FakeBackend.h"
#include "tests/support/SaveFixture.h"

namespace testing_support {

using Documents = std::map<std::pair<std::string, std::string>, services::ValueMap>;

// One run of one device for the cloud transfer: a held-still start-up manager with
// the pause arbiter, the signed-in account, the cloud transfer and the cloud check
// step (hidden until shown), and Database with the item store over the given
// preferences. The fake backend's documents play the cloud; a test carries them
// from one run to the next.
struct CloudRun {
  // Must be declared before the backend, whose initializer takes the dispatcher from this runner's
  // world: members are set up in the order they are declared. Being first, it is also destroyed
  // last.
  engine::HeadlessRunner runner;
  std::shared_ptr<storage::Preferences> prefs;
  std::shared_ptr<testing_support::FakeBackend> backend =
      std::make_shared<testing_support::FakeBackend>(runner.world().dispatcher());
  std::shared_ptr<services::Device> device =
      std::make_shared<services::Device>(std::make_shared<services::NullDeviceSystem>());
  core::SystemManager* system = nullptr;
  core::PauseArbiter* arbiter = nullptr;
  online::Online_Auth* auth = nullptr;
  online::Online_Cloud* cloud = nullptr;
  online::Online_CloudCheck* check = nullptr;
  core::Database* db = nullptr;
  items::ItemDatabase* items = nullptr;
  int nextId = 1;

  CloudRun(std::shared_ptr<storage::Preferences> preferences, const std::string& uid,
           Documents documents = {})
      : prefs(std::move(preferences)) {
    backend->documents = std::move(documents);
    engine::World& w = runner.world();
    engine::ConstructionScope scope(w);
    engine::Object* o = w.CreateObject("SystemManager");
    system = o->AddComponent<core::SystemManager>();
    system->SetEnabled(false);
    arbiter = o->AddComponent<core::PauseArbiter>();
    auth = w.CreateObject("online_Auth", o)->AddComponent<online::Online_Auth>();
    // An empty uid means nobody is signed in, and the backend is then given no user either. A test
    // can still fill in the uid afterwards.
    auth->uid = uid;
    // The backend's rules see the same account signed in.
    if (!uid.empty()) backend->currentUser = services::User{uid, "", false};
    MakeCloud(o);
    MakeCheck(o);
    engine::Object* root = w.CreateObject("GameRoot");
    db = root->AddComponent<core::Database>();
    items = root->AddComponent<items::ItemDatabase>();
    db->WireItemStore();
    db->storage = {prefs, {}, testing_support::TestSaveCipher()};
    // MakeCloud has to run before this, since the function keeps a reference to the transfer. It
    // tests the reference at each call and answers false when it is empty.
    db->dontSave = [c = cloud->ref<online::Online_Cloud>()] { return c && c->dontSave; };
  }

  engine::Ref<engine::Object> Panel(const char* name) {
    engine::Object* p = runner.world().CreateObject(name);
    // Starts hidden, so that a panel found showing was opened after the set-up.
    p->SetActive(false);
    return p->ref();
  }
  void MakeCloud(engine::Object* system) {
    cloud =
        runner.world().CreateObject("Online_Cloud", system)->AddComponent<online::Online_Cloud>();
    cloud->backend = backend;
    cloud->device = device;
    cloud->preferences = prefs;
    cloud->appVersion = "1.0.0";
    cloud->timestamp = [] { return "03/07/2025 23:05:09"; };
    // Gives transfer-1, transfer-2 and so on, starting over with each run. It holds a pointer to
    // this run, which must therefore not be moved while the transfer can call it.
    cloud->newTransferId = [this] { return "transfer-" + std::to_string(nextId++); };
    // The first pair is written with its type so that the type of the whole list can be deduced;
    // the others convert to it. Each couples a panel member with the name of the object made for
    // it.
    for (auto [member, name] :
         {std::pair{&online::Online_Cloud::saveCanceledPanel, "saveCanceledPanel"},
          {&online::Online_Cloud::saveFaultedPanel, "saveFaultedPanel"},
          {&online::Online_Cloud::saveCompletedPanel, "saveCompletedPanel"},
          {&online::Online_Cloud::loadCanceledPanel, "loadCanceledPanel"},
          {&online::Online_Cloud::loadFaultedPanel, "loadFaultedPanel"},
          {&online::Online_Cloud::loadCompletedPanel, "loadCompletedPanel"},
          {&online::Online_Cloud::deleteFaultedPanel, "deleteFaultedPanel"},
          {&online::Online_Cloud::uploadCover, "uploadCover"}})
      cloud->*member = Panel(name);
  }
  void MakeCheck(engine::Object* system) {
    engine::Object* step = runner.world().CreateObject("online_CloudCheck", system);
    // Made inactive before the component is added, so that the step does not begin before
    // RunCheck.
    step->SetActive(false);
    check = step->AddComponent<online::Online_CloudCheck>();
    check->backend = backend;
    check->device = device;
    check->uidPanel = Panel("uidPanel");
    check->uidPanelText =
        runner.world().CreateObject("uidPanelText")->AddComponent<ui::Text>()->ref<ui::Text>();
    check->loadErrorPanel = Panel("loadErrorPanel");
    check->retryPanel = Panel("retryPanel");
  }

  // Shows the cloud check step, as the relay does.
  void RunCheck(int frames = 10) {
    check->object().SetActive(true);
    runner.Step(frames);
  }
  void Frames(int n = 10) { runner.Step(n); }
  static bool Shown(const engine::Ref<engine::Object>& panel) {
    return panel && panel->activeSelf();
  }
  // Returns the document stored for the account, or null when there is none. The pointer leads
  // into the backend's map and is good only until that entry is removed or the map is replaced.
  const services::ValueMap* CloudCopy(const std::string& uid) const {
    auto it = backend->documents.find({"cloud", uid});
    return it == backend->documents.end() ? nullptr : &it->second;
  }
};

}  // namespace testing_support
