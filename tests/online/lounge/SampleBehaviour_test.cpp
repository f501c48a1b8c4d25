// The community lounge's link on the desktop: started once with the credentials held
// in memory, opened for devices that speak Korean, closed by an in-game menu code,
// and shared with the settings window's lounge button.
#include "online/lounge/SampleBehaviour.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/screens/FadeInOut.h"
#include "online/Setting.h"
#include "online/lounge/LoungeDesktop.h"
#include "platform/ui/Image.h"
#include "tests/online/lounge/LoungeRig.h"

namespace {

using testing_support::LoungeRig;

TEST(SampleBehaviour, StartsTheRunsOneLinkOnceAndLogsNoCredential) {
  ::testing::internal::CaptureStderr();
  LoungeRig r;
  r.runner.Step(3);
  const std::string log = ::testing::internal::GetCapturedStderr();
  auto* link = dynamic_cast<online::LoungeDesktop*>(online::LoungeLink::GetLink());
  ASSERT_NE(link, nullptr) << "the desktop's link";
  EXPECT_TRUE(link->initialised());
  EXPECT_EQ(link->loungeId(), "Quomb_RPG");
  EXPECT_EQ(online::LoungeLink::GetLink(), link) << "a second GetLink gives the same link";
  r.lounge->OnClickLoungeButton();
  EXPECT_EQ(log.find(LoungeRig::kSecret), std::string::npos) << log;
  EXPECT_EQ(log.find(LoungeRig::kClientId), std::string::npos) << log;
}

TEST(SampleBehaviour, ADevelopmentRunStartsNoLink) {
  LoungeRig r("English", "en_US.UTF-8", true);
  r.lounge->developmentRun = true;
  r.runner.Step(3);
  EXPECT_EQ(r.Counted().inits, 0);
  LoungeRig started("English", "en_US.UTF-8", true);
  started.runner.Step(3);
  EXPECT_EQ(started.Counted().inits, 1);
  EXPECT_EQ(started.Counted().clientSecret, LoungeRig::kSecret);
}

// The device's language decides, whatever the game shows.
TEST(SampleBehaviour, OnlyADeviceThatSpeaksKoreanOpensTheLounge) {
  struct Case {
    const char* game;
    const char* system;
    bool opens;
  } cases[] = {{"Korean", "ko_KR.UTF-8", true},
               {"English", "ko_KR.UTF-8", true},
               {"Korean", "en_US.UTF-8", false},
               {"English", "de_DE.UTF-8", false}};
  for (const auto& c : cases) {
    LoungeRig r(c.game, c.system);
    r.runner.Step(1);
    r.lounge->OnClickLoungeButton();
    EXPECT_EQ(r.opened(),
              c.opens ? std::vector<std::string>{LoungeRig::kLounge} : std::vector<std::string>{})
        << c.game << " on " << c.system;
  }
}

// The client calls from its own thread; the handler only closes the lounge.
TEST(SampleBehaviour, AnInGameMenuCodeClosesTheLoungeWhateverTheCode) {
  LoungeRig r("Korean", "ko_KR.UTF-8", true);
  r.runner.Step(1);
  for (const char* code : {"", "shop", "menu://anything"})
    std::thread([&] { r.link->callbacks().RaiseMenuCode(code); }).join();
  EXPECT_EQ(r.Counted().closes, 3);
  EXPECT_EQ(r.Counted().homes, 0);
}

TEST(SampleBehaviour, HandlersAddedFromManyThreadsAreAllKept) {
  online::LoungeCallbacks callbacks;
  std::atomic<int> called = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 100; ++i) callbacks.AddSdkLoadedHandler([&] { ++called; });
    });
  for (auto& t : threads) t.join();
  callbacks.RaiseSdkLoaded();
  EXPECT_EQ(called.load(), 800);
  callbacks.RaiseSdkUnloaded();  // a list with no handlers calls nothing
  EXPECT_EQ(called.load(), 800);
}

// The fader's first completed fade-in asks the lounge component for the home banner.
TEST(SampleBehaviour, TheFirstFadeInOfAKoreanDeviceOpensTheLoungeOnce) {
  for (const char* system : {"ko_KR.UTF-8", "en_GB.UTF-8"}) {
    LoungeRig r("Korean", system, true);
    engine::Object* o = r.runner.world().CreateObject("Fade");
    o->AddComponent<ui::Image>();
    auto* fade = o->AddComponent<core::FadeInOut>();
    r.runner.Step(1);
    for (int i = 0; i < 2; ++i) {
      fade->FadeInPlay();
      r.runner.Step(40);
    }
    EXPECT_EQ(r.Counted().homes, std::string(system) == "ko_KR.UTF-8" ? 1 : 0) << system;
  }
}

// The settings window's lounge button and the community button open the one link.
TEST(SampleBehaviour, TheSettingsLoungeButtonOpensTheSameLink) {
  LoungeRig r("Korean", "ko_KR.UTF-8", true);
  r.runner.Step(1);
  r.lounge->OnClickLoungeButton();
  r.lounge->OpenHomeBanner();
  r.runner.world().CreateObject("Settings")->AddComponent<online::Setting>()->Lounge();
  EXPECT_EQ(r.Counted().homes, 3);
  EXPECT_EQ(r.Counted().inits, 1);
}

}  // namespace
