// Which of the field's panels take the player's input, driven through the engine's
// input as the window drives it.
#include <gtest/gtest.h>

#include <string>

#include "core/screens/InfoText.h"
#include "core/screens/Menu.h"
#include "core/screens/PanelManager.h"
#include "core/screens/Slots.h"
#include "field/maps/MapName.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Object;

// Both tests start from the first slot's character standing on a loaded map. The harness is a
// member, so it exists before SetUp and outlives the player pointer taken from its world.
class PanelInput : public ::testing::Test {
 protected:
  void SetUp() override {
    g.world().FindObjectOfType<core::Slots>()->Play(0);
    // A fatal failure here keeps the test body from running, so the tests can use player without
    // checking it.
    ASSERT_TRUE(g.StepUntilScene("Map00113"));
    player = g.world().Find("Player(Clone)");
    ASSERT_NE(player, nullptr);
    g.Seconds(1);  // landed, and the new screen takes clicks
  }

  // Corners 0 and 2 are diagonal, so their mean is the middle: (10, 20) and (50, 40) give (30,
  // 30).
  static engine::Vec2 Centre(const Object* o) {
    auto c = o->GetComponent<ui::RectTransform>()->WorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  // Press and release are queued before the single step, so the engine gets a whole click within
  // one frame.
  void ClickOn(const Object* o) {
    g.in().Inject(input::PointerEvent{input::PointerEvent::Type::Down, Centre(o), {}});
    g.in().Inject(input::PointerEvent{input::PointerEvent::Type::Up, Centre(o), {}});
    g.runner.Step(1);
  }
  Object* Icon(int i) { return g.world().FindObjectOfType<core::Menu>()->icon[i].Get(); }
  // The search includes inactive objects, because the tests also ask about the window after it has
  // closed.
  ui::Canvas* Settings() {
    for (auto* c : g.world().FindObjectsOfType<ui::Canvas>(true))
      if (c->object().name == "Settings") return c;
    return nullptr;
  }
  // How far the character walks right while the key is held for a second.
  float WalkRight() {
    // The result is signed and includes any sliding after the key is released. The extra half
    // second keeps that motion out of the next measurement.
    float from = player->position().x;
    g.Key(input::Key::Right, true);
    g.Seconds(1);
    g.Key(input::Key::Right, false);
    g.Seconds(0.5);
    return player->position().x - from;
  }

  testing_support::GameHarness g;
  Object* player = nullptr;
};

TEST_F(PanelInput, TheSettingsWindowTakesTheClicksAndKeysMeantForTheField) {
  ClickOn(Icon(3));  // the menu opens
  ASSERT_TRUE(Icon(5)->activeInHierarchy());
  ClickOn(Icon(5));
  ASSERT_TRUE(Settings()->shown());
  EXPECT_NEAR(WalkRight(), 0, 0.01f) << "the keys go to the window, not the character";
  // If this click reached the menu, the icon would be hidden and the next check would fail.
  ClickOn(Icon(4));  // the menu's close icon, beside the window
  EXPECT_TRUE(Icon(4)->activeInHierarchy()) << "the window takes that click too";
  ClickOn(Settings()->object().FindChild("Close"));
  EXPECT_FALSE(Settings()->shown());
  EXPECT_GT(WalkRight(), 1) << "the window closed, the keys move the character";
  // The same click as before, now with the window closed, shows that the window alone had held it
  // back.
  ClickOn(Icon(4));
  EXPECT_FALSE(Icon(4)->activeInHierarchy()) << "and the menu takes its clicks";
}

TEST_F(PanelInput, MessagesTheLogAndTheBannerNeverTakeInput) {
  auto* panels = core::PanelManager::Instance();
  auto* events = g.system->GetComponent<ui::EventSystem>();
  // A hit on a child counts as well: the walk goes from the object hit up through its parents
  // looking for o.
  auto takesNoPointer = [&](const Object* o) {
    // A hidden object would pass without proving anything. In a lambda this assertion leaves just
    // the lambda, so the test goes on with the next panel.
    ASSERT_TRUE(o->activeInHierarchy()) << o->name;
    for (const auto& hit : events->RaycastAll(Centre(o)))
      for (const Object* p = hit.object.Get(); p; p = p->parent())
        EXPECT_NE(p, o) << o->name << " takes the pointer at " << hit.object->name;
  };
  takesNoPointer(&g.world().FindObjectOfType<core::InfoText>()->object());
  field::MapName::Instance()->MapNameShow("Beginner's Meadow");
  g.runner.Step(2);
  takesNoPointer(&field::MapName::Instance()->image()->object());
  panels->Panel("success_Buy");
  panels->EffectPanel("success_Reward");
  g.runner.Step(2);
  takesNoPointer(panels->Panel_Message.Get());
  takesNoPointer(panels->Panel_Effect.Get());
  EXPECT_GT(WalkRight(), 1) << "nor the keys";
  g.Seconds(3);  // the effect has gone; the in-game queue is free
  panels->InPanel("max_Coin");
  g.runner.Step(2);
  takesNoPointer(panels->Panel_MessageIngame.Get());
}

}  // namespace
