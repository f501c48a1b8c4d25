/*
 * Builds a banner by hand (canvas, image under it, text under that) and runs simulated seconds to
 * check the alpha of its fade. MapNameShow sets the text and switches the canvas on at once, and
 * the alpha then follows over the steps.
 */
#include "field/maps/MapName.h"

#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/support/GameWorld.h"

namespace {

struct Banner : testing_support::GameWorld {
  field::MapName* banner = nullptr;
  ui::Canvas* canvas = nullptr;
  ui::Image* image = nullptr;
  ui::Text* text = nullptr;
  // The MapName component goes on last, when the canvas, image and text already exist, and one
  // step runs before a test reads the state.
  Banner() {
    engine::Object* o = world().CreateObject("MapName");
    canvas = o->AddComponent<ui::Canvas>();
    engine::Object* i = world().CreateObject("Banner", o);
    image = i->AddComponent<ui::Image>();
    text = world().CreateObject("Name", i)->AddComponent<ui::Text>();
    banner = o->AddComponent<field::MapName>();
    Step();
  }
};

TEST(MapName, StartsHiddenThenFadesInHoldsAndFadesOut) {
  Banner b;
  EXPECT_FALSE(b.canvas->enabled());
  b.banner->MapNameShow("Sunny Meadow 1");
  EXPECT_TRUE(b.canvas->enabled());
  EXPECT_EQ(b.text->text, "Sunny Meadow 1");
  EXPECT_FLOAT_EQ(b.text->color.a, 0);
  b.Seconds(0.9);  // half way, eased
  EXPECT_GT(b.image->color.a, 0.3f);
  EXPECT_LT(b.image->color.a, 0.95f);
  b.Seconds(1.4);  // 2.3 s: holding
  EXPECT_FLOAT_EQ(b.image->color.a, 1);
  EXPECT_FLOAT_EQ(b.text->color.a, 1);
  b.Seconds(2.5);  // 4.8 s: gone, the canvas still on
  EXPECT_FLOAT_EQ(b.text->color.a, 0);
  EXPECT_TRUE(b.canvas->enabled());
}

TEST(MapName, ANewBannerCutsTheOldOneAtAnyStep) {
  Banner b;
  b.banner->MapNameShow("One");
  // At 2.2 s a run is fully opaque, as the last check shows for the second one, so the alpha of 0
  // just below can only come from the new call.
  b.Seconds(2.2);
  b.banner->MapNameShow("Two");
  EXPECT_FLOAT_EQ(b.text->color.a, 0);
  b.Seconds(0.6);
  EXPECT_LT(b.text->color.a, 0.8f);  // fading in again, not fading out from the old run
  EXPECT_EQ(b.text->text, "Two");
  b.Seconds(1.6);
  EXPECT_FLOAT_EQ(b.text->color.a, 1);
}

}  // namespace
