// The settings window's account part against the cloud transfer's run: the cloud
// save's rules in their order, the account id and its copy, the guest's link offer
// and the lounge button.
#include "online/Setting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/OutsideLinks.h"
#include "core/screens/PanelManager.h"
#include "core/time/TimeCheck.h"
#include "online/Online_Auth_iOS.h"
#include "online/lounge/LoungeLink.h"
#include "platform/loc/Localization.h"
#include "platform/storage/MemoryPreferences.h"
#include "platform/ui/Canvas.h"
#include "tests/online/CloudFixture.h"
#include "tests/support/FakeGamesPlatform.h"

namespace {

using engine::DateTime;
using testing_support::CloudRun;

// The upload times in the cloud save table are written against this moment: one lies an hour
// before it, the other six days and an hour.
constexpr DateTime kNow{2025, 3, 7, 12, 0, 0};

// One settings window with all it talks to: account, cloud, clock, links and message panel. The
// callbacks capture this, so a rig must stay where it was built and not be copied or moved.
struct SettingRig {
  CloudRun run{std::make_shared<storage::MemoryPreferences>(), "player-1"};
  std::shared_ptr<services::NullDeviceSystem> deviceSystem =
      std::make_shared<services::NullDeviceSystem>();
  // Takes its dispatcher from run, so run has to stay declared above it: members are initialised
  // in declaration order.
  std::shared_ptr<testing_support::FakeGamesPlatform> platform =
      std::make_shared<testing_support::FakeGamesPlatform>(run.runner.world().dispatcher());
  // The time check's two clocks and the window all read this through callbacks, so assigning to it
  // after construction moves them together.
  DateTime serverNow = kNow;
  core::TimeCheck* check = nullptr;
  engine::Object* message = nullptr;
  online::Setting* setting = nullptr;
  loc::Localization* localization = nullptr;

  explicit SettingRig(const char* language = "English") {
    engine::World& w = run.runner.world();
    engine::Object* root = w.CreateObject("GameRoot");
    localization = root->AddComponent<loc::Localization>();
    localization->SetTable(std::make_shared<const loc::TermTable>(
        loc::TermTable::FromText("key,English,Korean\nMenu/menu_Settings,Settings,설정\n")));
    localization->SetLanguage(language);
    auto* links = root->AddComponent<core::OutsideLinks>();
    links->device = std::make_shared<services::Device>(deviceSystem);
    links->loungeAddress = "https://lounge.example.org/quomb";
    root->AddComponent<online::LoungeLink>();
    check = w.CreateObject("TimeCheck", &run.system->object())->AddComponent<core::TimeCheck>();
    check->serverTime = [this] { return serverNow; };
    check->deviceClock = [this] { return serverNow; };
    run.auth->object().AddComponent<online::Online_Auth_iOS>()->gamesPlatform = platform;
    engine::Object* ui = w.CreateObject("UI");
    message = w.CreateObject("Panel_Message", ui);
    // Shown() finds this text as the first child of the message's first child, so nothing may be
    // added ahead of it.
    w.CreateObject("Text", w.CreateObject("Frame", message))->AddComponent<ui::Text>();
    // Starts hidden, because Shown() takes an inactive panel to mean that no message came.
    message->SetActive(false);
    ui->AddComponent<core::PanelManager>()->Panel_Message = message->ref();
    // The slot is loaded before the window exists; tests then edit db->slot in place.
    run.db->Load_Slot();
    setting = Window(w);
    setting->serverTime = [this] { return serverNow; };
    run.Frames(1);
  }
  // Builds the window closed: its canvas is disabled and both panels are inactive, so a test sees
  // a change only when the window makes one.
  online::Setting* Window(engine::World& w) {
    engine::Object* window = w.CreateObject("Settings");
    window->AddComponent<ui::Canvas>()->SetEnabled(false);
    auto* s = window->AddComponent<online::Setting>();
    s->uid = w.CreateObject("Uid", window)->AddComponent<ui::Text>()->ref<ui::Text>();
    s->accountConnectPanel = Hidden(w, "AccountConnect", window);
    s->cloudSave = Hidden(w, "CloudSaveAsk", window);
    s->lounge = w.CreateObject("Lounge", window)->ref();
    return s;
  }
  // For panels that the window itself must bring up; being inactive at first is what makes a later
  // activeSelf() meaningful.
  static engine::Ref<engine::Object> Hidden(engine::World& w, const char* name,
                                            engine::Object* parent) {
    engine::Object* o = w.CreateObject(name, parent);
    o->SetActive(false);
    return o->ref();
  }
  // The message shown over the next frames, or "" for none.
  std::string Shown() {
    // Steps the run as a side effect, so anything that must be seen right after a press has to be
    // checked before this call.
    run.Frames(2);
    return message->activeSelf()
               ? message->children()[0]->children()[0]->GetComponent<ui::Text>()->text
               : "";
  }
};

// Being a guest is answered first: at level 1, or without server time, the message still asks for
// an account. An unset time or one in 2000 stops the save silently. Level 30 is the lowest that
// may save, and an upload an hour old is too recent while one of six days is not.
TEST(Setting, TheCloudSaveAsksInItsOrder) {
  struct Case {
    const char* what;
    bool guest;
    int level;
    DateTime server;
    const char* cloudTime;
    const char* message;  // "" for none
    bool uploads;
  } cases[] = {
      {"a guest at level 40", true, 40, kNow, "", "Message/message_etc_NeedAccount", false},
      {"a guest at level 1", true, 1, kNow, "", "Message/message_etc_NeedAccount", false},
      {"a guest without server time", true, 40, {}, "", "Message/message_etc_NeedAccount", false},
      {"no valid server time yet", false, 40, DateTime{}, "", "", false},
      {"a server time of 2000", false, 40, {2000, 12, 31, 0, 0, 0}, "", "", false},
      {"level 29", false, 29, kNow, "", "Message/message_notEnough_Level", false},
      {"level 30 an hour after the last upload", false, 30, kNow, "03/07/2025 11:00:00",
       "Message/message_etc_Cloud_CoolTime", false},
      {"level 30 for the first time", false, 30, kNow, "", "", true},
      {"level 30 days after the last upload", false, 30, kNow, "03/01/2025 11:00:00", "", true},
  };
  for (const Case& c : cases) {
    // A new rig for each case, so no upload, message or cloud copy is carried over.
    SettingRig r;
    r.run.auth->guest = c.guest;
    r.run.db->slot->lv = c.level;
    r.run.db->cloudTime = c.cloudTime;
    r.serverNow = c.server;
    // The device clock stays at a good time while the server's varies, so the bad-time cases fail
    // on the server time alone and show that the device clock does not stand in for it.
    r.check->deviceClock = [] { return kNow; };
    r.setting->CloudSave();
    // Looked at before Shown(), which steps frames and could let the upload finish.
    EXPECT_EQ(r.run.cloud->uploading(), c.uploads) << c.what;
    EXPECT_EQ(r.Shown(), c.message) << c.what;
    r.run.Frames(5);
    // After more frames a started upload has left its copy, and a refused one has left nothing.
    EXPECT_EQ(r.run.CloudCopy("player-1") != nullptr, c.uploads) << c.what;
  }
}

// The id contains characters that markup would swallow. For display each is escaped, including the
// ampersand of a part that already looks escaped, so the player reads the exact id. The clipboard
// gets the raw id, because an escaped one would no longer match the account.
TEST(Setting, TheAccountIdShowsAsItIsAndIsCopiedAsItIs) {
  SettingRig r;
  r.run.auth->uid = "id<b>&amp;1";
  r.setting->Open();
  EXPECT_TRUE(r.setting->object().GetComponent<ui::Canvas>()->enabled());
  // No frame has run since the id changed, so Open itself must refresh the text.
  EXPECT_EQ(r.setting->uid->text, "id&lt;b&gt;&amp;amp;1") << "never read as markup";
  r.setting->UidCopy();
  EXPECT_EQ(r.deviceSystem->ClipboardText(), "id<b>&amp;1");
}

// The offer follows the guest flag from frame to frame, without the window being reopened.
TEST(Setting, TheLinkOfferShowsWhileAGuestAndAsksOnce) {
  SettingRig r;
  EXPECT_FALSE(r.setting->accountConnectPanel->activeSelf());
  r.run.auth->guest = true;
  r.run.Frames(1);
  EXPECT_TRUE(r.setting->accountConnectPanel->activeSelf());
  r.setting->AccountConnect();
  // No frame runs between the presses, so the second comes while the first ask is still
  // unanswered.
  r.setting->AccountConnect();
  ASSERT_EQ(r.platform->asks.size(), 1u) << "a second press does nothing";
  EXPECT_EQ(r.platform->asks[0], services::SignInAsk::Always) << "a link asks every time";
  r.run.auth->guest = false;  // linked
  r.run.Frames(1);
  EXPECT_FALSE(r.setting->accountConnectPanel->activeSelf());
}

// Closing the window also hides the question, so it is not still waiting when the window is next
// opened.
TEST(Setting, TheCloudSaveAsksFirstAndClosingForgetsTheQuestion) {
  SettingRig r;
  r.setting->Open();
  r.setting->CloudSaveOpen();
  EXPECT_TRUE(r.setting->cloudSave->activeSelf());
  r.setting->CloudSaveClose();
  EXPECT_FALSE(r.setting->cloudSave->activeSelf());
  r.setting->CloudSaveOpen();
  r.setting->Close();
  EXPECT_FALSE(r.setting->object().GetComponent<ui::Canvas>()->enabled());
  EXPECT_FALSE(r.setting->cloudSave->activeSelf());
}

// Here the language chosen in the game decides whether the button shows.
TEST(Setting, OnlyKoreanPlayersSeeTheLoungeWhichOpensItsPage) {
  for (const char* language : {"English", "Korean"}) {
    SettingRig r(language);
    EXPECT_EQ(r.setting->lounge->activeSelf(), std::string(language) == "Korean") << language;
  }
  SettingRig r("Korean");
  r.setting->Lounge();
  EXPECT_EQ(r.deviceSystem->openedUrls(),
            std::vector<std::string>{"https://lounge.example.org/quomb"});
  // The rig already holds one opened address, so a count that stays at 1 means each of these was
  // refused, the empty one included.
  for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "xdg-open x", ""}) {
    core::OutsideLinks::Instance()->loungeAddress = address;
    r.setting->Lounge();
    EXPECT_EQ(r.deviceSystem->openedUrls().size(), 1u) << "http and https only: " << address;
  }
}

}  // namespace
