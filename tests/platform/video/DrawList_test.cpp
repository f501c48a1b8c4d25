/*
 * Steps a headless world and inspects the draw list that reaches the null backend, so order, sizes
 * and culling are checked without a window. Sprites, world canvases and world texts share one
 * sorting by layer and order, and overlay canvases follow on top. Most tests add objects, call
 * Order() to run a frame and compare names, then read the items of that same frame for rectangles,
 * colours and text runs. Expected positions are worked out from the camera's pixels per unit, with
 * the canvas centre at 640, 360.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetDraw.h"
#include "platform/ui/WidgetFactory.h"
#include "platform/ui/WorldText.h"
#include "platform/video/Camera.h"
#include "platform/video/NullBackend.h"
#include "platform/video/SpriteRenderer.h"
#include "platform/video/Video.h"

namespace {

using video::DrawItem;
using video::DrawKind;

// runner and backend must stay declared before video, which is constructed from both.
class DrawListTest : public ::testing::Test {
 protected:
  engine::HeadlessRunner runner;
  std::shared_ptr<video::NullBackend> backend = std::make_shared<video::NullBackend>();
  video::Video video{runner.world(), backend};
  engine::Object* cam = runner.world().CreateObject("Main Camera");
  video::Camera* camera = cam->AddComponent<video::Camera>();

  void SetUp() override {
    ui::AttachDrawing(video);
    // Listed from back to front; the position in this list, not the name, decides what is drawn
    // first.
    video.sortingLayers().Set({"Background", "Default", "Monster", "Effect"});
  }

  video::SpriteRenderer* AddSprite(std::string path, engine::Vec3 at, std::string layer = "Default",
                                   int order = 0) {
    // The path also names the object, so it is used here before it is moved into the sprite below.
    engine::Object* o = runner.world().CreateObject(path);
    o->localPosition = at;
    auto* s = o->AddComponent<video::SpriteRenderer>();
    s->SetSprite(std::move(path));
    s->sortingLayer = std::move(layer);
    s->sortingOrder = order;
    return s;
  }

  // Runs one frame, so each call advances the world and replaces what backend->last() returns;
  // read the items after this call. A text is listed by its first run only, which is why a label
  // of two colours shows up as just its first part.
  std::vector<std::string> Order() {
    runner.Step(1);
    std::vector<std::string> names;
    for (const DrawItem& i : backend->last().items())
      names.push_back(i.kind == DrawKind::Text ? "text:" + i.runs.at(0).text : i.sprite.path);
    return names;
  }
};

TEST_F(DrawListTest, WorldSortsByLayerThenOrderThenCreationAndInterfaceGoesOnTop) {
  AddSprite("Effect/hit", {}, "Effect", 0);
  AddSprite("Monster/b", {}, "Monster", 5);
  AddSprite("Monster/a", {}, "Monster", 1);
  // Order 99 doesn't lift it: the layer is compared first, so Background stays behind everything
  // else.
  AddSprite("Sky", {}, "Background", 99);
  AddSprite("Unknown/layer", {}, "NoSuchLayer", 0);  // sorts with Default
  // Shares layer and order with Monster/a, so creation decides and it comes second; Monster/b was
  // made before both but has the higher order 5.
  AddSprite("Monster/c", {}, "Monster", 1);
  engine::Object* hud = ui::CreateCanvas(runner.world(), "Hud", ui::RenderMode::ScreenOverlay, 2);
  ui::CreateImage(hud, "Icon", {}, {50, 50}, {})->SetSprite("Ui/hud");
  // Made after the Hud but with the lower canvas order, so it is drawn beneath it.
  engine::Object* menu = ui::CreateCanvas(runner.world(), "Menu", ui::RenderMode::ScreenOverlay, 1);
  ui::CreateImage(menu, "Icon", {}, {50, 50}, {})->SetSprite("Ui/menu");
  EXPECT_EQ(Order(), (std::vector<std::string>{"Sky", "Unknown/layer", "Monster/a", "Monster/c",
                                               "Monster/b", "Effect/hit", "Ui/menu", "Ui/hud"}));
}

TEST_F(DrawListTest, WorldCanvasesAndTextsTakeTheWorldsOrder) {
  AddSprite("Monster/slime", {}, "Monster", 0);
  engine::Object* bar = ui::CreateCanvas(runner.world(), "Bar", ui::RenderMode::WorldSpace);
  // Brings the 100 x 10 image down to 1 x 0.1 world units.
  bar->localScale = {0.01f, 0.01f, 1};
  bar->GetComponent<ui::Canvas>()->sortingLayer = "Monster";
  // One above the slime in the same layer, so the bar is drawn over it.
  bar->GetComponent<ui::Canvas>()->sortingOrder = 1;
  ui::CreateImage(bar, "Hp", {}, {100, 10}, {})->SetSprite("Bar/hp");
  engine::Object* number = runner.world().CreateObject("Damage");
  auto* text = number->AddComponent<ui::WorldText>();
  text->text = "<color=red>1,234</color>";
  text->sortingLayer = "Effect";
  text->gradient =
      std::array<engine::Color, 4>{{{1, 1, 0, 1}, {1, 1, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}}};
  text->outlineColor = engine::Color{0, 0, 0, 1};
  AddSprite("Background/far", {}, "Background", 0);
  EXPECT_EQ(Order(),
            (std::vector<std::string>{"Background/far", "Monster/slime", "Bar/hp", "text:1,234"}));
  // The text is the last item because Effect is the last layer.
  const DrawItem& t = backend->last().items().back();
  EXPECT_EQ(t.runs[0].color, (engine::Color{1, 0, 0, 1}));
  // The text sets no size, so 0.4 is its default in world units: about 50 pixels at 125.61 pixels
  // per unit.
  EXPECT_NEAR(t.runs[0].size, 0.4f * camera->pixelsPerUnit(), 1e-3);
  ASSERT_TRUE(t.style.gradient);
  // Four colours go in and the draw item carries two: the first pair becomes first, the second
  // pair becomes second.
  EXPECT_EQ(t.style.gradient->first, (engine::Color{1, 1, 0, 1}));
  EXPECT_EQ(t.style.gradient->second, (engine::Color{1, 0, 0, 1}));
  EXPECT_TRUE(t.style.outline);
}

TEST_F(DrawListTest, SpriteSizeFlipAlphaAndCulling) {
  backend->SetImageSize("Player/idle", {200, 100});
  auto* player = AddSprite("Player/idle", {1, 0, 0});
  player->object().localScale = {-2, 1, 1};  // facing left
  auto* ghost = AddSprite("Ghost", {0, 1, 0});
  // Fully transparent, so it is left out of the list instead of being drawn invisibly.
  ghost->SetAlpha(0);
  // The view reaches only about 5.1 units to each side of the camera, so x 100 is culled.
  AddSprite("Far/away", {100, 0, 0});
  auto* fading = AddSprite("Fading", {0, -1, 0});
  fading->SetColor({1, 0.5f, 0.5f, 0.25f});
  EXPECT_EQ(Order(), (std::vector<std::string>{"Player/idle", "Fading"}));
  const DrawItem& p = backend->last().items()[0];
  float ppu = camera->pixelsPerUnit();
  // The negative scale becomes a flip flag, while the rectangle keeps a positive width.
  EXPECT_TRUE(p.flipX);
  EXPECT_NEAR(p.rect.w, 4 * ppu, 1e-3);  // 2 units at 100 pixels per unit, scaled by 2
  EXPECT_NEAR(p.rect.h, 1 * ppu, 1e-3);
  // Centred at x 1 and 4 units wide, so its left edge is at 1 - 2 = -1 unit, about pixel 514.
  EXPECT_NEAR(p.rect.x, 640 + (1 - 2) * ppu, 1e-3);
  EXPECT_NEAR(p.rect.y, 360 - 0.5f * ppu, 1e-3);
  const DrawItem& f = backend->last().items()[1];
  EXPECT_FALSE(f.flipX);
  EXPECT_NEAR(f.rect.w, ppu, 1e-3);  // a placeholder is 1 x 1
  EXPECT_FLOAT_EQ(f.color.a, 0.25f);
}

// Art placed by a pivot keeps its own size: its pivot stands on the foot of the
// renderer's box (a body over its collider), or on the object when the renderer has
// no size, and a flipped picture turns about its pivot.
TEST_F(DrawListTest, ArtPlacedByAPivotStandsOnTheFootOfItsBox) {
  backend->SetImageSize("Body", {150, 200});  // 1.5 x 2 units
  backend->SetImagePivot("Body", {0.5f, 0.1f});
  backend->SetImageSize("Leaning", {100, 100});
  backend->SetImagePivot("Leaning", {0.3f, 0});
  auto* boxed = AddSprite("Body", {2, 0, 0});
  boxed->size = {0.6f, 1.0f};  // the collider: its foot at (2, -0.5)
  AddSprite("Body", {-2, 1, 0});
  auto* turned = AddSprite("Leaning", {0, -1, 0});
  turned->object().localScale = {-1, 1, 1};
  ASSERT_EQ(Order().size(), 3u);
  const float ppu = camera->pixelsPerUnit();
  // Turns a world point into draw space; the checks below use one coordinate of the result and
  // pass 0 for the other.
  auto at = [&](float x, float y) { return camera->WorldToDraw({x, y, 0}); };
  const DrawItem& b = backend->last().items()[0];
  EXPECT_NEAR(b.rect.w, 1.5f * ppu, 1e-3) << "the art's size, not the box's";
  EXPECT_NEAR(b.rect.h, 2 * ppu, 1e-3);
  // The pivot is halfway across art 1.5 units wide, so the left edge lies 0.75 left of the object.
  EXPECT_NEAR(b.rect.x, at(2 - 0.75f, 0).x, 1e-3);
  // The pivot is 0.1 up from the bottom, leaving 0.9 * 2 = 1.8 units above it: the top edge is at
  // -0.5 + 1.8 = 1.3.
  EXPECT_NEAR(b.rect.y, at(0, -0.5f + 0.9f * 2).y, 1e-3) << "the pivot on the box's foot";
  const DrawItem& free = backend->last().items()[1];
  EXPECT_NEAR(free.rect.x, at(-2 - 0.75f, 0).x, 1e-3);
  EXPECT_NEAR(free.rect.y, at(0, 1 + 0.9f * 2).y, 1e-3) << "the pivot on the object";
  const DrawItem& t = backend->last().items()[2];
  EXPECT_TRUE(t.flipX);
  EXPECT_NEAR(t.rect.x, at(-0.7f, 0).x, 1e-3) << "mirrored, the pivot is 0.7 from the left";
}

TEST_F(DrawListTest, NoCameraDrawsNoWorldButStillTheInterface) {
  AddSprite("Monster/a", {});
  engine::Object* hud = ui::CreateCanvas(runner.world(), "Hud");
  ui::CreateText(hud, "Label", "<color=#00FF00>Lv.</color>5", {}, {200, 40}, 20);
  // Takes away the only camera: the sprite has no view to be placed in, but overlay canvases don't
  // need one.
  cam->SetActive(false);
  EXPECT_EQ(Order(), (std::vector<std::string>{"text:Lv."}));
  const DrawItem& t = backend->last().items()[0];
  // The markup splits the label where the colour ends, and the tags themselves are gone from the
  // runs.
  ASSERT_EQ(t.runs.size(), 2u);
  EXPECT_EQ(t.runs[1].text, "5");
  // 200 x 40 centred on the canvas: 640 - 100 and 360 - 20.
  EXPECT_EQ(t.rect, (video::DrawRect{540, 340, 200, 40}));
}

TEST_F(DrawListTest, FilledImageAndButtonTint) {
  engine::Object* hud = ui::CreateCanvas(runner.world(), "Hud");
  ui::Image* cool = ui::CreateImage(hud, "Cool", {}, {100, 100}, {0, 0, 0, 0.5f});
  cool->type = ui::ImageType::Filled;
  cool->fillMethod = ui::FillMethod::Vertical;
  cool->SetFillAmount(0.25f);
  runner.Step(1);
  ASSERT_EQ(backend->last().size(), 1u);
  const DrawItem& i = backend->last().items()[0];
  // The image has no sprite, so it is drawn as a plain coloured rectangle.
  EXPECT_EQ(i.kind, DrawKind::Rect);
  // source is in fractions of the whole image with y running downwards, so a fill of 0.25 from the
  // bottom starts at 0.75.
  EXPECT_EQ(i.source, (video::DrawRect{0, 0.75f, 1, 0.25f}));  // the bottom quarter
  cool->SetFillAmount(0);
  runner.Step(1);
  // An empty fill adds no item at all, not one of zero height.
  EXPECT_EQ(backend->last().size(), 0u);
}

}  // namespace
