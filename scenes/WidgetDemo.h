#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui

namespace scenes {

inline constexpr const char* kWidgetDemoScene = "WidgetDemo";

// A screen that shows the widgets at work: a panel with text in two colours and
// in Korean, a button that counts its clicks, a slider, placeholder sprites and
// a world-space health bar with a damage number.
class WidgetDemo : public engine::Component {
 public:
  // The panel is one flat colour, so that a screenshot can find it.
  static constexpr engine::Color kPanelColor{46 / 255.0f, 84 / 255.0f, 140 / 255.0f, 1};

  int clicks = 0;
  engine::Ref<engine::Object> panel;
  engine::Ref<ui::Button> button;
  engine::Ref<ui::Slider> slider;
  engine::Ref<ui::Text> clickLabel;
  engine::Ref<ui::Text> sliderLabel;

  void OnButton();
  void OnSlider(float value);

  // The scene builder registered under kWidgetDemoScene.
  static void Build(engine::World& world);
};

void RegisterWidgetDemo(engine::World& world);

}  // namespace scenes
