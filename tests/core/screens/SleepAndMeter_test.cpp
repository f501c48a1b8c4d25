// The battery saver's clock, battery and silence, and the frame meter's reading.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/OutsideLinks.h"
#include "core/screens/FpsMeter.h"
#include "core/screens/SleepMode.h"
#include "core/sound/AudioSource.h"
#include "core/sound/BGM.h"
#include "core/sound/SFX.h"
#include "platform/services/Device.h"
#include "platform/services/NullDeviceSystem.h"
#include "platform/ui/Canvas.h"
#include "tests/support/GameWorld.h"

namespace {

// Game root with the device, music and effects the battery saver reaches for, and the overlay
// itself, which starts closed with its Canvas off. The fixture keeps its own pointer to the device
// system, so a test can move the clock and the battery while the overlay reads them through
// services::Device.
struct Sleep : testing_support::GameWorld {
  std::shared_ptr<services::NullDeviceSystem> device =
      std::make_shared<services::NullDeviceSystem>();
  core::SleepMode* sleep = nullptr;
  ui::Text *hour = nullptr, *minute = nullptr, *battery = nullptr;

  Sleep() {
    engine::Object* root = world().CreateObject("GameRoot");
    root->AddComponent<core::OutsideLinks>()->device = std::make_shared<services::Device>(device);
    engine::Object* music = world().CreateObject("BGM", root);
    auto* source = music->AddComponent<core::AudioSource>();
    source->output = audio;
    // Both sources write to one audio output. This flag makes the source count as music, so its
    // volume appears in musicVolume and that of the other in effectVolume.
    source->music = true;
    music->AddComponent<core::BGM>();
    engine::Object* effects = world().CreateObject("SFX", root);
    effects->AddComponent<core::AudioSource>()->output = audio;
    effects->AddComponent<core::SFX>();
    engine::Object* overlay = world().CreateObject("SleepMode");
    overlay->AddComponent<ui::Canvas>()->SetEnabled(false);
    sleep = overlay->AddComponent<core::SleepMode>();
    hour = Text("TimeH", overlay);
    minute = Text("TimeM", overlay);
    battery = Text("Battery", overlay);
    sleep->timeH = hour->ref<ui::Text>();
    sleep->timeM = minute->ref<ui::Text>();
    sleep->battery = battery->ref<ui::Text>();
    device->SetUtcNow({2025, 3, 7, 0, 5, 0});
    device->SetLocalOffsetMinutes(9 * 60);  // 09:05 local
    Step();
  }
  ui::Text* Text(const char* name, engine::Object* parent) {
    return world().CreateObject(name, parent)->AddComponent<ui::Text>();
  }
  bool shown() { return sleep->object().GetComponent<ui::Canvas>()->enabled(); }
};

// The percentage is cut, not rounded: 0.456 gives 45% and 0.999 gives 99%, so 100% appears at a
// full level only. Unlike the clock, a single digit is not padded, as 0.07 shows.
TEST(SleepMode, ShowsTheLocalClockInTwoDigitsAndTheBatteryCutToAWholePercent) {
  Sleep s;
  s.device->SetBatteryLevel(0.456f);
  s.sleep->Open();
  EXPECT_TRUE(s.shown());
  EXPECT_EQ(s.hour->text, "09");
  EXPECT_EQ(s.minute->text, "05");
  EXPECT_EQ(s.battery->text, "45%");
  struct Case {
    float level;
    // The order of the cases matters: -1 comes right after 0.5, and the 50% expected for it is the
    // text left by the case before.
    const char* shown;
  } cases[] = {{1, "100%"}, {0.999f, "99%"}, {0, "0%"}, {0.5f, "50%"}, {-1, "50%"}, {0.07f, "7%"}};
  for (const Case& c : cases) {
    s.device->SetBatteryLevel(c.level);
    s.Step();
    EXPECT_EQ(s.battery->text, c.shown) << c.level << ": a level below 0 leaves the last text";
  }
  // 14:59 UTC plus nine hours is 23:59, the last minute of the same local day.
  s.device->SetUtcNow({2025, 3, 7, 14, 59, 0});
  s.Step();
  EXPECT_EQ(s.hour->text, "23");
  EXPECT_EQ(s.minute->text, "59");
}

TEST(SleepMode, MutesTheMusicAndTheEffectsUntilItCloses) {
  Sleep s;
  // The sources need a moment to apply their volumes. Without music that can be heard first, the
  // silence checked below would prove nothing.
  s.Seconds(0.2);
  ASSERT_GT(s.audio->musicVolume(), 0);
  s.sleep->Open();
  s.Seconds(0.3);  // through the sources' own volume updates
  EXPECT_FLOAT_EQ(s.audio->musicVolume(), 0);
  EXPECT_FLOAT_EQ(s.audio->effectVolume(), 0);
  // The volumes are read with no frame in between, so Close itself has to lift the mute and bring
  // back the full values.
  s.sleep->Close();
  EXPECT_FALSE(s.shown());
  EXPECT_FLOAT_EQ(s.audio->musicVolume(), core::BGM::kVolumeFactor);
  EXPECT_FLOAT_EQ(s.audio->effectVolume(), 1);
  // 01:00 UTC is 10:00 local time, so an overlay that still updated while closed would show "10".
  s.device->SetUtcNow({2025, 3, 7, 1, 0, 0});
  s.Step();
  EXPECT_EQ(s.hour->text, "09") << "closed, the clock stands still";
}

// The text sits on the meter's own object and is not handed over, so the meter has to find it
// there.
struct Meter : testing_support::GameWorld {
  core::FpsMeter* meter = nullptr;
  ui::Text* text = nullptr;
  Meter() {
    engine::Object* o = world().CreateObject("FpsMeter");
    text = o->AddComponent<ui::Text>();
    meter = o->AddComponent<core::FpsMeter>();
  }
};

TEST(FpsMeter, AveragesTheRealFrameTime) {
  Meter m;
  m.runner.Step(60, 1.0 / 60);
  EXPECT_EQ(m.text->text, "60 fps");
  // From here on a meter using scaled time would see frames of length 0. The 120 frames of 1/30
  // second are enough to push the earlier 1/60 frames out of the average.
  m.world().time().timeScale = 0;  // game time stands still, frames go on
  m.runner.Step(120, 1.0 / 30);
  EXPECT_EQ(m.text->text, "30 fps");
}

// With an average frame time of 0 the rate would be a division by zero. The meter then leaves its
// text alone, which is why the text is emptied first.
TEST(FpsMeter, FramesOfNoLengthShowNoEndlessRate) {
  Meter m;
  m.text->SetText("");
  m.runner.Step(1, 0);
  EXPECT_EQ(m.text->text, "") << "no rate to tell after a first frame of length 0";
  EXPECT_EQ(m.meter->deltaAverage(), 0);
  m.runner.Step(3, 1.0 / 60);
  // Frames of length 0 after real ones must neither turn the rate into "inf" nor wipe the text.
  m.runner.Step(5, 0);
  EXPECT_EQ(m.text->text.find("inf"), std::string::npos) << m.text->text;
  EXPECT_NE(m.text->text, "") << m.text->text;
}

}  // namespace
