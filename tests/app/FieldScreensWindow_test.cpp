// The field's small screens in a real window (Xvfb in CI), on map 113: the settings
// window of a guest with the account id, the link offer and the cloud save's
// question; the battery saver; the exit dialog after Escape; the event banner with
// the frame meter; and the review prompt at level 17.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/GameManager.h"
#include "core/OutsideLinks.h"
#include "core/SystemManager.h"
#include "core/screens/Exit.h"
#include "core/screens/FpsMeter.h"
#include "core/screens/SleepMode.h"
#include "items/events/Events.h"
#include "online/Online_Auth.h"
#include "online/Setting.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/services/Device.h"
#include "platform/services/NullDeviceSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progression/rewards/Review.h"
#include "tests/app/WindowChecks.h"

namespace {

using testing_support::Area;
using testing_support::Box;
using testing_support::BoxOf;
using testing_support::CountNear;
using testing_support::Ink;

constexpr const char* kUid = "Q7mR2xTfA9bLc4VnZ0pW8sKe1HyD";
// Background colours the pixel checks compare with: CountNear looks for the surface itself, Ink
// for what is written on it. They have to follow the scenes' colours.
constexpr engine::Color kOpaque{0.07f, 0.09f, 0.14f, 1};
constexpr engine::Color kOffer{0.12f, 0.16f, 0.24f, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kBanner{0.55f, 0.2f, 0.45f, 1};
constexpr engine::Color kReward{0.3f, 0.22f, 0.08f, 1};

struct Field : testing_support::GameInWindow {
  online::Online_Auth* auth = nullptr;
  std::shared_ptr<services::NullDeviceSystem> device =
      std::make_shared<services::NullDeviceSystem>();

  // A guest signed in, as the start-up chain leaves one, a device at 09:05 with 45 %
  // of its battery, and map 113 entered.
  bool Enter() {
    if (!window) return false;
    device->SetUtcNow({2025, 3, 7, 9, 5, 0});
    // 0.456 is chosen to fall between two whole percents: the battery saver must show 45%, cut
    // down, where rounding would give 46%.
    device->SetBatteryLevel(0.456f);
    core::OutsideLinks::Instance()->device = std::make_shared<services::Device>(device);
    {
      engine::ConstructionScope scope(world);
      engine::Object* o = world.CreateObject("SystemManager");
      o->AddComponent<core::SystemManager>()->SetEnabled(false);
      o->AddComponent<core::GameManager>();
      auth = world.CreateObject("online_Auth", o)->AddComponent<online::Online_Auth>();
      auth->uid = kUid;
      auth->guest = true;
    }
    // Keeps the parent, the SystemManager object, and with it the online_Auth child. It has to
    // come before EnterStartMap, whose scene loads would otherwise drop both.
    world.KeepAcrossLoads(auth->object().parent());
    return EnterStartMap();
  }
  // A failed shot comes back as an empty Screenshot instead of ending the test here.
  video::Screenshot Shot(const std::string& name) {
    auto shot = testing_support::Shoot(world, *window);
    if (!shot) return {};
    testing_support::SaveForPeople(*shot, "quomb-21-" + name);
    return *shot;
  }
  template <class C>
  ui::Canvas* CanvasOf() {
    // The true also finds screens that are inactive. C has to exist in the world and sit on the
    // same object as its canvas.
    return world.FindObjectOfType<C>(true)->object().template GetComponent<ui::Canvas>();
  }
  engine::Object* Child(ui::Canvas* canvas, const char* name) {
    return canvas->object().FindChild(name);
  }
};

// All screens are taken in turn in one world. The settings, the battery saver and the exit dialog
// are each closed before the next step, so that the pixels counted belong to the screen under
// test; a new step has to leave the field clear in the same way.
TEST(FieldScreensWindow, SettingsOfAGuestBatterySaverExitBannerMeterAndReview) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  Field f;
  ASSERT_TRUE(f.window) << f.error;
  ASSERT_TRUE(f.Enter());

  auto* setting = f.world.FindObjectOfType<online::Setting>(true);
  setting->Open();
  f.Frames(2);
  auto settings = f.Shot("settings");
  const Box uid = BoxOf(setting->uid->object());
  EXPECT_EQ(setting->uid->text, kUid);
  // Only the first 340 pixels of the id's box are measured, so ink further right cannot pass for
  // the id.
  EXPECT_GT(
      Ink(settings, {uid.left, uid.top, uid.left + 340, uid.bottom}, {0.07f, 0.09f, 0.14f, 1}), 150)
      << "the account id is written";
  const Box offer = BoxOf(*setting->accountConnectPanel);
  EXPECT_GT(CountNear(settings, offer, kOffer, 12), Area(offer) / 3) << "the guest's link offer";
  EXPECT_GT(Ink(settings, BoxOf(*setting->accountConnectPanel->FindChild("Offer")), kOffer), 500);

  // Opened over the settings, which are still up; the Close below ends both before the battery
  // saver is tested.
  setting->CloudSaveOpen();
  f.Frames(2);
  auto ask = f.Shot("cloud-save");
  const Box question = BoxOf(*setting->cloudSave);
  EXPECT_GT(CountNear(ask, question, kOpaque, 12), Area(question) / 2) << "the question covers";
  EXPECT_GT(Ink(ask, BoxOf(*setting->cloudSave->FindChild("Message")), kOpaque), 1000);
  setting->Close();

  auto* sleep = f.world.FindObjectOfType<core::SleepMode>(true);
  sleep->Open();
  f.Frames(2);
  auto saver = f.Shot("sleep");
  const Box screen{0, 0, 1280, 720};
  // Eight tenths of 1280 x 720 is 737280 pixels, which leaves a fifth of the screen for the clock,
  // the battery and other text.
  EXPECT_GT(CountNear(saver, screen, kBlack, 6), Area(screen) * 8 / 10) << "a dark screen";
  EXPECT_GT(Ink(saver, BoxOf(sleep->timeH->object()), kBlack), 500) << "the hour";
  EXPECT_GT(Ink(saver, BoxOf(sleep->timeM->object()), kBlack), 500) << "the minute";
  // Hour 9 and minute 5 must each be padded to two digits.
  EXPECT_EQ(sleep->timeH->text + ":" + sleep->timeM->text, "09:05");
  EXPECT_EQ(sleep->battery->text, "45%");
  EXPECT_GT(Ink(saver, BoxOf(sleep->battery->object()), kBlack), 200) << "the battery";
  sleep->Close();

  auto* in = f.world.FindObjectOfType<input::Input>(true);
  // The key is held for two frames and then released, so Escape is not still down during the later
  // steps.
  in->Inject(input::KeyEvent{input::Key::Escape, true, false});
  f.Frames(2);
  in->Inject(input::KeyEvent{input::Key::Escape, false, false});
  f.Frames(1);
  ui::Canvas* exit = f.CanvasOf<core::Exit>();
  ASSERT_TRUE(exit->shown()) << "Escape opens the exit dialog";
  auto dialog = f.Shot("exit");
  const Box frame = BoxOf(*f.Child(exit, "Frame"));
  EXPECT_GT(CountNear(dialog, frame, kOpaque, 12), Area(frame) / 3);
  EXPECT_GT(Ink(dialog, BoxOf(*f.Child(exit, "Ask")), kOpaque), 400) << "the question";
  f.world.FindObjectOfType<core::Exit>(true)->Back();

  core::GameManager::Instance()->eventNum = 3;
  auto* meter = f.world.FindObjectOfType<core::FpsMeter>(true);
  meter->object().parent()->SetActive(true);  // shown in development builds only
  // The banner and the meter are both read after these 90 frames, since the meter needs some
  // frames behind it before it has a rate to write.
  f.Frames(90);
  auto banner = f.Shot("event-banner");
  ui::Canvas* eventCanvas = f.CanvasOf<items::Events>();
  ASSERT_TRUE(eventCanvas->shown());
  const Box strip = BoxOf(*f.Child(eventCanvas, "Banner"));
  EXPECT_GT(CountNear(banner, strip, kBanner, 16), Area(strip) / 3) << "the event banner";
  auto* meterText = meter->object().GetComponent<ui::Text>();
  EXPECT_NE(meterText->text.find(" fps"), std::string::npos) << meterText->text;
  const Box reading = BoxOf(meter->object());
  EXPECT_EQ(reading.left, 1200) << "the box begins at 1200 / 1280 of the width";
  int ink = 0;
  // Counts near-white pixels in the top 30 rows of the last 80 columns. Text running past the
  // right edge adds nothing, so more than 40 of these 2400 pixels means that the rate can be seen.
  for (int y = 0; y < 30; ++y)
    for (int x = 1200; x < 1280; ++x)
      if (testing_support::Near(banner.At(x, y), {1, 1, 1, 1}, 60)) ++ink;
  EXPECT_GT(ink, 40) << "the rate is written inside the screen";
  f.Shot("frame-meter");

  // Raised last, so that the prompt it brings up is in none of the earlier pictures.
  f.db->slot->lv = 17;
  f.Frames(2);
  ui::Canvas* review = f.CanvasOf<progression::Review>();
  ASSERT_TRUE(review->shown()) << "level 17 meets the review prompt";
  auto prompt = f.Shot("review");
  const Box reward = BoxOf(*f.Child(review, "Reward"));
  EXPECT_GT(CountNear(prompt, reward, kReward, 12), Area(reward) / 3) << "the reward notice";
  EXPECT_GT(Ink(prompt, BoxOf(*f.Child(review, "Ask")), kOpaque), 500);
}

}  // namespace
