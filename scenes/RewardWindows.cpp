/*
 * Builds the calendar, costume, card and artifact windows and wires each to the progression
 * component that runs it. Each builder makes the window with its component, lays out the cells,
 * and then stores references to the parts the component fills or shows later. Many texts start
 * empty for that reason. The components find cell parts by child position, so the order in which
 * children are created is part of the contract. Button actions hold references to their component
 * and do nothing once it is gone.
 */
#include "scenes/RewardWindows.h"

#include <map>
#include <string>
#include <vector>

#include "core/terms/ScreenTerms.h"
#include "core/terms/TermKeys.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemIds.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "progression/collections/Artifact.h"
#include "progression/collections/Card.h"
#include "progression/collections/Costume.h"
#include "progression/rewards/Daily.h"
#include "scenes/FieldTemplates.h"
#include "scenes/ItemCell.h"
#include "scenes/SceneParts.h"
#include "scenes/WindowParts.h"
#include "shop/RandomReward.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

constexpr Color kCell{0.16f, 0.2f, 0.28f, 1};
constexpr Color kGold{0.95f, 0.75f, 0.2f, 1};
constexpr const char* kClaimedMark = "\u2713";  // a sign, the same in every language

// Day `day`: the day's number (child 0), its reward cell (child 1) and the claimed
// mark (child 2), as the calendar reads them.
void DayCell(Object* grid, int day) {
  constexpr Vec2 kSize{112, 100};
  const int i = day - 1;
  // Seven days to a row, with column 3 in the middle: day 1 (i = 0) is at x -366, y 150, day 7 at
  // x 366, and day 8 starts the next row at y 42. A fourth row ends at -224, just above the reward
  // button's top edge at -236, so a fifth row would run into the button.
  const Vec2 at{static_cast<float>(i % 7 - 3) * 122, 150 - static_cast<float>(i / 7) * 108};
  ui::Image* back = ui::CreateImage(grid, "Day" + std::to_string(day), at, kSize, kCell);
  Object* cell = &back->object();
  ui::CreateText(cell, "Day", std::to_string(day), {0, 36}, {100, 24}, 18)->raycastTarget = false;
  CreateItemCell(cell, "Slot", {0, -10}, 62);
  ui::Image* mark = ui::CreateImage(cell, "Claimed", {}, kSize, {0, 0, 0, 0.55f});
  ui::Text* tick = ui::CreateText(&mark->object(), "Mark", kClaimedMark, {}, kSize, 56);
  tick->color = kGold;
  // The tick is a child of the shade, so this one switch shows or hides both.
  mark->object().SetActive(false);
}

progression::Daily* CalendarWindow(engine::World& world, Object* root) {
  auto* daily =
      Window<progression::Daily>(world, root, "Daily", core::ScreenTerms::Daily::daily_Title);
  Object* window = &daily->object();
  Object* grid = ui::CreateRect(window, "Panel", {}, kWindowSize);
  // The grid holds day cells and nothing else, so day d is child d - 1. The reward button goes on
  // the window instead, which keeps that numbering intact.
  for (int day = 1; day <= progression::Daily::kDays; ++day) DayCell(grid, day);
  ui::Button* claim = TermButton(window, "RewardButton", core::ScreenTerms::Daily::daily_Reward,
                                 {0, -262}, {320, 52}, kWindowButton);
  claim->onClick.AddListener([d = daily->ref<progression::Daily>()] {
    if (d) d->Reward();
  });
  daily->panel = grid->ref();
  daily->rewardButton = claim->object().ref();
  return daily;
}

// Costume i's cell: 0 the preview, 1 the name, 2 the stats, 3 the equip button, 4 the
// buy button, as the costume manager reads them. Only costume 1 is sold here; the
// others come from the store, whose buttons come with it.
void CostumeCell(Object* cells, int i, progression::Costume* costume) {
  constexpr Vec2 kSize{176, 420};
  // Cell 2 is in the middle: cells 0 to 4 stand at x -368 to 368, 184 apart, which leaves 8 units
  // between cells 176 wide.
  const Vec2 at{static_cast<float>(i - 2) * 184, 10};
  ui::Image* back = ui::CreateImage(cells, "Costume" + std::to_string(i), at, kSize, kCell);
  Object* cell = &back->object();
  ui::Image* preview = ui::CreateImage(cell, "Preview", {0, 120}, {100, 150}, {1, 1, 1, 1});
  preview->sprite = CostumeLook(i);
  preview->raycastTarget = false;
  ui::CreateText(cell, "Name", "", {0, 25}, {168, 38}, 24);
  ui::Text* stats = ui::CreateText(cell, "Stats", "", {0, -68}, {168, 130}, 14);
  stats->wrap = true;
  auto self = costume->ref<progression::Costume>();
  // Equip and Buy share one place and size, so at most one of them should be shown at a time. Both
  // start from that state: Equip is hidden, and Buy is shown on the cash costume alone.
  ui::Button* equip = ui::CreateButton(cell, "Equip", "", {0, -165}, {150, 50}, {1, 1, 1, 1});
  equip->disabledColor = {1, 1, 1, 1};  // the manager tints it
  // The label is taken as the button's first child; a child placed before it would break this
  // lookup and the one for Buy below.
  equip->object().children()[0]->GetComponent<ui::Text>()->fontSize = 22;
  equip->onClick.AddListener([self, i] {
    if (self) self->Equip(i);
  });
  equip->object().SetActive(false);  // shown once owned
  ui::Button* buy = TermButton(cell, "Buy", core::ScreenTerms::Costume::costume_Buy, {0, -165},
                               {150, 50}, kWindowButton);
  buy->object().children()[0]->GetComponent<ui::Text>()->fontSize = 15;
  buy->onClick.AddListener([self] {
    if (self) self->ButtonSetting();
  });
  buy->object().SetActive(i == progression::Costume::kCashCostume);
}

// The confirmation of the cash purchase: a shade over the window whose first child
// holds the question, "Buy" (bound when the panel opens) and "Cancel".
Object* BuyPanel(Object* window) {
  // The shade is the object to show and hide; the dialog has to stay its first child, since the
  // question and both buttons are looked up through it.
  ui::Image* shade = ui::CreateImage(window, "BuyPanel", {}, {1280, 720}, {0, 0, 0, 0.6f});
  Object* panel = &shade->object();
  ui::Image* dialog = ui::CreateImage(panel, "Dialog", {}, {560, 240}, kWindowPanel);
  Object* box = &dialog->object();
  TermText(box, "Text", core::ScreenTerms::Costume::costume_BuyAsk, {0, 40}, {520, 100}, 26)->wrap =
      true;
  TermButton(box, "Buy", core::ScreenTerms::Costume::costume_BuyConfirm, {-120, -70}, {200, 56},
             kWindowButton);
  // Cancel hides the shade and with it the whole dialog. It leaves the costume component
  // untouched.
  TermButton(box, "Cancel", core::ScreenTerms::Button::button_Cancel, {120, -70}, {200, 56},
             kWindowButton)
      ->onClick.AddListener([self = panel->ref()] {
        if (Object* o = self.Get()) o->SetActive(false);
      });
  panel->SetActive(false);
  return panel;
}

progression::Costume* CostumeWindow(engine::World& world, Object* root) {
  auto* costume =
      Window<progression::Costume>(world, root, "Costume", core::ScreenTerms::Menu::menu_Costume);
  Object* window = &costume->object();
  Object* cells = ui::CreateRect(window, "Cells", {}, kWindowSize);
  // Cells are created in index order, so a cell's position under content equals the costume number
  // that its Equip button passes on. The effect text and the purchase panel are children of the
  // window and do not shift these positions.
  for (int i = 0; i < progression::Costume::kCostumes; ++i) CostumeCell(cells, i, costume);
  ui::Text* effect = ui::CreateText(window, "Effect", "", {0, -258}, {900, 90}, 18);
  costume->content = cells->ref();
  costume->effect = effect->ref<ui::Text>();
  costume->buyPanel = BuyPanel(window)->ref();
  return costume;
}

// Card n's cell, named by its number: 0 the card's image, 1 the count, then the
// monster's name.
void CardCell(Object* group, int n, size_t column, progression::Card* card) {
  constexpr Vec2 kSize{128, 92};
  // Columns are 136 apart from x -340. Column 5 is at 340 and ends at 404, inside the 860-wide
  // row's half width of 430; a seventh card would start at 412 and run past the edge.
  const Vec2 at{-340 + static_cast<float>(column) * 136, -12};
  ui::Image* back =
      ui::CreateImage(group, "Card" + std::to_string(n), at, kSize, {0.22f, 0.27f, 0.36f, 1});
  Object* cell = &back->object();
  // The image starts faint, at 0.4 opacity.
  ui::Image* image = ui::CreateImage(cell, "Image", {0, 16}, {52, 52}, {1, 1, 1, 0.4f});
  image->sprite = video::Sprite::FromPath(items::IconPath(progression::Card::kFirstItem + n),
                                          {0.55f, 0.75f, 0.95f, 1});
  image->sprite.label = " ";
  image->raycastTarget = false;
  ui::CreateText(cell, "Count", "", {0, -22}, {124, 20}, 15)->raycastTarget = false;
  ui::Text* name = ui::CreateText(cell, "Name", "", {0, -38}, {124, 18}, 12);
  // Only the term is set here; unlike TermText, this does not translate the text at once.
  name->object().AddComponent<loc::LocalizedText>()->term = core::TermKeys::Monster(n);
  name->raycastTarget = false;
  // The button sits on the cell itself, so the whole cell can be pressed. The image and both texts
  // have raycastTarget off so that they do not take the touch in its place.
  auto* button = cell->AddComponent<ui::Button>();
  // Collect receives the pressed cell's object, not the card's number.
  button->onClick.AddListener([c = card->ref<progression::Card>(), self = cell->ref()] {
    if (c) c->Collect(self.Get());
  });
}

progression::Card* CardWindow(engine::World& world, Object* root) {
  auto* card = Window<progression::Card>(world, root, "Card", core::ScreenTerms::Menu::menu_Card);
  Object* window = &card->object();
  // One group per region (the card number's hundreds), each in table order.
  std::map<int, std::vector<int>> regions;
  // Integer division drops the last two digits: card 203 goes to region 2, whose header then uses
  // the map term for 200. The map sorts the regions by number, whatever order the table has them
  // in.
  for (int n : progression::Card::Numbers()) regions[n / 100].push_back(n);
  Object* content = RowList(window, {0, -10}, {kWindowSize.x - 40, 480});
  for (const auto& [region, numbers] : regions) {
    ui::Image* row =
        ui::CreateImage(content, "Region" + std::to_string(region), {}, {860, 130}, kCell);
    ui::Text* header = ui::CreateText(&row->object(), "Name", "", {0, 46}, {840, 30}, 20);
    header->hAlign = video::HAlign::Left;
    header->object().AddComponent<loc::LocalizedText>()->term = core::TermKeys::Map(region * 100);
    // The column is the card's place within its region, not derived from its number, so gaps in
    // the numbering leave no gaps in the row.
    for (size_t k = 0; k < numbers.size(); ++k) CardCell(&row->object(), numbers[k], k, card);
  }
  ui::Text* effect = ui::CreateText(window, "Effect", "", {-220, -275}, {440, 36}, 24);
  TermText(window, "Hint", core::ScreenTerms::Card::card_Hint, {230, -275}, {440, 36}, 18);
  card->content = content->ref();
  card->effectText = effect->ref<ui::Text>();
  return card;
}

}  // namespace

RewardWindows AddRewardWindows(engine::World& world, Object* root) {
  // The braces are evaluated left to right, so the windows are created in this order. The artifact
  // member stays null, because that window also needs a reward panel and has its own builder.
  return {CalendarWindow(world, root), CostumeWindow(world, root), CardWindow(world, root)};
}

// Every artifact as a cell, then the price cell, the fragments held and the make
// button along the bottom.
progression::Artifact* AddArtifactWindow(engine::World& world, Object* root,
                                         shop::RandomReward* reward) {
  // Nine columns just fit the 880-wide list: 9 * 86 for cells, 8 * 10 for spacing and 2 * 10 for
  // padding make 874. At 87 they would need 883.
  constexpr float kArtifactCell = 86;
  auto* artifact = Window<progression::Artifact>(world, root, "Artifact",
                                                 core::ScreenTerms::Menu::menu_Artifact);
  Object* window = &artifact->object();
  ui::ScrollList* list = ui::CreateScrollList(window, "List", {0, 40}, {880, 400}, kCell);
  list->columns = 9;
  list->spacing = 10;
  list->padding = 10;
  artifact->content = list->content->object().ref();
  // The component calls this to make each artifact's cell under the content it passes in.
  artifact->slotPref = [](Object& content) {
    return CreateItemCell(&content, "Slot", {}, kArtifactCell);
  };
  artifact->makeSlot =
      CreateItemCell(window, "MakeSlot", {-260, -240}, kArtifactCell)->ref<items::Slot>();
  ui::Text* count = ui::CreateText(window, "CountText", "", {-130, -240}, {160, 40}, 26);
  artifact->countText = count->ref<ui::Text>();
  TermButton(window, "Make", core::ScreenTerms::Artifact::artifact_Make, {150, -240}, {260, 64},
             kWindowButton)
      ->onClick.AddListener([a = artifact->ref<progression::Artifact>()] {
        if (a) a->Make();
      });
  // With no reward panel the reference is empty, and a make then shows no result. The panel is
  // given the address of the caller's list, which is not copied here.
  artifact->showResult =
      [r = reward ? reward->ref<shop::RandomReward>()
                  : engine::Ref<shop::RandomReward>()](const tables::EquipmentList& list) {
        if (shop::RandomReward* panel = r.Get()) panel->Result(&list, nullptr, nullptr);
      };
  return artifact;
}

}  // namespace scenes
