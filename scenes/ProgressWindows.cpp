/*
 * Builds the quest and achievement windows, each a list with one row for every distinct id in its
 * table. Both window functions make the window, get a content object from RowList and fill it
 * through the Row template, which is given the row's component type and its claim method. The rows
 * are made once, from what the tables hold at that moment, so the tables must be filled before
 * AddProgressWindows is called.
 */
#include "scenes/ProgressWindows.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/loc/LocalizedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "progression/achievements/Achievement.h"
#include "progression/achievements/Achievement_Slot.h"
#include "progression/quests/Quest.h"
#include "progression/quests/Quest_Slot.h"
#include "scenes/ItemCell.h"
#include "scenes/WindowParts.h"
#include "tables/CopyTable.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

constexpr Color kRow{0.16f, 0.2f, 0.28f, 1};
constexpr Vec2 kWindow = kWindowSize;
// Drawn above the interface's other windows, and the field still answers beneath.
constexpr int kOrder = 40;
constexpr Vec2 kRowSize{860, 96};

// A progress bar laid out as the rows read it: the background, then the fill area with
// the fill and the count text as its second child.
void ProgressBar(Object* row, Vec2 at, Vec2 size) {
  Object* bar = ui::CreateRect(row, "Slider", at, size);
  ui::Image* background = ui::CreateImage(bar, "Background", {}, size, {0.08f, 0.1f, 0.14f, 1});
  // The bar only displays, so neither its background nor its fill takes clicks.
  background->raycastTarget = false;
  background->object().GetComponent<ui::RectTransform>()->Stretch();
  Object* area = ui::CreateRect(bar, "Fill Area", {}, size);
  area->GetComponent<ui::RectTransform>()->Stretch();
  ui::Image* fill = ui::CreateImage(area, "Fill", {}, {0, 0}, {0.3f, 0.75f, 0.4f, 1});
  fill->raycastTarget = false;
  auto* fillRect = fill->object().GetComponent<ui::RectTransform>();
  fillRect->Stretch();
  // Has to be made after "Fill", because the rows read the count as the area's second child. The
  // font is 0.8 of the bar's height, so a bar of 26 gives 20.8.
  ui::Text* count = ui::CreateText(area, "Count", "", {}, size, size.y * 0.8f);
  count->object().GetComponent<ui::RectTransform>()->Stretch();
  count->outlineColor = Color{0, 0, 0, 1};
  count->outlineWidth = 1.5f;
  auto* slider = bar->AddComponent<ui::Slider>();
  // Keeps the player from dragging the progress.
  slider->interactable = false;
  slider->fillRect = fillRect->ref<ui::RectTransform>();
}

// One row of id: the title (first child), "Slider", "Slot", "Button" and "Clear", then
// the row component, which finds them, and its claim on the button.
template <class RowComponent>
void Row(Object* content, const std::string& prefix, int id, void (RowComponent::*claim)()) {
  // The rows are all made at the same default position; spacing them is left to the content
  // object. Quest id 7 gives the name "Quest_7".
  ui::Image* back = ui::CreateImage(content, prefix + std::to_string(id), {}, kRowSize, kRow);
  Object* row = &back->object();
  ui::Text* title = ui::CreateText(row, "Title", "", {-130, 22}, {520, 36}, 26);
  title->hAlign = video::HAlign::Left;
  ProgressBar(row, {-130, -22}, {520, 26});
  CreateItemCell(row, "Slot", {210, 0}, 76);
  ui::Button* button = ClaimButton(row, {345, 0}, kRow);
  auto* component = row->AddComponent<RowComponent>();
  component->id = id;
  // The claim is a member pointer, which lets one template serve both kinds of row. The word
  // "template" is required since the component's type depends on RowComponent.
  button->onClick.AddListener([r = component->template ref<RowComponent>(), claim] {
    if (RowComponent* c = r.Get()) (c->*claim)();
  });
}

// Several records may share an id, and the first one sets its place: 3, 1, 3, 2 gives 3, 1, 2. An
// empty table gives no ids and so a window without rows.
template <class Record>
std::vector<int> IdsInTableOrder() {
  std::vector<int> ids;
  for (const Record& r : tables::CopyTable<Record>())
    if (std::find(ids.begin(), ids.end(), r.id) == ids.end()) ids.push_back(r.id);
  return ids;
}

progression::Quest* QuestWindow(engine::World& world, Object* root) {
  auto* quest =
      Window<progression::Quest>(world, root, "Quest", "Quest/quest_Title", kWindow, kOrder, false);
  // The list is 40 narrower than the window, which leaves 20 free at each side.
  Object* content = RowList(&quest->object(), {0, -30}, {kWindow.x - 40, 500});
  for (int id : IdsInTableOrder<tables::QuestTable>())
    Row(content, "Quest_", id, &progression::Quest_Slot::QuestReward);
  return quest;
}

progression::Achievement* AchievementWindow(engine::World& world, Object* root) {
  auto* achievement = Window<progression::Achievement>(
      world, root, "Achievement", "Achieve/achieve_Title", kWindow, kOrder, false);
  Object* window = &achievement->object();
  ui::Text* rate = ui::CreateText(window, "Rate", "", {-220, 215}, {400, 36}, 26);
  ui::Text* effect = ui::CreateText(window, "Effect", "", {220, 215}, {400, 36}, 26);
  achievement->rateText = rate->ref<ui::Text>();
  achievement->effectText = effect->ref<ui::Text>();
  // Shorter and lower than the quest list to make room for the two texts above. Measured from the
  // centre, both lists end at -280 (-30 - 250 and -45 - 235), but this one starts at 190 where the
  // quest list starts at 220, and the texts reach down to 215 - 18 = 197.
  Object* content = RowList(window, {0, -45}, {kWindow.x - 40, 470});
  for (int id : IdsInTableOrder<tables::AchievementTable>())
    Row(content, "Achievement_", id, &progression::Achievement_Slot::AchieveReward);
  return achievement;
}

}  // namespace

// A braced list is evaluated from left to right, so the quest window is made before the
// achievement window. The order must also match the fields of ProgressWindows.
ProgressWindows AddProgressWindows(engine::World& world, Object* root) {
  return {QuestWindow(world, root), AchievementWindow(world, root)};
}

}  // namespace scenes
