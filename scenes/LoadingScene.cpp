/*
 * Builds the loading screen's canvas: a backdrop, a progress bar that takes no input, a line for
 * the tip, and the loading component that is handed the bar and a way to learn the next scene.
 */
#include "core/screens/Loading.h"
#include "core/screens/SortOrder.h"
#include "core/screens/Tip.h"
#include "field/maps/MapManager.h"
#include "platform/engine/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/GameScenes.h"

namespace scenes {

void BuildLoading(engine::World& world) {
  engine::Object* canvas =
      ui::CreateCanvas(world, "Loading", ui::RenderMode::ScreenOverlay, core::SortOrder::kLoading);
  ui::CreateImage(canvas, "Back", {}, {1280, 720}, {0.05f, 0.06f, 0.09f, 1})->raycastTarget = false;
  ui::Slider* bar = ui::CreateSlider(canvas, "Bar", {0, -220}, {900, 24}, {0.2f, 0.2f, 0.25f, 1},
                                     {0.35f, 0.75f, 1, 1});
  bar->interactable = false;
  ui::Text* tip = ui::CreateText(canvas, "Tip", "", {0, -160}, {1100, 60}, 30);
  tip->object().AddComponent<core::Tip>();
  auto* loading = canvas->AddComponent<core::Loading>();
  loading->slider = bar->ref<ui::Slider>();
  // The map manager is looked up when the function is called, not while the scene is built.
  // Without a manager the answer is an empty name.
  loading->nextScene = [] {
    field::MapManager* maps = field::MapManager::Instance();
    return maps ? maps->MapLoad() : std::string();
  };
}

}  // namespace scenes
