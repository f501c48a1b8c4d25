#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/SystemManager.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/services/Device.h"
#include "platform/services/NullDeviceSystem.h"
#include "platform/storage/MemoryPreferences.h"
#include "tests/support/FakeBackend.h"
#include "tests/support/FakeGamesPlatform.h"

namespace testing_support {

// A world with a start-up manager whose relay is held still, so that the tests see
// the step flags the online components set; the fakes answer on the next frame.
class OnlineFixture : public ::testing::Test {
 protected:
  OnlineFixture() {
    engine::Object* o = world().CreateObject("SystemManager");
    system = o->AddComponent<core::SystemManager>();
    system->SetEnabled(false);
  }

  engine::World& world() { return runner.world(); }
  // A panel: a plain object, hidden until a component shows it.
  engine::Ref<engine::Object> Panel(const std::string& name) {
    engine::Object* p = world().CreateObject(name);
    p->SetActive(false);
    return p->ref();
  }
  static bool Shown(const engine::Ref<engine::Object>& panel) {
    return panel && panel->activeSelf();
  }
  void Frames(int n = 10) { runner.Step(n); }

  engine::HeadlessRunner runner;
  core::SystemManager* system = nullptr;
  std::shared_ptr<testing_support::FakeBackend> backend =
      std::make_shared<testing_support::FakeBackend>(runner.world().dispatcher());
  std::shared_ptr<testing_support::FakeGamesPlatform> platform =
      std::make_shared<testing_support::FakeGamesPlatform>(runner.world().dispatcher());
  std::shared_ptr<storage::MemoryPreferences> preferences =
      std::make_shared<storage::MemoryPreferences>();
  std::shared_ptr<services::NullDeviceSystem> deviceSystem =
      std::make_shared<services::NullDeviceSystem>();
  std::shared_ptr<services::Device> device = std::make_shared<services::Device>(deviceSystem);
};

}  // namespace testing_support
