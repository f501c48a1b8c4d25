/*
 * Checks where rectangles end up from their anchors, pivot, size and offset, on a 1280 by 720
 * interface canvas and on a scaled world canvas. Expected corners are worked out by hand and
 * compared through ExpectCorner. The tests also cover both directions of the link between the
 * anchored place and the object's position: a layout moves the object, and moving the object
 * changes the anchored place.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/WidgetFactory.h"
#include "tests/platform/ui/UiWorld.h"

namespace {

// Compares x and y to within a thousandth and leaves z out.
void ExpectCorner(engine::Vec3 got, float x, float y, const char* what) {
  EXPECT_NEAR(got.x, x, 1e-3) << what;
  EXPECT_NEAR(got.y, y, 1e-3) << what;
}

TEST(RectTransform, AnchorsPivotAndSizePlaceTheRectangle) {
  testing_support::UiWorld ui;
  engine::Object* canvas = ui::CreateCanvas(ui.world(), "C");
  struct Case {
    const char* what;
    engine::Vec2 anchorMin, anchorMax, pivot, size, position;
    float left, bottom, right, top;  // on screen
  };
  // Size is added to the span between the anchors. Stretched over the full width, -20 gives 1280 -
  // 20 = 1260, so x runs from 10 to 1270. With both anchors on one point the size stands alone:
  // the top-left case starts at (0, 720), moves by (10, -10) and reaches 100 right and 50 down.
  for (Case c : {
           Case{"centred",
                {.5f, .5f},
                {.5f, .5f},
                {.5f, .5f},
                {100, 50},
                {0, 0},
                590,
                335,
                690,
                385},
           Case{"top-left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -10}, 10, 660, 110, 710},
           Case{"bottom-right pivot", {1, 0}, {1, 0}, {1, 0}, {40, 40}, {0, 0}, 1240, 0, 1280, 40},
           Case{"stretched with inset",
                {0, 0},
                {1, 1},
                {.5f, .5f},
                {-20, -20},
                {0, 0},
                10,
                10,
                1270,
                710},
           Case{"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 80}, {0, 0}, 0, 640, 1280, 720},
       }) {
    engine::Object* o = ui::CreateRect(canvas, c.what, {}, {});
    auto* rt = o->GetComponent<ui::RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->sizeDelta = c.size;
    rt->SetAnchoredPosition(c.position);
    // Corner 0 is the bottom left and corner 2 the top right, so these two fix the whole
    // rectangle.
    auto corners = rt->WorldCorners();
    ExpectCorner(corners[0], c.left, c.bottom, c.what);
    ExpectCorner(corners[2], c.right, c.top, c.what);
    EXPECT_TRUE(rt->Contains({(c.left + c.right) / 2, (c.bottom + c.top) / 2, 0})) << c.what;
    EXPECT_FALSE(rt->Contains({c.left - 1, c.bottom, 0})) << c.what;
  }
}

TEST(RectTransform, KeepsItsAnchoredPlaceWhenTheParentChangesAndFollowsDirectMoves) {
  testing_support::UiWorld ui;
  engine::Object* canvas = ui::CreateCanvas(ui.world(), "C");
  engine::Object* panel = ui::CreateRect(canvas, "Panel", {}, {400, 200});
  engine::Object* corner = ui::CreateRect(panel, "Corner", {}, {20, 20});
  auto* rt = corner->GetComponent<ui::RectTransform>();
  // Both anchors on the parent's top-right corner. For a panel of 400 by 200 that is (840, 460),
  // and the offset of -10 each way gives (830, 450).
  rt->SetAnchors({1, 1}, {1, 1});
  rt->SetAnchoredPosition({-10, -10});
  ExpectCorner(corner->position(), 830, 450, "top-right of the panel");
  panel->GetComponent<ui::RectTransform>()->sizeDelta = {600, 300};
  canvas->GetComponent<ui::Canvas>()->Layout();
  ExpectCorner(corner->position(), 930, 500, "after the panel grew");
  // A stick's knob is moved by its object, as a tween would move it.
  corner->SetPosition({900, 480, 0});
  // The offset is measured again from the panel's corner, now at (940, 510): 900 - 940 = -40 and
  // 480 - 510 = -30. The layout after this must keep it rather than restore the old -10.
  EXPECT_NEAR(rt->anchoredPosition().x, -40, 1e-3);
  EXPECT_NEAR(rt->anchoredPosition().y, -30, 1e-3);
  canvas->GetComponent<ui::Canvas>()->Layout();
  ExpectCorner(corner->position(), 900, 480, "a direct move stays");
}

TEST(RectTransform, ScaleAndNegativeScaleOfAWorldCanvas) {
  testing_support::UiWorld ui;
  engine::Object* canvas = ui::CreateCanvas(ui.world(), "Label", ui::RenderMode::WorldSpace);
  canvas->localPosition = {3, 2, 0};
  // The size becomes 2 by 0.5 units around (3, 2). The negative x scale swaps the sides, so corner
  // 0 lies at x 3 + 1 = 4 instead of 2.
  canvas->localScale = {-0.01f, 0.01f, 1};
  canvas->GetComponent<ui::RectTransform>()->sizeDelta = {200, 50};
  auto corners = canvas->GetComponent<ui::RectTransform>()->WorldCorners();
  ExpectCorner(corners[0], 4, 1.75f, "mirrored: the left corner lies right");
  ExpectCorner(corners[2], 2, 2.25f, "mirrored: the right corner lies left");
}

}  // namespace
