/*
 * Checks which object lies topmost under a screen point, and which objects lie beneath it. The
 * Raycast fixture sets up two overlapping canvases, and its tests change sort order, visibility,
 * modality, clipping or the camera before asking again. Most questions go through TopName, which
 * turns the hit into a name that can be compared. The changes are made directly on the objects,
 * mostly with no frame stepped before the next question, so the answers must follow the present
 * state of the tree.
 */
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/WidgetFactory.h"
#include "platform/video/Camera.h"
#include "tests/platform/ui/UiWorld.h"

namespace {

using engine::Object;

class Raycast : public ::testing::Test {
 protected:
  testing_support::UiWorld ui;

  // Two interface canvases with a full-size panel each, and a small box on the lower one.
  Object* lower = ui::CreateCanvas(ui.world(), "Lower", ui::RenderMode::ScreenOverlay, 0);
  Object* upper = ui::CreateCanvas(ui.world(), "Upper", ui::RenderMode::ScreenOverlay, 5);
  // The lower panel spans x 440 to 840 and the upper one 740 to 1140, so x 800 lies on both, 500
  // on the lower alone. The box, a child of the lower panel, covers x 615 to 665 and lies above
  // its parent.
  ui::Image* lowerPanel = ui::CreateImage(lower, "LowerPanel", {}, {400, 400}, {1, 0, 0, 1});
  ui::Image* lowerBox = ui::CreateImage(&lowerPanel->object(), "LowerBox", {}, {50, 50}, {});
  ui::Image* upperPanel = ui::CreateImage(upper, "UpperPanel", {300, 0}, {400, 400}, {0, 0, 1, 1});

  // Gives an empty string when nothing is hit, so that a miss can be compared like a name. The
  // pointer leads into the object's own name, so it is good only while that object lives and keeps
  // its name.
  const char* TopName(engine::Vec2 at) {
    Object* top = ui.events()->RaycastTop(at);
    return top ? top->name.c_str() : "";
  }
};

// The centre of the screen is (640, 360); the upper panel covers x 740 to 1140.
TEST_F(Raycast, PicksTheTopmostTargetAcrossCanvasesAndChildren) {
  EXPECT_STREQ(TopName({640, 360}), "LowerBox");
  EXPECT_STREQ(TopName({500, 360}), "LowerPanel");
  EXPECT_STREQ(TopName({800, 360}), "UpperPanel");  // overlaps the lower panel there
  // Hits come topmost first: the upper panel at index 0, the lower one at 1.
  auto all = ui.events()->RaycastAll({800, 360});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].object.Get(), &lowerPanel->object());
  EXPECT_STREQ(TopName({10, 10}), "");
}

// The lower canvas was made first, but order 9 beats the upper canvas's 5.
TEST_F(Raycast, SortOrderDecidesNotCreationOrder) {
  lower->GetComponent<ui::Canvas>()->sortingOrder = 9;
  EXPECT_STREQ(TopName({800, 360}), "LowerPanel");
}

TEST_F(Raycast, SkipsDisabledCanvasesAndWhatIsNotATarget) {
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* top;
  };
  // Each step starts from the state the last one left. Most come in pairs that hide the upper
  // panel and bring it back, each by a different switch; the last two both hide, which leaves
  // nothing to hit.
  std::vector<Step> steps{
      {"upper canvas disabled", [&] { upper->GetComponent<ui::Canvas>()->SetEnabled(false); },
       "LowerPanel"},
      {"upper canvas back", [&] { upper->GetComponent<ui::Canvas>()->SetEnabled(true); },
       "UpperPanel"},
      {"pointer input off", [&] { upper->GetComponent<ui::Canvas>()->pointerInput = false; },
       "LowerPanel"},
      {"pointer input on", [&] { upper->GetComponent<ui::Canvas>()->pointerInput = true; },
       "UpperPanel"},
      {"not a target", [&] { upperPanel->raycastTarget = false; }, "LowerPanel"},
      {"target again", [&] { upperPanel->raycastTarget = true; }, "UpperPanel"},
      {"image disabled", [&] { upperPanel->SetEnabled(false); }, "LowerPanel"},
      {"image enabled", [&] { upperPanel->SetEnabled(true); }, "UpperPanel"},
      {"object inactive", [&] { upperPanel->object().SetActive(false); }, "LowerPanel"},
      {"lower canvas object inactive", [&] { lower->SetActive(false); }, ""},
  };
  for (auto& s : steps) {
    s.change();
    EXPECT_STREQ(TopName({800, 360}), s.top) << s.what;
  }
}

TEST_F(Raycast, OfEqualSortOrderTheCanvasShownLaterLiesAbove) {
  auto* lowerCanvas = lower->GetComponent<ui::Canvas>();
  auto* upperCanvas = upper->GetComponent<ui::Canvas>();
  lowerCanvas->sortingOrder = upperCanvas->sortingOrder;
  EXPECT_STREQ(TopName({800, 360}), "UpperPanel") << "shown together: hierarchy order";
  // A frame runs between the first showing and the next, so that the canvas enabled again counts
  // as shown later and not together with the other.
  ui.runner.Step(1);
  lowerCanvas->SetEnabled(false);
  lowerCanvas->SetEnabled(true);
  EXPECT_STREQ(TopName({800, 360}), "LowerPanel") << "shown later";
  ui.runner.Step(1);
  upper->SetActive(false);
  upper->SetActive(true);
  EXPECT_STREQ(TopName({800, 360}), "UpperPanel") << "shown again, later still";
  // One less than the other's order, 4 against 5, is enough to put it beneath although it was
  // shown last.
  upperCanvas->sortingOrder = lowerCanvas->sortingOrder - 1;
  EXPECT_STREQ(TopName({800, 360}), "LowerPanel") << "the sort order comes first";
}

TEST_F(Raycast, AModalCanvasHidesEverythingBeneathItWhereverThePointerLands) {
  upper->GetComponent<ui::Canvas>()->modal = true;
  EXPECT_STREQ(TopName({800, 360}), "UpperPanel");
  // The upper panel does not reach x 640, so the modal canvas has nothing of its own here, yet it
  // still blocks the box.
  EXPECT_STREQ(TopName({640, 360}), "") << "the lower box is beneath the modal canvas";
  EXPECT_TRUE(ui.events()->RaycastAll({500, 360}).empty());
  Object* above = ui::CreateCanvas(ui.world(), "Above", ui::RenderMode::ScreenOverlay, 9);
  ui::CreateImage(above, "AboveBox", {-140, 0}, {50, 50}, {});
  EXPECT_STREQ(TopName({500, 360}), "AboveBox") << "a canvas above the modal one still takes";
  upper->SetActive(false);
  EXPECT_STREQ(TopName({640, 360}), "LowerBox") << "hidden, it holds nothing back";
}

// The canvas is added to the lower panel itself, so disabling it takes out both the panel and the
// box inside it, while the canvas around them stays enabled.
TEST_F(Raycast, NestedDisabledCanvasHidesItsSubtree) {
  auto* nested = lowerPanel->object().AddComponent<ui::Canvas>();
  nested->SetEnabled(false);
  EXPECT_STREQ(TopName({640, 360}), "");
}

TEST_F(Raycast, ClippedByTheScrollListAroundIt) {
  // The list is centred on (240, 360), left of the lower panel, so a miss in it hits nothing else.
  ui::ScrollList* list = ui::CreateScrollList(upper, "List", {-400, 0}, {200, 100}, {1, 1, 1, 1});
  Object* content = &list->content->object();
  for (int i = 0; i < 5; ++i)
    ui::CreateImage(content, "Row" + std::to_string(i), {}, {200, 60}, {});
  // The viewport spans y 310 to 410 on screen; rows of 60 with 4 spacing and 4 padding.
  EXPECT_STREQ(TopName({240, 400}), "Row0");
  // Row0 spans y 346 to 406 and Row1 282 to 342, of which only the part above 310 can be hit.
  EXPECT_STREQ(TopName({240, 330}), "Row1");
  EXPECT_STREQ(TopName({240, 250}), "");  // Row2 is there, but outside the viewport
  // One row and one gap, 60 + 4, which brings Row1 to where Row0 was.
  list->SetScrollOffset(64);
  EXPECT_STREQ(TopName({240, 400}), "Row1");
}

TEST_F(Raycast, WorldSpaceCanvasThroughTheCamera) {
  Object* cam = ui.world().CreateObject("Main Camera");
  cam->AddComponent<video::Camera>();
  Object* bar = ui::CreateCanvas(ui.world(), "HpBar", ui::RenderMode::WorldSpace);
  // At this scale the bar of 100 by 20 is 1 by 0.2 world units, so it spans x -4.5 to -3.5. The
  // point tested beside it, at -3.4, is just past its right edge.
  bar->localScale = {0.01f, 0.01f, 1};
  bar->localPosition = {-4, -2, 0};  // on screen near (138, 109), clear of the panels
  bar->GetComponent<ui::RectTransform>()->sizeDelta = {100, 20};
  ui::CreateImage(bar, "Back", {}, {100, 20}, {});
  auto* camera = cam->GetComponent<video::Camera>();
  engine::Vec3 centre = camera->WorldToScreenPoint({-4, -2, 0});
  EXPECT_STREQ(TopName(centre.xy()), "Back");
  engine::Vec3 beside = camera->WorldToScreenPoint({-3.4f, -2, 0});
  EXPECT_STREQ(TopName(beside.xy()), "");
  // Interface canvases stay above the world: bring the bar under the centre box.
  cam->localPosition = {-4, -2, 0};
  EXPECT_STREQ(TopName({640, 360}), "LowerBox");
  // The bar is still hit at this point but comes last in the list, beneath the interface canvases.
  EXPECT_EQ(ui.events()->RaycastAll({640, 360}).back().object->name, "Back");
}

}  // namespace
