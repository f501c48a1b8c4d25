/*
 * Builds the screen on which the player picks one of three character slots. A tap on a cell calls
 * Slots::Play with the cell's index, and the Slots component on the canvas holds the cells, the
 * costume animators, the map check and the panel for a map that cannot be loaded. The component is
 * added before the cells, because each cell's button takes a ref to it.
 */
#include <string>

#include "core/screens/Slots.h"
#include "core/screens/SortOrder.h"
#include "core/terms/ScreenTerms.h"
#include "core/terms/TermKeys.h"
#include "field/maps/MapCatalog.h"
#include "field/maps/MapManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/FigureLooks.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneParts.h"
#include "tables/ArtPaths.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;

constexpr int kCells = 3;
constexpr Color kBack{0.09f, 0.11f, 0.16f, 1};
constexpr Color kCell{0.2f, 0.3f, 0.45f, 1};
constexpr Color kPanel{0.1f, 0.11f, 0.14f, 0.95f};

// Child 0 the slot's number, child 1 the level, child 2 the figure.
Object* Cell(Object* canvas, int i, core::Slots* slots) {
  // Centres the three cells: x is -380, 0 and 380, which leaves 60 between cells 320 wide.
  const float x = (static_cast<float>(i) - 1) * 380;
  ui::Button* button = ui::CreateButton(canvas, "Slot" + std::to_string(i), std::to_string(i + 1),
                                        {x, 0}, {320, 420}, kCell);
  Object* cell = &button->object();
  ui::Text* label = cell->children()[0]->GetComponent<ui::Text>();
  label->fontSize = 30;
  label->vAlign = video::VAlign::Top;
  ui::CreateText(cell, "Level", "Lv.1", {0, -160}, {280, 60}, 40);
  ui::Image* figure = ui::CreateImage(cell, "Figure", {0, 10}, {120, 200}, {1, 1, 1, 1});
  figure->sprite = FigureSprite(tables::art::CostumeFigure(0));
  // Lets a tap on the figure through to the button beneath it.
  figure->raycastTarget = false;
  figure->object().AddComponent<anim::Animator>();
  auto ref = slots->ref<core::Slots>();
  button->onClick.AddListener([ref, i] {
    if (ref) ref->Play(i);
  });
  return cell;
}

// The chosen character's saved map cannot be loaded: a tap anywhere on the panel
// closes it, and another slot may be chosen.
engine::Ref<Object> MapFaultPanel(Object* canvas) {
  const std::string term = core::TermKeys::Message(field::MapManager::kMapFaultMessage);
  ui::Button* panel = TermButton(canvas, "mapFaultPanel", term.c_str(), {}, {900, 240}, kPanel);
  auto* text = panel->object().children()[0]->GetComponent<ui::Text>();
  text->fontSize = 30;
  text->wrap = true;
  panel->onClick.AddListener([self = panel->object().ref()] {
    if (Object* o = self.Get()) o->SetActive(false);
  });
  // Starts hidden and is only hidden again by a tap, never destroyed, so the ref in Slots stays
  // usable.
  panel->object().SetActive(false);
  return panel->object().ref();
}

}  // namespace

void BuildSlots(engine::World& world) {
  Object* canvas =
      ui::CreateCanvas(world, "Slots", ui::RenderMode::ScreenOverlay, core::SortOrder::kScreen);
  ui::CreateImage(canvas, "Back", {}, {1280, 720}, kBack)->raycastTarget = false;
  TermText(canvas, "Title", core::ScreenTerms::Startup::startup_Title, {0, 290}, {800, 80}, 56);
  auto* slots = canvas->AddComponent<core::Slots>();
  slots->animators = CostumeLooks();
  // The order of the list must match the index that each button passes to Play.
  for (int i = 0; i < kCells; ++i) slots->slots.push_back(Cell(canvas, i, slots)->ref());
  slots->canEnter = [](int map) {
    field::MapCatalog* catalog = field::MapCatalog::Instance();
    // Without a catalogue there is nothing to check against, so the map is accepted rather than
    // refused.
    return !catalog || catalog->Check(map);
  };
  slots->mapFaultPanel = MapFaultPanel(canvas);
}

}  // namespace scenes
