/*
 * Checks the device services against a substitute system whose battery level, clock, locale
 * variables and opened addresses the test sets or reads. The device and the test share that one
 * object, so a value set on the system and read through the device shows what was done to it on
 * the way: an address refused, a level clamped, a clock shifted. Quitting and the back key are
 * plain state that the app reads back.
 */
#include "platform/services/Device.h"

#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "platform/services/NullDeviceSystem.h"
#include "platform/services/WebAddress.h"

namespace services {
namespace {

class DeviceTest : public ::testing::Test {
 protected:
  // Must stay above the device, which is constructed from it. GoogleTest builds a new fixture for
  // each test, so no setting carries over.
  std::shared_ptr<NullDeviceSystem> system = std::make_shared<NullDeviceSystem>();
  Device device{system};
};

TEST(WebAddressTest, OnlyHttpAndHttpsAddressesPass) {
  // The row with a zero byte passes its length, 20 characters of address plus the zero and the x,
  // because a plain literal would end at the zero and become a valid address. The long row exceeds
  // the limit by exactly its 20-character prefix.
  struct Case {
    std::string url;
    bool accepted;
  } cases[] = {
      {"https://example.com/terms_ko.html", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/?a=1&b=2#top", true},
      {"https://example.com:8443/x", true},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"http:/example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"example.com", false},
      {"", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--flag", false},
      {std::string("https://example.com/\0x", 22), false},
      {"https://example.com/" + std::string(kLongestWebAddress, 'a'), false},
      {"; rm -rf ~", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWebAddress(c.url), c.accepted) << c.url;
}

TEST_F(DeviceTest, OpensOnlyWebAddresses) {
  EXPECT_TRUE(device.OpenUrl("https://example.com/lounge"));
  EXPECT_FALSE(device.OpenUrl("file:///home"));
  EXPECT_FALSE(device.OpenUrl("xdg-open https://example.com"));
  // Refused addresses must not reach the system at all, so only the first of the three calls is on
  // its list.
  EXPECT_EQ(system->openedUrls(), std::vector<std::string>{"https://example.com/lounge"});
}

TEST_F(DeviceTest, TheClipboardHoldsWhatWasCopied) {
  EXPECT_EQ(device.Clipboard(), "");
  EXPECT_TRUE(device.SetClipboard("uid-1234 계정"));
  EXPECT_EQ(device.Clipboard(), "uid-1234 계정");
}

TEST_F(DeviceTest, BatteryLevelIsAFractionOrMinusOne) {
  // Too high a level is cut to 1, but a negative one becomes -1 and not 0, since 0 is a real
  // reading of an empty battery. NaN needs its own row because it compares false with every
  // number, so a check for below 0 or above 1 would let it through.
  struct Case {
    float reported, seen;
  } cases[] = {
      {0.456f, 0.456f},
      {0, 0},
      {1, 1},
      {1.5f, 1},
      {-1, -1},
      {-0.2f, -1},
      {std::numeric_limits<float>::quiet_NaN(), -1},
  };
  for (const Case& c : cases) {
    system->SetBatteryLevel(c.reported);
    EXPECT_FLOAT_EQ(device.BatteryLevel(), c.seen) << c.reported;
  }
}

TEST_F(DeviceTest, QuitIsARequestTheAppReads) {
  EXPECT_FALSE(device.quitRequested());
  device.Quit();
  EXPECT_TRUE(device.quitRequested());
}

TEST_F(DeviceTest, TheBackKeyIsWhatInputLastSaid) {
  EXPECT_FALSE(device.backKeyHeld());
  device.SetBackKeyHeld(true);
  EXPECT_TRUE(device.backKeyHeld());
  device.SetBackKeyHeld(false);
  EXPECT_FALSE(device.backKeyHeld());
}

TEST_F(DeviceTest, ClocksAreInjected) {
  system->SetUtcNow({2025, 3, 7, 20, 5, 9});
  system->SetLocalOffsetMinutes(9 * 60);  // Seoul: already the next day
  // The offset moves local time only. 20:05:09 plus 540 minutes is 29:05:09, that is 05:05:09 on
  // the 8th; minus 300 minutes it is 15:05:09 on the same day.
  EXPECT_EQ(device.UtcNow(), (engine::DateTime{2025, 3, 7, 20, 5, 9}));
  EXPECT_EQ(device.LocalNow(), (engine::DateTime{2025, 3, 8, 5, 5, 9}));
  system->SetLocalOffsetMinutes(-5 * 60);
  EXPECT_EQ(device.LocalNow(), (engine::DateTime{2025, 3, 7, 15, 5, 9}));
}

TEST_F(DeviceTest, TheSystemLanguageComesFromTheLocaleEnvironment) {
  EXPECT_EQ(device.SystemLanguage(), "English");
  system->SetEnvironment("LANG", "ko_KR.UTF-8");
  EXPECT_EQ(device.SystemLanguage(), "Korean");
  // LANG is still Korean here, so the result shows that LANGUAGE wins when both are set.
  system->SetEnvironment("LANGUAGE", "ja_JP");
  EXPECT_EQ(device.SystemLanguage(), "Japanese");
}

TEST(DeviceFactoryTest, TheNullDeviceWorksWithNoSystemAtAll) {
  auto device = Device::Null();
  EXPECT_TRUE(device->SetClipboard("x"));
  EXPECT_EQ(device->Clipboard(), "x");
  EXPECT_FLOAT_EQ(device->BatteryLevel(), -1);
  EXPECT_NE(dynamic_cast<NullDeviceSystem*>(&device->system()), nullptr);
}

}  // namespace
}  // namespace services
