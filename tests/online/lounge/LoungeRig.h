#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/OutsideLinks.h"
#include "core/SystemManager.h"
#include "online/lounge/ILoungeLink.h"
#include "online/lounge/LoungeLink.h"
#include "online/lounge/SampleBehaviour.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/loc/Localization.h"
#include "platform/services/Device.h"
#include "platform/services/NullDeviceSystem.h"

namespace testing_support {

// A lounge link that counts what it is asked, for the tests that need to see it.
struct CountedLounge : online::ILoungeLink {
  int inits = 0, closes = 0, homes = 0;
  std::string loungeId, clientId, clientSecret;
  void init(const std::string& id, const std::string& client, const std::string& secret) override {
    ++inits;
    loungeId = id;
    clientId = client;
    clientSecret = secret;
  }
  void terminateSdk() override { ++closes; }
  void executeHomeBanner() override { ++homes; }
};

// The kept game root as the game makes it (the localisation in the game's language,
// the outside links with the configured addresses, the lounge link) and a held-still
// start-up manager with the lounge component under it, on a device in `system`'s
// language. Addresses the links show instead of opening are collected in `shown`.
struct LoungeRig {
  static constexpr const char* kLounge = "https://lounge.example.org/quomb";
  static constexpr const char* kInvite = "https://chat.example.org/invite/quomb";
  static constexpr const char* kClientId = "Q1w2E3r4T5y6U7i8O9p0";
  static constexpr const char* kSecret = "Zx9Cv8Bn7M";

  engine::HeadlessRunner runner;
  std::shared_ptr<services::NullDeviceSystem> deviceSystem =
      std::make_shared<services::NullDeviceSystem>();
  std::shared_ptr<services::Device> device = std::make_shared<services::Device>(deviceSystem);
  std::vector<std::string> shown;
  loc::Localization* localization = nullptr;
  core::OutsideLinks* links = nullptr;
  online::LoungeLink* link = nullptr;
  online::SampleBehaviour* lounge = nullptr;

  // With `counted`, a counted link stands in for the desktop's.
  explicit LoungeRig(const char* game = "English", const char* system = "en_US.UTF-8",
                     bool counted = false) {
    deviceSystem->SetEnvironment("LANG", system);
    engine::World& w = runner.world();
    engine::ConstructionScope scope(w);
    engine::Object* root = w.CreateObject("GameRoot");
    localization = root->AddComponent<loc::Localization>();
    localization->SetTable(std::make_shared<const loc::TermTable>(
        loc::TermTable::FromText("key,English,Korean\nMenu/menu_Lounge,Lounge,라운지\n"
                                 "Menu/menu_ChatServer,Chat server,채팅 서버\n")));
    localization->SetLanguage(game);
    links = root->AddComponent<core::OutsideLinks>();
    links->device = device;
    links->loungeAddress = kLounge;
    links->chatInviteAddress = kInvite;
    links->showAddress = [this](const std::string& address) { shown.push_back(address); };
    link = root->AddComponent<online::LoungeLink>();
    if (counted) link->make = [] { return std::make_unique<CountedLounge>(); };
    engine::Object* manager = w.CreateObject("SystemManager");
    manager->AddComponent<core::SystemManager>()->SetEnabled(false);
    lounge = w.CreateObject("Lounge", manager)->AddComponent<online::SampleBehaviour>();
    lounge->loginClientId = kClientId;
    lounge->loginClientSecret = kSecret;
    lounge->device = device;
  }

  const std::vector<std::string>& opened() const { return deviceSystem->openedUrls(); }
  CountedLounge& Counted() { return static_cast<CountedLounge&>(link->Link()); }
};

}  // namespace testing_support
