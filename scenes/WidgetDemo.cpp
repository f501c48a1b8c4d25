/*
 * Builds a demonstration scene in three steps: a camera, a small field of world sprites, and a
 * canvas with a panel of widgets. The WidgetDemo component sits on that canvas and holds
 * references to the widgets it updates. Clicks and slider moves reach it through listeners that
 * hold a reference to it, and its handlers rewrite the label texts. RegisterWidgetDemo ties the
 * builder to its scene name.
 */
#include "scenes/WidgetDemo.h"

#include <string>

#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/WidgetFactory.h"
#include "platform/ui/WorldText.h"
#include "platform/video/Camera.h"
#include "platform/video/SpriteRenderer.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

void BuildCamera(engine::World& world) {
  Object* cam = world.CreateObject("Main Camera(Clone)");
  cam->tag = "MainCamera";
  cam->AddComponent<video::Camera>()->backgroundColor = {0.12f, 0.13f, 0.16f, 1};
}

Object* AddSprite(engine::World& world, std::string path, engine::Vec3 at, Color tint,
                  video::PlaceholderShape shape) {
  // The path also names the object, so it is used here before it is moved into the sprite below.
  Object* o = world.CreateObject(path);
  o->localPosition = at;
  auto* s = o->AddComponent<video::SpriteRenderer>();
  s->sprite = video::Sprite::FromPath(std::move(path), tint);
  // The shape is set after the assignment above, which replaces the whole sprite and would
  // overwrite it.
  s->sprite.shape = shape;
  return o;
}

// A monster stand-in with its health bar and a damage number over it.
void BuildField(engine::World& world) {
  Object* slime = AddSprite(world, "Monster/Slime", {-3.6f, -1.6f, 0}, {0.3f, 0.8f, 0.35f, 1},
                            video::PlaceholderShape::Circle);
  slime->localScale = {-1, 1, 1};  // facing left
  AddSprite(world, "Item/1000001", {3.6f, -1.6f, 0}, {0.85f, 0.65f, 0.2f, 1},
            video::PlaceholderShape::Diamond);

  // Within the slime's space the canvas is scaled by 0.01, so its 100 by 12 units become 1 by 0.12
  // in the world. The slime's -1 times the bar's -0.01 gives a positive width, so the bar still
  // fills in the usual direction.
  Object* bar = ui::CreateCanvas(world, "HpBar", ui::RenderMode::WorldSpace);
  // Parented first, so that the position and scale set next are relative to the slime and the bar
  // follows it.
  bar->SetParent(slime, false);
  bar->localPosition = {0, 0.7f, 0};
  bar->localScale = {-0.01f, 0.01f, 1};  // undoes the slime's facing
  bar->GetComponent<ui::RectTransform>()->sizeDelta = {100, 12};
  ui::Slider* hp =
      ui::CreateSlider(bar, "Hp", {}, {100, 12}, {0.2f, 0, 0, 1}, {0.9f, 0.1f, 0.1f, 1});
  hp->interactable = false;
  // The maximum is raised before the value is set, so that 70 already lies within the range.
  hp->SetMaxValue(100);
  hp->SetValueWithoutNotify(70);
  hp->handleRect->object().SetActive(false);  // a bar, not a control

  // The number is an object of its own, not a child of the slime, so the mirrored scale does not
  // turn its digits around. Its position is therefore in world units and must be changed by hand
  // if the slime is moved.
  Object* number = world.CreateObject("DamagePopup(Clone)");
  number->localPosition = {-3.6f, -0.5f, 0};
  auto* text = number->AddComponent<ui::WorldText>();
  text->text = "1,234";
  text->outlineColor = Color{0, 0, 0, 1};
  // The first two corners are yellow and the last two orange-red, so the colour blends across each
  // pair.
  text->gradient = std::array<Color, 4>{
      {{1, 0.95f, 0.4f, 1}, {1, 0.95f, 0.4f, 1}, {1, 0.3f, 0.1f, 1}, {1, 0.3f, 0.1f, 1}}};
  text->sortingOrder = 1;
}

// Builds the widgets under the demo's own canvas and stores references to those that the handlers
// or outside code need. The component must already be attached, since it is filled in here.
void BuildPanel(WidgetDemo& demo) {
  Object* canvas = &demo.object();
  ui::Image* panel = ui::CreateImage(canvas, "Panel", {}, {720, 460}, WidgetDemo::kPanelColor);
  demo.panel = panel->object().ref();
  Object* p = &panel->object();
  ui::CreateText(p, "Title", "<color=#FFD700>Quomb</color> <color=#7FDBFF>widgets</color>",
                 {0, 180}, {640, 50}, 36);
  ui::CreateText(p, "Korean", "안녕하세요, <color=#FFB3C1>모험가</color>님!", {0, 125}, {640, 40},
                 26);
  ui::Image* sword = ui::CreateImage(p, "Sword", {-250, 10}, {110, 110}, {1, 1, 1, 1});
  sword->sprite = video::Sprite::FromPath("Item/Sword", {0.9f, 0.5f, 0.2f, 1});

  ui::Button* button =
      ui::CreateButton(p, "Button", "Press me", {60, 30}, {260, 70}, {0.95f, 0.75f, 0.25f, 1});
  button->object().children()[0]->GetComponent<ui::Text>()->color = {0.15f, 0.1f, 0.05f, 1};
  // The listeners capture a reference instead of the demo itself, so an event that comes after the
  // component is destroyed is ignored.
  engine::Ref<WidgetDemo> self = demo.ref<WidgetDemo>();
  button->onClick.AddListener([self] {
    if (WidgetDemo* d = self.Get()) d->OnButton();
  });
  demo.button = button->ref<ui::Button>();
  demo.clickLabel =
      ui::CreateText(p, "Clicks", "Not clicked yet", {60, -30}, {300, 30}, 20)->ref<ui::Text>();

  ui::Slider* slider = ui::CreateSlider(p, "Slider", {0, -135}, {420, 24}, {0.1f, 0.15f, 0.25f, 1},
                                        {0.3f, 0.8f, 0.5f, 1});
  slider->SetMaxValue(100);
  slider->wholeNumbers = true;
  // Set without notifying, so OnSlider does not run for the starting value. The label below is
  // written as "Volume 40" by hand and must be changed together with this number.
  slider->SetValueWithoutNotify(40);
  slider->onValueChanged.AddListener([self](float v) {
    if (WidgetDemo* d = self.Get()) d->OnSlider(v);
  });
  demo.slider = slider->ref<ui::Slider>();
  demo.sliderLabel =
      ui::CreateText(p, "SliderValue", "Volume 40", {0, -172}, {300, 30}, 20)->ref<ui::Text>();

  ui::TextInput* count = ui::CreateTextInput(p, "Count", {-250, -80}, {110, 36}, "count");
  // Input stops at four characters. No listener is attached and the demo keeps no reference to
  // this field.
  count->characterLimit = 4;
}

}  // namespace

// The count goes up even if the label no longer exists; only the text update depends on it.
void WidgetDemo::OnButton() {
  ++clicks;
  if (ui::Text* t = clickLabel.Get())
    t->text = "Clicked <color=#FFD700>" + engine::FormatInt(clicks) + "</color> times";
}

// The cast drops any fraction, so 40.9 would show as 40. The slider is set to whole numbers, so
// its own values lose nothing.
void WidgetDemo::OnSlider(float value) {
  if (ui::Text* t = sliderLabel.Get())
    t->text = "Volume " + engine::FormatInt(static_cast<int64_t>(value));
}

void WidgetDemo::Build(engine::World& world) {
  BuildCamera(world);
  BuildField(world);
  Object* canvas = ui::CreateCanvas(world, "DemoCanvas");
  // The component goes on the canvas first, because BuildPanel uses the component's object as the
  // parent of the panel.
  BuildPanel(*canvas->AddComponent<WidgetDemo>());
}

void RegisterWidgetDemo(engine::World& world) {
  world.RegisterScene(kWidgetDemoScene, WidgetDemo::Build);
}

}  // namespace scenes
