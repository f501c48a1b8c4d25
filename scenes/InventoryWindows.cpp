/*
 * Builds the inventory window with its worn-item cells, the slot expansion window and the item
 * panel, and ties them to each other and to the field. AddInventoryWindows runs the builders in
 * order of need: the inventory first, the worn cells on top of it, then the expansion window, and
 * the item panel last, since it takes both the equipment and the inventory's canvas. The item
 * panel in turn builds the growth windows its buttons open. Click listeners hold references tested
 * when they run, and the panel's field queries look up their singletons at each call.
 */
#include "scenes/InventoryWindows.h"

#include <string>
#include <utility>

#include "core/terms/ScreenTerms.h"
#include "field/controls/Controller.h"
#include "field/controls/ControllerPotion.h"
#include "field/maps/MapManager.h"
#include "field/maps/WorldMap.h"
#include "field/player/Player.h"
#include "field/stats/StatInputs.h"
#include "items/growth/Enchant.h"
#include "items/growth/Refining.h"
#include "items/growth/Transcendence.h"
#include "items/growth/Upgrade.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemPanel.h"
#include "items/inventory/Slot.h"
#include "items/inventory/SlotBuy.h"
#include "items/trade/Delete.h"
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
#include "platform/ui/WidgetFactory.h"
#include "scenes/ButtonBar.h"
#include "scenes/GrowthWindows.h"
#include "scenes/ItemCell.h"
#include "scenes/SceneParts.h"
#include "scenes/TradeWindows.h"
#include "tables/ArtPaths.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using Terms = core::ScreenTerms::Inventory;
using ButtonTerms = core::ScreenTerms::ItemButton;

// Light panels, on which the item texts' dark blue-grey reads.
constexpr Color kPanel{0.93f, 0.91f, 0.86f, 1};
// A shade darker than the panel, so the grid and the worn cells stand out as sunken areas.
constexpr Color kWell{0.82f, 0.8f, 0.75f, 1};
// The channels are written as 0 to 255 values and scaled to 0 to 1. The same colour draws the rim
// of each window in Back.
constexpr Color kInk{81 / 255.0f, 95 / 255.0f, 105 / 255.0f, 1};
constexpr Color kButton{0.25f, 0.4f, 0.6f, 1};
constexpr Color kTab{0.25f, 0.4f, 0.6f, 1};
// A cell and its gap take 86 + 10 = 96, the same step AddWornCells uses for its rows and columns.
constexpr float kCell = 86;
constexpr float kCellGap = 10;
constexpr int kGridColumns = 7;

// The inventory window lies left of the menu's column, which stays in sight beside it.
constexpr Vec2 kInventoryAt{-75, 0};
// With its centre at x = -75 and a half width of 545, the window spans from -620 to 470.
constexpr Vec2 kInventorySize{1090, 660};

// The inventory's widgets are children of the canvas, not of the panel image, so each offset from
// the panel's centre has to be shifted by hand: {460, 295} becomes {385, 295}.
Vec2 At(Vec2 window, Vec2 offset) {
  return {window.x + offset.x, window.y + offset.y};
}

// A picture of the interface art, drawn as a plain shape of `placeholder` until it comes.
ui::Image* Picture(Object* parent, std::string name, std::string path, Vec2 at, Vec2 size,
                   Color placeholder) {
  ui::Image* image = ui::CreateImage(parent, std::move(name), at, size, {1, 1, 1, 1});
  image->sprite = video::Sprite::FromPath(std::move(path), placeholder);
  image->sprite.label = " ";
  return image;
}

// A window's back: a light panel of its own, not the art's dark one, so that the item
// texts' dark ink reads on it.
void Back(Object* window, Vec2 at, Vec2 size) {
  // The edge must come first, so that the panel covers all of it but a rim of 4 on each side.
  ui::CreateImage(window, "Edge", at, {size.x + 8, size.y + 8}, kInk);
  ui::CreateImage(window, "Panel", at, size, kPanel);
}

// Closed means that the canvas is disabled; the object itself stays active, along with the
// components added to it.
Object* Window(engine::World& world, Object* root, std::string name) {
  Object* canvas = ModalWindow(world, root, std::move(name));
  canvas->GetComponent<ui::Canvas>()->SetEnabled(false);
  return canvas;
}

// Returns its argument so that it can wrap a creation call in place. The text must not be null.
ui::Text* Ink(ui::Text* text) {
  text->color = kInk;
  return text;
}

// Builds a term button and scales its label to the button's height.
template <class F>
ui::Button* Action(Object* parent, std::string name, const char* term, Vec2 at, Vec2 size,
                   F&& onClick) {
  ui::Button* b = TermButton(parent, std::move(name), term, at, size, kButton);
  // The label is taken to be the button's first child. At 0.42 of the height, a 38 high button
  // gets a font of about 16 and a 56 high one about 23.5.
  b->object().children()[0]->GetComponent<ui::Text>()->fontSize = size.y * 0.42f;
  b->onClick.AddListener(std::forward<F>(onClick));
  return b;
}

// A cell that opens the item panel when tapped.
items::Slot* TappableCell(Object* parent, std::string name, Vec2 at, int kind) {
  items::Slot* cell = CreateItemCell(parent, std::move(name), at, kCell);
  // Records where the cell belongs: kInventory for cells of the grid, kWorn for the worn-item
  // cells.
  cell->slotNum = kind;
  cell->object().AddComponent<ui::Button>()->onClick.AddListener([c = cell->ref<items::Slot>()] {
    if (c) c->SlotClick();
  });
  return cell;
}

// Makes one tab for each index below kTabs. The list of terms has four entries, so raising kTabs
// needs a term added for each new tab.
void AddTabs(Object* window, items::Inventory& inventory) {
  const char* terms[] = {Terms::inventory_Tab_0, Terms::inventory_Tab_1, Terms::inventory_Tab_2,
                         Terms::inventory_Tab_3};
  for (int i = 0; i < items::Inventory::kTabs; ++i) {
    // The tabs stand 180 apart. With the window's shift of -75, tab 0 is centred at x = -195 and
    // tab 3 at 345.
    const Vec2 at = At(kInventoryAt, {-120 + 180.0f * static_cast<float>(i), 245});
    ui::Image* image =
        Picture(window, "Tab" + std::to_string(i), tables::art::kTabActive, at, {170, 50}, kTab);
    ui::Text* label = TermText(&image->object(), "Text", terms[i], {}, {160, 46}, 21);
    label->color = kInk;
    // Each listener keeps its own copy of i, so a tab reports its own index and not the loop's
    // last value.
    image->object().AddComponent<ui::Button>()->onClick.AddListener(
        [w = inventory.ref<items::Inventory>(), i] {
          if (w) w->TabClick(i);
        });
    // Stored under the same index that the listener passes to TabClick, so the two must change
    // together.
    inventory.tab[static_cast<size_t>(i)] = image->object().ref();
  }
}

void AddGrid(Object* window, items::Inventory& inventory) {
  // Seven columns of 96 plus the closing gap of 10 make 682, and a further 50 brings the width to
  // 732.
  const Vec2 size{kGridColumns * (kCell + kCellGap) + kCellGap + 50, 450};
  ui::ScrollList* list =
      ui::CreateScrollList(window, "Grid", At(kInventoryAt, {150, -5}), size, kWell);
  list->columns = kGridColumns;
  list->spacing = kCellGap;
  list->padding = kCellGap;
  inventory.grid = list->ref<ui::ScrollList>();
  // Cells belong in the list's content object, not in the list itself, so that is what the
  // inventory receives as its panel.
  inventory.panel = list->content->object().ref();
  // This is a factory, and no cell is made here: each call adds one to the content it is given.
  // The position is left at zero because the list has its own columns and spacing. It captures
  // nothing, so it can be kept as long as needed.
  inventory.slot = [](Object& content) {
    return TappableCell(&content, "Slot", {}, items::Slot::kInventory);
  };
}

// The twelve worn-item cells, three to a row in part order, left of the grid.
items::Equipment* AddWornCells(Object* window, field::StatInputs& inputs) {
  // The rect is shifted once, so the cells inside it use plain offsets from its own centre.
  Object* worn = ui::CreateRect(window, "Equipment", At(kInventoryAt, {-400, -5}), {300, 450});
  ui::Image* back = ui::CreateImage(worn, "Back", {}, {300, 450}, kWell);
  // The background must not take the taps meant for the cells.
  back->raycastTarget = false;
  Ink(TermText(worn, "Title", Terms::inventory_Worn, {0, 195}, {280, 40}, 24));
  auto* equipment = worn->AddComponent<items::Equipment>();
  // The component sits on the worn rect, a child of the window, so it is told which object the
  // window is.
  equipment->inventory = window->ref();
  for (int i = 0; i < items::Equipment::kParts; ++i) {
    // i % 3 is the column and i / 3 the row, each 96 apart, starting at {-96, 125}. Index 7 falls
    // in column 1 and row 2, at {0, -67}.
    const float x = -96.0f + 96.0f * static_cast<float>(i % 3);
    const float y = 125.0f - 96.0f * static_cast<float>(i / 3);
    // Names and picture paths count from 1 while the arrays count from 0: index 7 is Part8 and
    // UI/EquipNull_8, yet lives in equip[7] and equipNull[7].
    const std::string part = std::to_string(i + 1);
    equipment->equip[static_cast<size_t>(i)] =
        TappableCell(worn, "Part" + part, {x, y}, items::Slot::kWorn)->ref<items::Slot>();
    equipment->equipNull[static_cast<size_t>(i)] =
        video::Sprite::FromPath("UI/EquipNull_" + part, {0.72f, 0.7f, 0.66f, 1});
    equipment->equipNull[static_cast<size_t>(i)].label = " ";
  }
  // Passes the list of worn items on to the stat inputs. The reference is looked up at each call,
  // so the list is dropped quietly if the inputs have gone.
  equipment->handToStat = [stat = inputs.ref<field::StatInputs>()](const auto& list) {
    if (field::StatInputs* in = stat.Get()) in->equipment = list;
  };
  return equipment;
}

// Also hands the window's object back through the last parameter, because the worn cells and the
// expansion button are added to it afterwards.
items::Inventory* InventoryWindow(engine::World& world, Object* root, Object*& window) {
  window = Window(world, root, "Inventory");
  Back(window, kInventoryAt, kInventorySize);
  Ink(TermText(window, "Title", Terms::inventory_Title, At(kInventoryAt, {-400, 295}), {260, 50},
               34));
  auto* inventory = window->AddComponent<items::Inventory>();
  Action(window, "Back", Terms::inventory_Back, At(kInventoryAt, {460, 295}), {140, 50},
         [w = inventory->ref<items::Inventory>()] {
           if (w) w->Back();
         });
  AddTabs(window, *inventory);
  AddGrid(window, *inventory);
  // Starts empty; the inventory writes the count through the reference stored below.
  ui::Text* counter =
      ui::CreateText(window, "SlotCount", "", At(kInventoryAt, {0, -285}), {260, 44}, 28);
  inventory->slotCount = Ink(counter)->ref<ui::Text>();
  return inventory;
}

// This window is centred on the canvas, so its offsets are used as they are, without At.
items::SlotBuy* SlotBuyWindow(engine::World& world, Object* root) {
  Object* window = Window(world, root, "SlotBuy");
  Back(window, {}, {560, 320});
  auto* buy = window->AddComponent<items::SlotBuy>();
  Ink(TermText(window, "Title", Terms::inventory_ExpandTitle, {0, 115}, {520, 50}, 30));
  Ink(TermText(window, "SizeLabel", Terms::inventory_ExpandSize, {-150, 40}, {180, 40}, 24));
  buy->sizeText = Ink(ui::CreateText(window, "Size", "", {90, 40}, {240, 40}, 26))->ref<ui::Text>();
  Ink(TermText(window, "CostLabel", Terms::inventory_ExpandCost, {-150, -20}, {180, 40}, 24));
  Picture(window, "Cash", tables::art::CurrencyIcon(tables::art::Currency::Cash), {10, -20},
          {32, 32}, {0.4f, 0.8f, 1, 1});
  buy->costText =
      Ink(ui::CreateText(window, "Cost", "", {110, -20}, {160, 40}, 26))->ref<ui::Text>();
  // One reference, copied into both listeners below; each tests it before calling.
  auto b = buy->ref<items::SlotBuy>();
  Action(window, "Buy_Slot", Terms::inventory_Buy, {-100, -110}, {170, 56}, [b] {
    if (b) b->Buy_Slot();
  });
  Action(window, "Close", Terms::inventory_Back, {100, -110}, {170, 56}, [b] {
    if (b) b->Close();
  });
  return buy;
}

// The windows the panel's buttons open: the growth and the trade windows.
struct LaterWindows {
  items::Upgrade* upgrade;
  items::Enchant* enchant;
  items::Refining* refining;
  items::Sell* sell;
  items::Extract* extract;
  items::Delete* discard;
};

// The initialiser is positional and has to follow the field order of LaterWindows. The pointer
// types all differ, so a swapped pair does not compile. Transcendence is left out because the
// bar's button for it opens nothing; ItemPanelWindow binds that window directly.
LaterWindows AddLaterWindows(const GrowthWindows& growth, const TradeWindows& trade) {
  return {growth.upgrade, growth.enchant, growth.refining,
          trade.sell,     trade.extract,  trade.discard};
}

// Turns a component and one of its methods without arguments into a click handler. The target must
// exist when the handler is made, since the reference is taken from it, but it may be gone by the
// time of the click, which then does nothing.
template <class C>
auto Calls(C* target, void (C::*operation)()) {
  return [t = target->template ref<C>(), operation] {
    if (C* c = t.Get()) (c->*operation)();
  };
}

// The thirteen buttons on the bar, in the order they line up.
void AddButtons(Object* bar, items::ItemPanel& panel, items::Equipment& equipment,
                const LaterWindows& later) {
  // Equal to the cell size given to the ButtonBar in ItemPanelWindow; change both together.
  const Vec2 size{146, 38};
  // Makes a button, stores it in the panel's field and hides it. The position is left empty
  // because the bar lines the buttons up. Each one stays out of sight until it is activated
  // through that field.
  auto add = [&](engine::Ref<Object>& field, const char* name, const char* term, auto onClick) {
    field = Action(bar, name, term, {}, size, std::move(onClick))->object().ref();
    field->SetActive(false);
  };
  // Equipping goes to the Equipment component, whereas use, potion, lock and sort are handled by
  // the panel itself.
  add(panel.buttonEquipUnequip, "Equip", ButtonTerms::itemButton_Equip,
      Calls(&equipment, &items::Equipment::Equip));
  add(panel.buttonUse, "Use", ButtonTerms::itemButton_Use, Calls(&panel, &items::ItemPanel::Using));
  add(panel.buttonPotionEquip, "PotionEquip", ButtonTerms::itemButton_PotionEquip,
      Calls(&panel, &items::ItemPanel::EquipPotion));
  add(panel.buttonLock, "Lock", ButtonTerms::itemButton_Lock,
      Calls(&panel, &items::ItemPanel::LockUnLock));
  add(panel.buttonEnchant, "Enchant", ButtonTerms::itemButton_Enchant,
      Calls(later.enchant, &items::Enchant::EnchantOpen));
  add(panel.buttonUpgrade, "Upgrade", ButtonTerms::itemButton_Upgrade,
      Calls(later.upgrade, &items::Upgrade::UpgradeOpen));
  add(panel.buttonRefining, "Refining", ButtonTerms::itemButton_Refining,
      Calls(later.refining, &items::Refining::RefiningSelect));
  // Transcendence is offered for no item.
  add(panel.buttonTranscendence, "Transcendence", ButtonTerms::itemButton_Transcendence, [] {});
  add(panel.buttonSort, "Sort", ButtonTerms::itemButton_Sort,
      Calls(&panel, &items::ItemPanel::Sort));
  // This button and the next share one Sell component and differ only in the method they call.
  add(panel.buttonSell, "Sell", ButtonTerms::itemButton_Sell,
      Calls(later.sell, &items::Sell::SellSelect));
  add(panel.buttonSellAll, "SellAll", ButtonTerms::itemButton_SellAll,
      Calls(later.sell, &items::Sell::SellAllSelect));
  add(panel.buttonExtract, "Extract", ButtonTerms::itemButton_Extract,
      Calls(later.extract, &items::Extract::ExtractSelect));
  add(panel.buttonDelete, "Delete", ButtonTerms::itemButton_Delete,
      Calls(later.discard, &items::Delete::ItemDeleteSelect));
}

// What the panel asks of the field: the character's death, the potion buttons' rest,
// the map, auto play, travel and the world map.
items::ItemPanel::Field FieldOfThePanel() {
  // None of these functions captures anything. Each finds its singleton when called, so the panel
  // can be built before the field exists and still work after the field is replaced.
  items::ItemPanel::Field f;
  // A missing map manager, player object or Player component counts as not dead.
  f.playerDead = [] {
    const field::MapManager* maps = field::MapManager::Instance();
    const Object* o = maps ? maps->player() : nullptr;
    const field::Player* player = o ? o->GetComponent<field::Player>() : nullptr;
    return player && player->die;
  };
  // Only kinds 0 and 1 have a cooldown. The range is tested before the cast, since -1 turned into
  // size_t would become a huge index; other kinds, like a missing controller, report false.
  f.potionCooling = [](int kind) {
    const field::Controller* controls = field::Controller::Instance();
    const auto* potion =
        controls ? controls->object().GetComponent<field::ControllerPotion>() : nullptr;
    return potion && kind >= 0 && kind < 2 && potion->cool[static_cast<size_t>(kind)];
  };
  f.eventMap = [] {
    const field::MapManager* maps = field::MapManager::Instance();
    return maps && maps->EventMap();
  };
  // Without a map manager the answer is 0, so callers see 0 for no map as well.
  f.currentMap = [] {
    const field::MapManager* maps = field::MapManager::Instance();
    return maps ? maps->Target_Map() : 0;
  };
  f.autoOff = [] {
    if (field::Controller* controls = field::Controller::Instance()) controls->AutoOFF();
  };
  f.travel = [](int map) {
    if (field::MapManager* maps = field::MapManager::Instance()) maps->Transport(map, 0);
  };
  f.openWorldMap = [] {
    field::WorldMap* map = field::WorldMap::Instance();
    if (!map) return;
    // The map is opened first and its tab selected afterwards; an object without the tab component
    // just opens.
    map->Open();
    if (auto* tab = map->object().GetComponent<field::WorldMap_Tab>()) tab->TabClickNow();
  };
  return f;
}

// The inventory window must already carry its canvas and the equipment must exist, because the
// panel and its buttons take references to both.
items::ItemPanel* ItemPanelWindow(engine::World& world, Object* root, items::Equipment& equipment,
                                  Object* inventoryWindow, const TradeWindows& trade) {
  Object* window = Window(world, root, "ItemPanel");
  Back(window, {}, {820, 600});
  auto* panel = window->AddComponent<items::ItemPanel>();
  panel->inventory = inventoryWindow->GetComponent<ui::Canvas>()->ref<ui::Canvas>();
  panel->field = FieldOfThePanel();
  items::Slot* cell = CreateItemCell(window, "Slot", {-300, 170}, 150);
  panel->slot = cell->ref<items::Slot>();
  // Makes an empty, left-aligned text in the dark ink and returns a reference, ready to be stored
  // in a field of the panel.
  auto text = [&](const char* name, Vec2 at, Vec2 size, float font) {
    ui::Text* t = Ink(ui::CreateText(window, name, "", at, size, font));
    t->hAlign = video::HAlign::Left;
    return t->ref<ui::Text>();
  };
  panel->names = text("Name", {40, 235}, {420, 44}, 26);
  panel->info_0 = text("Info_0", {70, 160}, {560, 100}, 21);
  panel->info_0->wrap = true;
  panel->info_1 = text("Info_1", {90, -40}, {560, 300}, 19);
  // Aligned to the top so that a short text starts at the upper edge of its box, -40 + 150 = 110,
  // which is where the box of Info_0 ends.
  panel->info_1->vAlign = video::VAlign::Top;
  Ink(TermText(window, "PriceLabel", Terms::inventory_Price, {-300, 60}, {170, 30}, 20));
  // The panel gets the icon's whole object rather than its image, so it can be switched on or off
  // as one.
  panel->priceIcon = Picture(window, "Coin", tables::art::CurrencyIcon(tables::art::Currency::Coin),
                             {-350, 22}, {30, 30}, {1, 0.8f, 0.2f, 1})
                         ->object()
                         .ref();
  panel->price = text("Price", {-260, 22}, {140, 36}, 24);
  auto p = panel->ref<items::ItemPanel>();
  Action(window, "Back", Terms::inventory_Back, {330, 255}, {130, 50}, [p] {
    if (p) p->Back();
  });
  Object* bar = ui::CreateRect(window, "ButtonBottomGroup", {0, -248}, {780, 84});
  auto* layout = bar->AddComponent<ButtonBar>();
  layout->cell = {146, 38};
  panel->buttonBottomGroup = bar->ref();
  // The growth windows are built here because the buttons need their components at binding time.
  // They are placed under the root beside the panel, not inside it; only this struct of pointers
  // is local.
  const GrowthWindows growth = AddGrowthWindows(world, root);
  AddButtons(bar, *panel, equipment, AddLaterWindows(growth, trade));
  // The transcendence window opens from here, under the price, on the equipment
  // selection; with another selection the button does nothing.
  Action(window, "Transcendence", core::ScreenTerms::Growth::growth_OpenTranscendence, {-300, -60},
         {170, 50}, Calls(growth.transcendence, &items::Transcendence::LevelUpOpen));
  return panel;
}

}  // namespace

// The one entry point. The returned pointers own nothing and stay good only as long as the objects
// under the root do.
InventoryWindows AddInventoryWindows(engine::World& world, Object* root, field::StatInputs& inputs,
                                     const TradeWindows& trade) {
  Object* window = nullptr;
  items::Inventory* inventory = InventoryWindow(world, root, window);
  items::Equipment* equipment = AddWornCells(window, inputs);
  items::SlotBuy* buy = SlotBuyWindow(world, root);
  // Added from here rather than in InventoryWindow because the expansion window has to exist
  // before a button can be bound to it.
  Action(window, "Open_Slot", Terms::inventory_Expand, At(kInventoryAt, {420, -285}), {180, 50},
         Calls(buy, &items::SlotBuy::Open_Slot));
  items::ItemPanel* panel = ItemPanelWindow(world, root, *equipment, window, trade);
  // The inventory and the item panel refer to each other's canvas. The panel took the inventory's
  // while it was being built; this closes the loop and can only be done once the panel exists.
  inventory->itemPanel = panel->object().GetComponent<ui::Canvas>()->ref<ui::Canvas>();
  return {inventory, equipment, buy, panel};
}

}  // namespace scenes
