/*
 * Builds the sell, discard, extract and equipment box windows, the panel that shows a draw's
 * results, and the currency bar of the main interface. Each window is a closed modal canvas
 * carrying one logic component; the builder makes the widgets, then stores refs to those the
 * component must write or read in its fields and ties the buttons to its methods. AddTradeWindows
 * makes the five windows and last joins the box to the result panel by a callback, which needs
 * both to exist. The currency bar has no window: its texts each carry a shop::Currency component.
 */
#include "scenes/TradeWindows.h"

#include <array>
#include <string>
#include <utility>

#include "core/screens/Keypad.h"
#include "core/terms/ScreenTerms.h"
#include "field/stats/Stat.h"
#include "items/inventory/Slot.h"
#include "items/trade/Delete.h"
#include "items/trade/EquipmentRandom.h"
#include "items/trade/Extract.h"
#include "items/trade/Sell.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/WidgetFactory.h"
#include "scenes/ItemCell.h"
#include "scenes/ProgressCounters.h"
#include "scenes/SceneParts.h"
#include "shop/Currency.h"
#include "shop/RandomReward.h"
#include "tables/ArtPaths.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using Terms = core::ScreenTerms::Trade;

constexpr Color kPanel{0.93f, 0.91f, 0.86f, 1};
constexpr Color kWell{0.82f, 0.8f, 0.75f, 1};
// The channels are 0 to 255 values divided down to the 0 to 1 range that Color takes, so 81
// becomes about 0.32.
constexpr Color kInk{81 / 255.0f, 95 / 255.0f, 105 / 255.0f, 1};
constexpr Color kButton{0.25f, 0.4f, 0.6f, 1};
constexpr Color kCoin{1, 0.8f, 0.2f, 1};
constexpr Color kCash{0.4f, 0.8f, 1, 1};
constexpr Vec2 kDialog{640, 380};
constexpr float kCell = 86;
// The box's offers: "cost,count", as the buy buttons pass them.
constexpr const char* kOneDraw = "300,1";
// Ten draws cost 270 apiece against 300 for a single one. The window also cuts its visible price
// out of this string, so the price shown and the price passed on a click can't drift apart.
constexpr const char* kTenDraws = "2700,10";
// The stepper's buttons, each with its step.
constexpr std::array<int, 4> kSteps = {-10, -1, 1, 10};
// Enough cells for the larger offer. RewardPanel places them as two rows of five, so a higher
// count needs a new layout there as well as a new number here.
constexpr int kResultCells = 10;

// Returns the text it was given, so it can wrap a creation call and the result can still be
// changed in the same statement.
ui::Text* Ink(ui::Text* text) {
  text->color = kInk;
  return text;
}

// A closed modal window with a light panel, on which the item texts' ink reads.
Object* Dialog(engine::World& world, Object* root, std::string name, Vec2 size) {
  Object* canvas = ModalWindow(world, root, std::move(name));
  // The edge is 8 larger than the panel both ways and made before it, which leaves a rim of 4 on
  // every side: 648 by 388 behind a 640 by 380 dialog.
  ui::CreateImage(canvas, "Edge", {}, {size.x + 8, size.y + 8}, kInk);
  ui::CreateImage(canvas, "Panel", {}, size, kPanel);
  // Closing switches off the Canvas component and leaves the object itself active.
  canvas->GetComponent<ui::Canvas>()->SetEnabled(false);
  return canvas;
}

template <class F>
void Action(Object* parent, std::string name, const char* term, Vec2 at, F&& onClick) {
  ui::Button* b = TermButton(parent, std::move(name), term, at, {190, 56}, kButton);
  b->onClick.AddListener(std::forward<F>(onClick));
}

// The image is tinted white so that the art keeps its own colours; the placeholder colour goes to
// the sprite instead.
ui::Image* CurrencyIcon(Object* parent, tables::art::Currency kind, Vec2 at, Color placeholder) {
  ui::Image* image = ui::CreateImage(parent, "Icon", at, {34, 34}, {1, 1, 1, 1});
  image->sprite = video::Sprite::FromPath(tables::art::CurrencyIcon(kind), placeholder);
  image->sprite.label = " ";
  return image;
}

// Positions are centres. The icon ends at at.x - 53 and the text, 160 wide around at.x + 30,
// begins at at.x - 50, so the number starts right beside the icon. The text is empty here and the
// returned ref lets the window fill it in.
engine::Ref<ui::Text> PriceText(Object* parent, std::string name, Vec2 at) {
  CurrencyIcon(parent, tables::art::Currency::Coin, {at.x - 70, at.y}, kCoin);
  ui::Text* text =
      Ink(ui::CreateText(parent, std::move(name), "", {at.x + 30, at.y}, {160, 40}, 28));
  text->hAlign = video::HAlign::Left;
  return text->ref<ui::Text>();
}

// A sub-panel of a window, hidden until its window shows it.
Object* SubPanel(Object* window, std::string name, const char* question) {
  // The panel has the size of the dialog and its centre, so several sub-panels lie exactly over
  // one another and the window must show one at a time.
  Object* panel = ui::CreateRect(window, std::move(name), {}, kDialog);
  Ink(TermText(panel, "Ask", question, {0, 130}, {580, 60}, 28))->wrap = true;
  panel->SetActive(false);
  return panel;
}

// The count field with its stepper; the window holds the count to the stack.
ui::TextInput* CountField(Object* panel) {
  ui::TextInput* field = ui::CreateTextInput(panel, "InputField", {0, 55}, {180, 52}, "");
  auto* pad = panel->AddComponent<core::Keypad>();
  pad->inputField = field->ref<ui::TextInput>();
  pad->minValue = 1;
  // This bound keeps the number at nine digits, which fits a 32-bit int even after a step of 10 is
  // added. It is not the stack's size.
  pad->maxValue = 999999999;
  for (size_t i = 0; i < kSteps.size(); ++i) {
    const int step = kSteps[i];
    // The four buttons land at -250, -145, 145 and 250. Being 100 wide, the inner pair stops at 95
    // from the middle, just clear of the field, which reaches 90. The index tests assume exactly
    // four steps.
    const float x = (i < 2 ? -1.0f : 1.0f) * (i == 0 || i == 3 ? 250.0f : 145.0f);
    // std::to_string writes the minus sign but no plus, so the plus is added by hand: "-10", "-1",
    // "+1", "+10".
    const std::string label = (step > 0 ? "+" : "") + std::to_string(step);
    ui::Button* b =
        ui::CreateButton(panel, "Step" + std::to_string(i), label, {x, 55}, {100, 52}, kButton);
    // The step is copied into the listener because the loop variable is gone by the time of a
    // click. The ref is tested first, so a click without a live keypad does nothing.
    b->onClick.AddListener([p = pad->ref<core::Keypad>(), step] {
      if (p) p->ClickButton(step);
    });
  }
  return field;
}

// Works for any window class with a member named back in lower case. The box and result windows
// spell theirs Back, so they add that button themselves.
template <class C>
void Buttons(Object* panel, C* window, const char* confirmTerm, void (C::*confirm)()) {
  Action(panel, "Confirm", confirmTerm, {-110, -130}, Call(window, confirm));
  Action(panel, "Back", Terms::trade_Back, {110, -130}, Call(window, &C::back));
}

// Three sub-panels share one Sell component, each with its own price text. The single-item and
// count panels both confirm through Sells, so that method has to serve both cases; the third panel
// goes to SellAll.
items::Sell* SellWindow(engine::World& world, Object* root) {
  Object* window = Dialog(world, root, "Sell", kDialog);
  auto* sell = window->AddComponent<items::Sell>();
  Object* one = SubPanel(window, "SellPanel", Terms::trade_SellAsk);
  sell->priceText_0 = PriceText(one, "Price", {0, 20});
  Buttons(one, sell, Terms::trade_Sell, &items::Sell::Sells);
  sell->sellPanel = one->ref();
  Object* count = SubPanel(window, "SellCountPanel", Terms::trade_SellCount);
  sell->inputText = CountField(count)->ref<ui::TextInput>();
  sell->priceText_1 = PriceText(count, "Price", {0, -30});
  Buttons(count, sell, Terms::trade_Sell, &items::Sell::Sells);
  sell->sellCountPanel = count->ref();
  Object* all = SubPanel(window, "SellAllPanel", Terms::trade_SellAll);
  sell->priceText_2 = PriceText(all, "Price", {0, 20});
  Buttons(all, sell, Terms::trade_Sell, &items::Sell::SellAll);
  sell->sellAllPanel = all->ref();
  return sell;
}

// Laid out like the sell window but without prices. Both panels confirm through ItemDelete, and
// the input field belongs to the count panel alone.
items::Delete* DeleteWindow(engine::World& world, Object* root) {
  Object* window = Dialog(world, root, "Delete", kDialog);
  auto* discard = window->AddComponent<items::Delete>();
  Object* one = SubPanel(window, "DeletePanel", Terms::trade_DeleteAsk);
  Buttons(one, discard, Terms::trade_Delete, &items::Delete::ItemDelete);
  discard->deletePanel = one->ref();
  Object* count = SubPanel(window, "DeleteCountPanel", Terms::trade_DeleteCount);
  discard->inputText = CountField(count)->ref<ui::TextInput>();
  Buttons(count, discard, Terms::trade_Delete, &items::Delete::ItemDelete);
  discard->deleteCountPanel = count->ref();
  return discard;
}

// Quests, achievements and the guide count an extraction and a box draw.
items::ProgressCounters Counters() {
  items::ProgressCounters c;
  c.questPlus = QuestCounter();
  c.achievePlus = AchievementCounter();
  c.guidePlus = GuideCounter();
  return c;
}

items::Extract* ExtractWindow(engine::World& world, Object* root) {
  Object* window = Dialog(world, root, "Extract", kDialog);
  auto* extract = window->AddComponent<items::Extract>();
  Ink(TermText(window, "Ask", Terms::trade_ExtractAsk, {0, 130}, {580, 60}, 28))->wrap = true;
  ui::Image* icon = ui::CreateImage(window, "EnchantIcon", {-120, 40}, {80, 80}, {1, 1, 1, 1});
  extract->enchantIcon = icon->ref<ui::Image>();
  // Material ids lie 100 apart: tier 0 takes the icon of kMaterialBase, tier 2 that of
  // kMaterialBase + 200. The sprites are prepared here so the window can pick one by tier index.
  for (int t = 0; t < items::Extract::kTiers; ++t)
    extract->tier[static_cast<size_t>(t)] =
        video::Sprite::FromPath(tables::art::ItemIcon(items::Extract::kMaterialBase + 100 * t));
  ui::Text* gain = Ink(ui::CreateText(window, "PriceText_0", "", {30, 40}, {140, 44}, 30));
  gain->hAlign = video::HAlign::Left;
  extract->priceText_0 = gain->ref<ui::Text>();
  extract->priceText_1 = PriceText(window, "PriceText_1", {0, -35});
  Buttons(window, extract, Terms::trade_Extract, &items::Extract::Extracts);
  extract->counters = Counters();
  return extract;
}

// The box window: the pool as cells, and the two offers.
items::EquipmentRandom* BoxWindow(engine::World& world, Object* root) {
  Object* window = Dialog(world, root, "EquipmentRandom", {1000, 620});
  auto* box = window->AddComponent<items::EquipmentRandom>();
  box->counters = Counters();
  Ink(TermText(window, "Title", Terms::trade_BoxTitle, {-250, 270}, {460, 56}, 34));
  ui::ScrollList* list = ui::CreateScrollList(window, "Pool", {0, 10}, {940, 430}, kWell);
  // Nine cells of 86 with eight gaps of 10 and padding on both sides take 874 of the list's 940
  // width.
  list->columns = 9;
  list->spacing = 10;
  list->padding = 10;
  box->content = list->content->object().ref();
  // A factory rather than a finished cell: every call adds a new cell to the content object it is
  // handed.
  box->slotPref = [](Object& content) { return CreateItemCell(&content, "Slot", {}, kCell); };
  auto b = box->ref<items::EquipmentRandom>();
  auto offer = [&](const char* name, const char* term, const char* costAndCount, float x) {
    ui::Button* button = TermButton(window, name, term, {x, -260}, {240, 64}, kButton);
    // The listener outlives this function, so it copies the ref and the pointer instead of using
    // the lambda's reference captures. The pointer stays valid because both offers are string
    // literals.
    button->onClick.AddListener([b, costAndCount] {
      if (b) b->MakeButton(costAndCount);
    });
    const std::string text = costAndCount;
    CurrencyIcon(window, tables::art::Currency::Cash, {x + 150, -260}, kCash);
    // The price is the part before the comma, so "2700,10" shows as 2700.
    Ink(ui::CreateText(window, std::string(name) + "Cost", text.substr(0, text.find(',')),
                       {x + 210, -260}, {90, 40}, 26));
  };
  offer("Buy_1", Terms::trade_BoxOne, kOneDraw, -330);
  offer("Buy_10", Terms::trade_BoxTen, kTenDraws, 40);
  Action(window, "Back", Terms::trade_Back, {380, 270}, Call(box, &items::EquipmentRandom::Back));
  return box;
}

shop::RandomReward* RewardPanel(engine::World& world, Object* root) {
  Object* window = Dialog(world, root, "RandomReward", {620, 400});
  // Over the box window that shows it.
  window->GetComponent<ui::Canvas>()->sortingOrder += 1;
  Ink(TermText(window, "Title", Terms::trade_RewardTitle, {0, 150}, {500, 56}, 34));
  Object* cells = ui::CreateRect(window, "SlotList", {0, 10}, {560, 200});
  for (int i = 0; i < kResultCells; ++i) {
    // The column is i % 5 and the row changes at 5: cell 0 sits at (-220, 50), cell 7 at (0, -50).
    // The cells start hidden.
    const float x = -220.0f + 110.0f * static_cast<float>(i % 5);
    const float y = i < 5 ? 50.0f : -50.0f;
    CreateItemCell(cells, "Slot" + std::to_string(i), {x, y}, kCell)->object().SetActive(false);
  }
  auto* reward = window->AddComponent<shop::RandomReward>();
  reward->slotList = cells->ref();
  Action(window, "Back", Terms::trade_Back, {0, -150}, Call(reward, &shop::RandomReward::Back));
  return reward;
}

}  // namespace

TradeWindows AddTradeWindows(engine::World& world, Object* root) {
  TradeWindows w;
  w.sell = SellWindow(world, root);
  w.extract = ExtractWindow(world, root);
  w.discard = DeleteWindow(world, root);
  w.reward = RewardPanel(world, root);
  w.box = BoxWindow(world, root);
  // The box knows the panel through this callback alone. The panel receives the address of the
  // caller's list, which can be relied on only while the caller keeps that list alive.
  w.box->showResult = [r = w.reward->ref<shop::RandomReward>()](const tables::EquipmentList& list) {
    if (shop::RandomReward* panel = r.Get()) panel->Result(&list, nullptr, nullptr);
  };
  return w;
}

void AddCurrencyBar(Object* hud) {
  // The balances along the top, between the info log and the menu, and the level and
  // the combat power beneath them.
  Object* bar = ui::CreateRect(hud, "Currency", {0, 320}, {660, 80});
  // Takes the middle of the text's left edge and turns it into the centre that CreateText wants: a
  // left edge of -300 and a width of 130 give -235. The component gets no settings here, so the
  // texts differ just in name, place and width.
  auto text = [&](const char* name, Vec2 leftMiddle, float width) {
    ui::Text* t =
        ui::CreateText(bar, name, "", {leftMiddle.x + width / 2, leftMiddle.y}, {width, 36}, 20);
    t->hAlign = video::HAlign::Left;
    t->object().AddComponent<shop::Currency>();
  };
  const std::array<std::pair<const char*, tables::art::Currency>, 4> kinds = {
      {{"CoinText", tables::art::Currency::Coin},
       {"CashText", tables::art::Currency::Cash},
       {"MileageText", tables::art::Currency::Mileage},
       {"SoulText", tables::art::Currency::Soul}}};
  float left = -330;
  for (const auto& entry : kinds) {
    const tables::art::Currency kind = entry.second;
    // Cash, mileage and soul share one placeholder colour; coin has its own.
    CurrencyIcon(bar, kind, {left + 17, 18}, kind == tables::art::Currency::Coin ? kCoin : kCash);
    text(entry.first, {left + 30, 18}, 130);
    // The step is the 30 kept for the icon plus the 130 of the text. Four entries run from -330 to
    // 310, inside the bar's 660 width.
    left += 160;
  }
  using Labels = core::ScreenTerms::Currency;
  TermText(bar, "LvLabel", Labels::currency_Lv, {-130, -20}, {50, 36}, 20);
  text("Lv", {-100, -20}, 60);
  TermText(bar, "AtkLabel", Labels::currency_Combat, {0, -20}, {80, 36}, 20);
  text("Atk", {42, -20}, 100);
  // The version in a corner, out of the way.
  Object* corner = ui::CreateRect(hud, "VersionCorner", {-560, -345}, {140, 28});
  ui::Text* version = ui::CreateText(corner, "Version", "", {}, {140, 28}, 16);
  version->object().AddComponent<shop::Currency>();
}

}  // namespace scenes
