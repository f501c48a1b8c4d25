/*
 * Builds the playtime window, with its timer and one row for each tier, and the button on the map
 * that opens it. AddPlaytime makes the window first, since the rows and the button bind to its
 * Playtime component. Refs to the timer, the rows and the red dot are then stored in that
 * component, and clicks come back to it through listeners that call Reward and Open.
 */
#include <string>

#include "core/terms/ScreenTerms.h"
#include "progression/rewards/Playtime.h"
#include "scenes/ItemCell.h"
#include "scenes/RewardWindows.h"
#include "scenes/SceneParts.h"
#include "scenes/WindowParts.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

constexpr Color kRow{0.16f, 0.2f, 0.28f, 1};
constexpr Color kRed{1, 0.2f, 0.2f, 1};

// Tier i's row, named with its digit: "Text" (first), "Slot", "Button" and "Clear".
Object* TierRow(Object* window, int tier, progression::Playtime* playtime) {
  // Rows run downwards 78 apart, 8 more than their height: tier 0 is at 150, tier 2 at 150 - 156 =
  // -6.
  const Vec2 at{0, 150 - static_cast<float>(tier) * 78};
  ui::Image* back = ui::CreateImage(window, "Tier" + std::to_string(tier), at, {860, 70}, kRow);
  Object* row = &back->object();
  ui::Text* text = ui::CreateText(row, "Text", "", {-250, 0}, {300, 50}, 28);
  text->hAlign = video::HAlign::Left;
  CreateItemCell(row, "Slot", {210, 0}, 60);
  ui::Button* button = ClaimButton(row, {345, 0}, kRow);
  button->onClick.AddListener(
      [p = playtime->ref<progression::Playtime>(), b = button->object().ref()] {
        // Either the window or the button may be gone by the time of a click, so both refs are
        // tested.
        if (p && b) p->Reward(*b);
      });
  return row;
}

// The button that opens the window, below the interface's log, with the window's red
// dot; on the map's own canvas, as the window is.
void OpenButton(engine::World& world, progression::Playtime* playtime) {
  Object* hud =
      ui::CreateCanvas(world, "PlaytimeHud", ui::RenderMode::ScreenOverlay, core::SortOrder::kHud);
  ui::Button* open = TermButton(hud, "PlaytimeButton", core::ScreenTerms::Playtime::playtime_Open,
                                {-565, 195}, {130, 56}, kWindowButton);
  // Relies on the label being the button's first child.
  open->object().children()[0]->GetComponent<ui::Text>()->fontSize = 20;
  open->onClick.AddListener([p = playtime->ref<progression::Playtime>()] {
    if (p) p->Open();
  });
  ui::Image* red = ui::CreateImage(&open->object(), "Red", {56, 22}, {16, 16}, kRed);
  // The dot lies on the button, so it must let clicks through.
  red->raycastTarget = false;
  red->object().SetActive(false);
  playtime->red = red->object().ref();
}

}  // namespace

void AddPlaytime(engine::World& world) {
  auto* playtime = Window<progression::Playtime>(world, nullptr, "Playtime",
                                                 core::ScreenTerms::Playtime::playtime_Title);
  Object* window = &playtime->object();
  ui::Text* timer = ui::CreateText(window, "Timer", "", {0, 212}, {600, 40}, 26);
  playtime->timer = timer->ref<ui::Text>();
  // Rows are added from tier 0 up, so an index in list is the tier number.
  for (int tier = 0; tier < progression::Playtime::kTiers; ++tier)
    playtime->list.push_back(TierRow(window, tier, playtime)->ref());
  OpenButton(world, playtime);
}

}  // namespace scenes
