// The field interface's small screens as a player meets them in the whole game: the
// exit dialog on the back key, the settings window from the menu, the battery saver
// from its button, the review prompt at level 17 and the event banner.
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "core/screens/Exit.h"
#include "core/screens/FpsMeter.h"
#include "core/screens/Menu.h"
#include "core/screens/SleepMode.h"
#include "items/events/Events.h"
#include "online/Setting.h"
#include "platform/engine/DebugLog.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/WidgetFactory.h"
#include "progression/rewards/Review.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Object;

struct InField : testing_support::GameHarness {
  // EXPECT rather than ASSERT, because a fatal assertion returns from its function and gtest does
  // not allow that in a constructor. If the map cannot be entered the failure is recorded and the
  // test body still runs.
  explicit InField(int level = 12) { EXPECT_NE(EnterMap({.level = level}), nullptr); }

  // The true argument makes the search take in inactive objects too, so a window can be reached
  // before it has been opened. Gives null when the world has no C or when its object carries no
  // Canvas.
  template <class C>
  ui::Canvas* CanvasOf() {
    auto* c = world().FindObjectOfType<C>(true);
    return c ? c->object().template GetComponent<ui::Canvas>() : nullptr;
  }
  // Corners 0 and 2 lie opposite each other, so their midpoint is the centre: (100, 200) and (300,
  // 260) give (200, 230). The object must have a RectTransform, since the result of the lookup is
  // used at once.
  static engine::Vec2 Centre(const Object* o) {
    auto c = o->GetComponent<ui::RectTransform>()->WorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  // Sends the press through pointer input instead of calling the button's Click(). Down and up
  // fall on the same point and are both queued before the single frame that handles them.
  void ClickOn(const Object* o) {
    in().Inject(input::PointerEvent{input::PointerEvent::Type::Down, Centre(o), {}});
    in().Inject(input::PointerEvent{input::PointerEvent::Type::Up, Centre(o), {}});
    runner.Step(1);
  }
  // The child must exist: the result of FindChild goes straight to Centre, which dereferences it.
  // A frame passes here as well, so a key still held down acts during a Press.
  void Press(const Object* parent, const char* button) { ClickOn(parent->FindChild(button)); }
  void Frame() { runner.Step(1); }
};

TEST(ExitDialog, ShowsOnEveryFrameTheBackKeyIsHeldAndBackClosesIt) {
  InField g;
  ui::Canvas* dialog = g.CanvasOf<core::Exit>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->enabled());
  g.Key(input::Key::Escape, true);
  // Back() closes the dialog at the end of each pass while Escape stays down, so the next pass
  // finds it shown only if the held state is read on each frame. A test for the moment of pressing
  // would pass frame 0 and fail frame 1.
  for (int frame = 0; frame < 3; ++frame) {
    g.Frame();
    EXPECT_TRUE(dialog->shown()) << "frame " << frame << " with Escape held";
    g.world().FindObjectOfType<core::Exit>()->Back();  // closed, and shown again while held
  }
  // The last Back() of the loop left the dialog closed. The release is queued before the next
  // frame, so no frame sees the key held after that close.
  g.Key(input::Key::Escape, false);
  g.Frame();
  EXPECT_FALSE(dialog->shown()) << "let go, Back keeps it closed";
  g.Key(input::Key::Escape, true);
  g.Frame();
  // The release gets a frame of its own, which shows that letting the key go does not close the
  // dialog again.
  g.Key(input::Key::Escape, false);
  g.Frame();
  ASSERT_TRUE(dialog->shown()) << "one press opens it";
  g.Press(&dialog->object(), "Back");
  EXPECT_FALSE(dialog->shown());
  EXPECT_FALSE(g.device->quitRequested());
  g.Key(input::Key::Escape, true);
  g.Frame();
  // No frame is stepped for this release; the one inside Press handles it together with the click.
  g.Key(input::Key::Escape, false);
  g.Press(&dialog->object(), "ExitClick");
  EXPECT_TRUE(g.device->quitRequested()) << "the app ends";
}

TEST(ExitDialog, AnEscapeThatEndsACountFieldsEditOpensNoDialog) {
  InField g;
  Object* hud = g.world().Find("HUD");
  ASSERT_NE(hud, nullptr);
  ui::TextInput* count = ui::CreateTextInput(hud, "Count", {0, 0}, {200, 60}, "0");
  g.Frame();
  g.ClickOn(&count->object());
  // Fatal, because without focus there is no edit for Escape to end and the checks below would say
  // nothing about who takes the key.
  ASSERT_TRUE(count->focused());
  g.Key(input::Key::Escape, true);
  g.Frame();
  g.Key(input::Key::Escape, false);
  g.Frame();
  EXPECT_FALSE(count->focused()) << "the edit ended";
  // Read after the frame with the key down and the one with it up. An opened dialog stays open
  // after the release, as the test above shows, so this one look covers both frames.
  EXPECT_FALSE(g.CanvasOf<core::Exit>()->shown()) << "and the key went no further";
}

TEST(ExitDialog, AnOpenWindowKeepsTheBackKeyFromTheField) {
  InField g;
  auto* menu = g.world().FindObjectOfType<core::Menu>();
  menu->Open();
  g.ClickOn(menu->icon[5].Get());  // settings
  ui::Canvas* settings = g.CanvasOf<online::Setting>();
  ASSERT_TRUE(settings->shown());
  // Escape goes down with the settings window already shown, and the dialog is checked while the
  // key is still held, which is when the field would otherwise open it.
  g.Key(input::Key::Escape, true);
  g.Frame();
  EXPECT_FALSE(g.CanvasOf<core::Exit>()->shown()) << "the window takes the key";
  // Let go before Close is pressed, so that no frame runs with the window gone and the key still
  // down; such a frame would open the exit dialog.
  g.Key(input::Key::Escape, false);
  g.Press(&settings->object(), "Close");
  EXPECT_FALSE(settings->shown());
}

TEST(FieldScreens, TheSettingsWindowShowsTheAccountAndAsksBeforeTheCloudSave) {
  InField g;
  auto* menu = g.world().FindObjectOfType<core::Menu>();
  menu->Open();
  g.ClickOn(menu->icon[5].Get());
  auto* setting = g.world().FindObjectOfType<online::Setting>(true);
  Object& window = setting->object();
  ASSERT_TRUE(window.GetComponent<ui::Canvas>()->shown());
  EXPECT_FALSE(setting->accountConnectPanel->activeSelf()) << "no guest signed in";
  EXPECT_FALSE(setting->lounge->activeSelf()) << "English";
  g.Press(&window, "CloudSave");
  // The button only brings up the question panel inside the window. Cancel then hides that panel
  // again, which the test reads from activeSelf because the panel is an object switched on and
  // off, not a window with its own shown Canvas.
  ASSERT_TRUE(setting->cloudSave->activeSelf());
  g.Press(setting->cloudSave.Get(), "Cancel");
  EXPECT_FALSE(setting->cloudSave->activeSelf());
  g.Press(&window, "UidCopy");
  EXPECT_EQ(g.deviceSystem->ClipboardText(), "") << "no account id without a sign-in";
}

TEST(FieldScreens, TheBatterySaverOpensFromItsButtonAndSilencesTheGame) {
  InField g;
  // Chosen to tell cutting off from rounding: 0.456 is 45.6 percent, and the label is expected to
  // read 45%, where rounding would give 46%.
  g.deviceSystem->SetBatteryLevel(0.456f);
  // Hour 9 and minute 5 have one digit, so the labels must add the leading zero: "09" and "05".
  g.deviceSystem->SetUtcNow({2025, 3, 7, 9, 5, 0});
  g.Seconds(0.2);
  // Music has to be audible first, or the zero expected under the overlay would prove nothing.
  ASSERT_GT(g.audio->musicVolume(), 0);
  g.ClickOn(g.world().Find("HUD")->FindChild("Sleep"));
  ui::Canvas* overlay = g.CanvasOf<core::SleepMode>();
  ASSERT_TRUE(overlay->shown());
  g.Seconds(0.3);
  EXPECT_EQ(overlay->object().FindChild("TimeH")->GetComponent<ui::Text>()->text, "09");
  EXPECT_EQ(overlay->object().FindChild("TimeM")->GetComponent<ui::Text>()->text, "05");
  EXPECT_EQ(overlay->object().FindChild("Battery")->GetComponent<ui::Text>()->text, "45%");
  EXPECT_FLOAT_EQ(g.audio->musicVolume(), 0);
  EXPECT_FLOAT_EQ(g.audio->effectVolume(), 0);
  g.Press(&overlay->object(), "Close");
  EXPECT_FALSE(overlay->shown());
  // Both volumes are back after the one frame that Press steps, with no further waiting.
  EXPECT_GT(g.audio->musicVolume(), 0);
  EXPECT_GT(g.audio->effectVolume(), 0);
}

TEST(FieldScreens, TheReviewPromptMeetsALevelSeventeenCharacterAndPaysOnce) {
  InField g(17);
  ui::Canvas* prompt = g.CanvasOf<progression::Review>();
  ASSERT_TRUE(prompt->shown());
  EXPECT_FALSE(prompt->object().FindChild("Cancel")->activeSelf()) << "not a development run";
  // Taken before the click, so the reward is checked as a difference of 100 whatever the character
  // started with.
  const int64_t cash = g.db().cash;
  g.Press(&prompt->object(), "ReviewClick");
  EXPECT_FALSE(prompt->shown());
  EXPECT_EQ(g.db().cash, cash + 100);
  // Comparing the whole list also proves that one click opened one page, not several.
  EXPECT_EQ(g.deviceSystem->openedUrls(),
            std::vector<std::string>{"https://store.example.org/quomb"});
  // The character is still level 17 here, so the prompt would come back if the level alone decided
  // it.
  g.Seconds(0.5);
  EXPECT_FALSE(prompt->shown());
}

TEST(FieldScreens, TheEventBannerShowsWhileAnEventRunsAndTheMeterInDevelopmentBuilds) {
  InField g;
  auto* game = g.world().CreateObject("GameManager")->AddComponent<core::GameManager>();
  ui::Canvas* banner = g.CanvasOf<items::Events>();
  ASSERT_NE(banner, nullptr);
  g.Frame();
  EXPECT_FALSE(banner->shown());
  // The banner reads the number on a frame: it is hidden while the manager still has its starting
  // value and shown one step after the number becomes 3.
  game->eventNum = 3;
  g.Frame();
  EXPECT_TRUE(banner->shown());
  ASSERT_NE(items::Events::Instance(), nullptr) << "the item panel and the drops find it";
  EXPECT_FALSE(items::Events::Instance()->eventDropDB.empty());
  // Searched with inactive objects included, since outside development builds the meter exists but
  // is switched off. Comparing with the build constant lets the same check hold in both kinds of
  // build.
  auto* meter = g.world().FindObjectOfType<core::FpsMeter>(true);
  ASSERT_NE(meter, nullptr);
  EXPECT_EQ(meter->object().activeInHierarchy(), engine::kDevelopmentBuild);
}

}  // namespace
