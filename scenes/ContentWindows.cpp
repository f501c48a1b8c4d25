/*
 * Builds the dungeon, mine and crafting windows, together with the countdown and exit button of a
 * dungeon run. Each window's component is made first, then tabs, lists and panels are created
 * under it and handed over as references. Parts are numbered by the order in which they are
 * created, as noted at the builders, so a child added in the middle shifts those after it. The
 * handlers written out here check their reference first and do nothing once its target is gone.
 */
#include "scenes/ContentWindows.h"

#include <string>
#include <vector>

#include "core/terms/ScreenTerms.h"
#include "core/terms/TermKeys.h"
#include "items/inventory/Slot.h"
#include "platform/ui/TextInput.h"
#include "progression/content/Content.h"
#include "progression/content/ContentRules.h"
#include "progression/content/Content_Count.h"
#include "progression/content/Content_Timer.h"
#include "progression/content/Craft.h"
#include "progression/content/Mining.h"
#include "scenes/ItemCell.h"
#include "scenes/ProgressCounters.h"
#include "scenes/WindowParts.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using ContentTerm = core::ScreenTerms::Content;
using CraftTerm = core::ScreenTerms::Craft;
using MineTerm = core::ScreenTerms::Mine;

constexpr Color kRow{0.16f, 0.2f, 0.28f, 1};
constexpr Color kLock{0.05f, 0.05f, 0.08f, 0.9f};
// One tab per dungeon kind. It has to match kDungeonTabLevels, which ContentTab indexes by kind,
// and the captions below.
constexpr int kKinds = 8;
constexpr float kPreviewCell = 44;

const char* const kContentTabs[kKinds] = {ContentTerm::content_Tab_0, ContentTerm::content_Tab_1,
                                          ContentTerm::content_Tab_2, ContentTerm::content_Tab_3,
                                          ContentTerm::content_Tab_4, ContentTerm::content_Tab_5,
                                          ContentTerm::content_Tab_6, ContentTerm::content_Tab_7};
const char* const kCraftTabs[progression::Craft::kTabs] = {
    CraftTerm::craft_Tab_0, CraftTerm::craft_Tab_1,  CraftTerm::craft_Tab_2,
    CraftTerm::craft_Tab_3, CraftTerm::craft_Tab_4,  CraftTerm::craft_Tab_5,
    CraftTerm::craft_Tab_6, CraftTerm::craft_Tab_7,  CraftTerm::craft_Tab_8,
    CraftTerm::craft_Tab_9, CraftTerm::craft_Tab_10, CraftTerm::craft_Tab_11,
    CraftTerm::craft_Tab_12};

// The 11 preview cells of a panel, in a row: the panel's child 4.
void PreviewCells(Object* panel, Vec2 at, int perRow) {
  Object* holder = ui::CreateRect(panel, "Preview", at, {perRow * (kPreviewCell + 4), 100});
  for (int i = 0; i < progression::Content::kPreviewCells; ++i) {
    // Centres each full row on the holder: with 6 per row the step is 48, so cell 0 is at -2.5 *
    // 48 = -120 and cell 5 at 120.
    const float x = (static_cast<float>(i % perRow) - (perRow - 1) / 2.0f) * (kPreviewCell + 4);
    const float y = -static_cast<float>(i / perRow) * (kPreviewCell + 4);
    CreateItemCell(holder, "Cell" + std::to_string(i), {x, y}, kPreviewCell)
        ->object()
        .SetActive(false);
  }
}

// A caption term with a number beside it: "Lv. 10 - 24".
void TermAndNumber(Object* parent, std::string name, const char* term, const std::string& number,
                   Vec2 at) {
  // The box makes caption and value one child of the parent, so the pair takes a single child
  // number. The caption's right edge (-50 + 70) and the value's left edge (70 - 50) meet at x =
  // 20.
  Object* box = ui::CreateRect(parent, std::move(name), at, {240, 30});
  TermText(box, "Caption", term, {-50, 0}, {140, 30}, 20)->hAlign = video::HAlign::Right;
  ui::CreateText(box, "Value", number, {70, 0}, {100, 30}, 20)->hAlign = video::HAlign::Left;
}

// One dungeon: 0 its name, 1 its level range, 2 "Enter", 3 its time, 4 the preview.
void DungeonPanel(Object* list, progression::Content* content, const DungeonListing& d) {
  // An entry that cannot be parsed still gets a panel, with map 0 for its name and an empty range
  // and time. "10,24,10100,120" shows levels 10 - 24 and 120 seconds.
  const auto entry = progression::ContentRules::ParseEntry(d.entry);
  ui::Image* back = ui::CreateImage(list, "Dungeon_" + std::to_string(d.id), {}, {860, 110}, kRow);
  Object* panel = &back->object();
  Label(panel, "Name", core::TermKeys::Map(entry ? entry->map : 0), {-300, 30}, {240, 36}, 24);
  const std::string range =
      entry ? std::to_string(entry->minLv) + " - " + std::to_string(entry->maxLv) : std::string();
  TermAndNumber(panel, "Level", ContentTerm::content_Level, range, {-300, -5});
  ui::Button* enter = TermButton(panel, progression::Content::kEnterButton, "Content/content_Enter",
                                 {340, 0}, {160, 60}, kWindowButton);
  // The handler owns a copy of the entry text, since d.entry is only a view.
  enter->onClick.AddListener(
      [c = content->ref<progression::Content>(), id = d.id, text = std::string(d.entry)] {
        if (c) c->Enter(id, text);
      });
  TermAndNumber(panel, "Time", ContentTerm::content_Seconds,
                entry ? std::to_string(entry->seconds) : std::string(), {-300, -38});
  PreviewCells(panel, {40, 20}, 6);
  content->content.push_back(panel->ref());
}

// A kind's tab: 0 its caption, 1 and 2 its art, 3 the entries left, 4 the level lock
// whose child 1 holds the level.
Object* ContentTab(Object* window, int kind, progression::Content_Tab* tabs) {
  // Steps of 110 from -385 put kind 7 at 385, so the eight tabs are centred.
  const float x = -385 + 110.0f * static_cast<float>(kind);
  ui::Button* b = TermButton(window, "Tab" + std::to_string(kind), kContentTabs[kind], {x, 200},
                             {104, 56}, kWindowButton);
  b->object().children()[0]->GetComponent<ui::Text>()->fontSize = 18;
  b->onClick.AddListener([t = tabs->ref<progression::Content_Tab>(), kind] {
    if (t) t->TabClick(static_cast<size_t>(kind));
  });
  Object* tab = &b->object();
  // Icon and Frame are empty rectangles, yet they have to be made here: they take places 1 and 2,
  // which leaves Remaining as 3 and Lock as 4.
  ui::CreateRect(tab, "Icon", {}, {104, 56});
  ui::CreateRect(tab, "Frame", {}, {104, 56});
  ui::CreateText(tab, "Remaining", "", {0, -40}, {110, 22}, 14);
  ui::Image* lock = ui::CreateImage(tab, "Lock", {}, {104, 56}, kLock);
  TermText(&lock->object(), "Caption", ContentTerm::content_Lock, {0, 10}, {100, 24}, 14);
  ui::CreateText(&lock->object(), "Level", std::to_string(kDungeonTabLevels[kind]), {0, -12},
                 {100, 24}, 18);
  return tab;
}

// The question asked before a reset. It starts hidden, and Content gets a reference to the panel.
// Confirm calls Content::ContentReset, while Cancel only hides the panel and leaves Content alone.
void ResetPanel(Object* window, progression::Content* content) {
  ui::Image* back = ui::CreateImage(window, "ResetPanel", {}, {520, 220}, kWindowPanel);
  Object* panel = &back->object();
  TermText(panel, "Ask", ContentTerm::content_ResetAsk, {0, 40}, {480, 80}, 24)->wrap = true;
  auto c = content->ref<progression::Content>();
  TermButton(panel, "Confirm", ContentTerm::content_ResetConfirm, {-100, -60}, {160, 56},
             kWindowButton)
      ->onClick.AddListener([c] {
        if (c) c->ContentReset();
      });
  TermButton(panel, "Cancel", core::ScreenTerms::Button::button_Cancel, {100, -60}, {160, 56},
             kWindowButton)
      ->onClick.AddListener([p = panel->ref()] {
        if (p) p->SetActive(false);
      });
  panel->SetActive(false);
  content->resetPanel = panel->ref();
}

// The countdown of a run and the way out, over the field.
void RunScreens(engine::World& world, Object* root, progression::Content* content) {
  Object* timerCanvas = InterfaceCanvas(world, root, "Content_Timer", core::SortOrder::kHud);
  // The countdown lies over the field, so its canvas must let touches through.
  timerCanvas->GetComponent<ui::Canvas>()->pointerInput = false;
  ui::CreateImage(timerCanvas, "Back", {0, 300}, {200, 56}, {0, 0, 0, 0.5f})->raycastTarget = false;
  ui::Text* text = ui::CreateText(timerCanvas, "Timer", "00:00", {0, 300}, {200, 56}, 40);
  auto* timer = timerCanvas->AddComponent<progression::Content_Timer>();
  timer->timer = text->ref<ui::Text>();
  // The timer is hidden by turning off its canvas while its object stays active; the exit button
  // below is hidden the other way round, by its object, with its canvas left on.
  timerCanvas->GetComponent<ui::Canvas>()->SetEnabled(false);
  content->timer = timer->ref<progression::Content_Timer>();
  Object* exitCanvas = InterfaceCanvas(world, root, "ContentExit", core::SortOrder::kHud);
  ui::Button* exit = TermButton(exitCanvas, "Exit", ContentTerm::content_Exit, {-565, 60},
                                {140, 60}, {0.6f, 0.25f, 0.25f, 1});
  exit->onClick.AddListener([c = content->ref<progression::Content>()] {
    if (c) c->Exit();
  });
  exit->object().SetActive(false);
  content->exitButton = exit->object().ref();
  root->AddComponent<progression::Content_View>()->content = content->ref<progression::Content>();
}

// Makes the tabs and their empty lists first, so that the listings can then be dropped into the
// list of their kind. The reset panel comes after the lists and so lies over them. Both components
// are returned because AddContentWindows hands each of them on.
std::pair<progression::Content*, progression::Content_Count*> DungeonWindow(engine::World& world,
                                                                            Object* root) {
  auto* content = Window<progression::Content>(world, root, "Content", ContentTerm::content_Title);
  content->counters = {QuestCounter(), AchievementCounter(), GuideCounter()};
  Object* window = &content->object();
  auto* tabs = window->AddComponent<progression::Content_Tab>();
  auto* count = window->AddComponent<progression::Content_Count>();
  std::vector<Object*> lists;
  for (int kind = 0; kind < kKinds; ++kind) {
    Object* tab = ContentTab(window, kind, tabs);
    tabs->tab.push_back(tab->ref());
    count->tab.push_back(tab->ref());
    Object* list = RowList(window, {0, -60}, {kWindowSize.x - 40, 440});
    // RowList returns the inner object that holds the rows. The climb stops at the ancestor right
    // below the window, the outermost piece of the list, so that showing or hiding it takes the
    // whole list along.
    Object* panel = list;
    while (panel->parent() && panel->parent() != window) panel = panel->parent();
    panel->name = "TabPanel" + std::to_string(kind);
    panel->SetActive(kind == 0);
    tabs->tabPanel.push_back(panel->ref());
    lists.push_back(list);
  }
  for (const DungeonListing& d : kDungeonListings) {
    const int kind = progression::ContentRules::KindOf(d.id);
    // A listing whose kind is outside 0 to 7 gets no panel; the check keeps the index within
    // lists.
    if (kind >= 0 && kind < kKinds) DungeonPanel(lists[static_cast<size_t>(kind)], content, d);
  }
  ResetPanel(window, content);
  RunScreens(world, root, content);
  return {content, count};
}

// One panel per map in kMineMaps, side by side at x = -300, 0 and 300.
progression::Mining* MineWindow(engine::World& world, Object* root) {
  auto* mining = Window<progression::Mining>(world, root, "Mining", MineTerm::mine_Title);
  Object* window = &mining->object();
  for (size_t i = 0; i < kMineMaps.size(); ++i) {
    const float x = -300.0f + 300.0f * static_cast<float>(i);
    ui::Image* back =
        ui::CreateImage(window, "Mine_" + std::to_string(i), {x, -30}, {280, 440}, kRow);
    Object* panel = &back->object();
    Label(panel, "Name", core::TermKeys::Map(kMineMaps[i]), {0, 180}, {260, 48}, 28);
    TermText(panel, "Drops", MineTerm::mine_Drops, {0, 120}, {260, 30}, 20);
    // The map travels as text, so the first panel enters with "11001".
    TermButton(panel, "Enter", MineTerm::mine_Enter, {0, -170}, {180, 60}, kWindowButton)
        ->onClick.AddListener(
            [m = mining->ref<progression::Mining>(), map = std::to_string(kMineMaps[i])] {
              if (m) m->Enter(map);
            });
    // An empty filler for place 3: after Name, Drops and Enter it makes the preview child 4, as in
    // a dungeon's panel.
    ui::CreateRect(panel, "Space", {}, {1, 1});
    PreviewCells(panel, {0, 60}, 4);
    mining->content.push_back(panel->ref());
  }
  return mining;
}

// One recipe row: 0 the button's own caption (empty), 1 the product's name, 2 its cell.
std::function<Object*(Object&)> RecipeRow() {
  // Returns a builder that makes a row in whatever list it is given. It captures nothing, so Craft
  // can keep it and call it at any time.
  return [](Object& list) {
    ui::Button* b = ui::CreateButton(&list, "Recipe", "", {}, {400, 70}, kRow);
    Object* row = &b->object();
    ui::CreateText(row, "Name", "", {40, 0}, {280, 36}, 22)->hAlign = video::HAlign::Left;
    items::Slot* cell = CreateItemCell(row, "Slot", {-160, 0}, 60);
    auto* slot = row->AddComponent<progression::CraftSlot>();
    slot->slot = cell->ref<items::Slot>();
    b->onClick.AddListener([s = slot->ref<progression::CraftSlot>()] {
      if (s) s->Click();
    });
    return row;
  };
}

// The right half of the crafting window. The product and the ingredient cells start hidden and are
// handed to Craft, the cells in the order of k.
void CraftDetail(Object* window, progression::Craft* craft) {
  Object* detail = ui::CreateRect(window, "CraftItem", {220, 90}, {440, 100});
  ui::CreateImage(detail, "Frame", {}, {440, 100}, kRow)->raycastTarget = false;
  ui::CreateText(detail, "Name", "", {50, 0}, {300, 40}, 26);
  CreateItemCell(detail, "Slot", {-160, 0}, 80);
  detail->SetActive(false);
  craft->craftItem = detail->ref();
  for (int k = 0; k < progression::Craft::kIngredients; ++k) {
    // Two columns, filled left to right and then down: k = 3 lands at x = 110 + 220 = 330, y = -10
    // - 78 = -88.
    const float x = 110.0f + 220.0f * static_cast<float>(k % 2);
    const float y = -10.0f - 78.0f * static_cast<float>(k / 2);
    Object* cell = ui::CreateRect(window, "Cost" + std::to_string(k), {x, y}, {210, 72});
    ui::CreateImage(cell, "Frame", {}, {210, 72}, kRow)->raycastTarget = false;
    ui::CreateText(cell, "Name", "", {30, 14}, {140, 28}, 16);
    ui::CreateText(cell, "Count", "", {30, -16}, {140, 28}, 18);
    CreateItemCell(cell, "Slot", {-70, 0}, 60);
    cell->SetActive(false);
    craft->costItem.push_back(cell->ref());
  }
  TermText(window, "CountCaption", CraftTerm::craft_Count, {120, -240}, {100, 40}, 22);
  craft->inputText =
      ui::CreateTextInput(window, "Input", {220, -240}, {100, 44}, "")->ref<ui::TextInput>();
  TermButton(window, "CraftButton", CraftTerm::craft_Craft, {360, -240}, {160, 60}, kWindowButton)
      ->onClick.AddListener(Call(craft, &progression::Craft::CraftClick));
}

progression::Craft* CraftWindow(engine::World& world, Object* root) {
  auto* craft = Window<progression::Craft>(world, root, "Craft", CraftTerm::craft_Title);
  craft->counters = {QuestCounter(), AchievementCounter(), GuideCounter()};
  craft->craftSlot = RecipeRow();
  Object* window = &craft->object();
  for (int t = 0; t < progression::Craft::kTabs; ++t) {
    // Seven tabs go in the upper row and the rest below: t = 9 is at column 2, x = -390 + 260 =
    // -130, y = 170.
    const float x = -390 + 130.0f * static_cast<float>(t % 7);
    const float y = t < 7 ? 210 : 170;
    ui::Button* b = TermButton(window, "Tab" + std::to_string(t), kCraftTabs[t], {x, y}, {124, 36},
                               kWindowButton);
    b->object().children()[0]->GetComponent<ui::Text>()->fontSize = 16;
    b->onClick.AddListener([c = craft->ref<progression::Craft>(), t] {
      if (c) c->ShowTab(t);
    });
    Object* list = RowList(window, {-230, -95}, {420, 390});
    Object* panel = list;
    while (panel->parent() && panel->parent() != window) panel = panel->parent();
    panel->name = "Recipes" + std::to_string(t);
    panel->SetActive(t == 0);
    // Both vectors are indexed by t and must be filled in step: tabContent holds the list itself,
    // where rows belong, tabPanel the outer piece that is shown or hidden.
    craft->tabContent.push_back(list->ref());
    craft->tabPanel.push_back(panel->ref());
  }
  CraftDetail(window, craft);
  return craft;
}

}  // namespace

// The braces evaluate their items from left to right, so the windows are made in the order
// dungeon, mine, craft.
ContentWindows AddContentWindows(engine::World& world, Object* root) {
  auto [content, count] = DungeonWindow(world, root);
  return {content, count, MineWindow(world, root), CraftWindow(world, root)};
}

}  // namespace scenes
