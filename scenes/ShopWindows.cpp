/*
 * Builds the windows through which the player buys things and wires their buttons to the purchase,
 * shop and advertisement components. AddShopWindows puts Purchase and Ads on the root first and
 * passes them to the window builders, so a button is bound to a component that already exists. A
 * tap on a product button ends in Purchase::Tap with the product's name, and a tap on an ad button
 * in Ads with a placement number. The builders also fill the components' public fields with refs,
 * row factories and callbacks. Several parts are found by child index, so the order of creation
 * inside a window matters.
 */
#include "scenes/ShopWindows.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/save/Database.h"
#include "core/screens/Tab.h"
#include "core/terms/LocTerms.h"
#include "core/terms/ScreenTerms.h"
#include "field/npc/Npc.h"
#include "items/inventory/Slot.h"
#include "items/trade/EquipmentRandom.h"
#include "platform/services/DesktopAdCover.h"
#include "platform/services/DesktopTestStore.h"
#include "platform/services/PurchaseConfirmScreen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/TextInput.h"
#include "scenes/ItemCell.h"
#include "scenes/WindowParts.h"
#include "shop/Package.h"
#include "shop/Package_Price.h"
#include "shop/Package_Tab.h"
#include "shop/Package_Timer.h"
#include "shop/Shop.h"
#include "shop/Shop_Panel.h"
#include "shop/Shop_Price.h"
#include "shop/ads/Ads.h"
#include "shop/ads/Ads_Timer.h"
#include "shop/purchase/FirstPurchase.h"
#include "shop/purchase/ProductGrant.h"
#include "shop/purchase/Purchase.h"
#include "tables/ArtPaths.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using Store = core::ScreenTerms::Store;

constexpr Color kButton{0.25f, 0.4f, 0.6f, 1};
constexpr Color kRow{0.13f, 0.16f, 0.23f, 1};
constexpr Color kBadge{0.85f, 0.2f, 0.25f, 1};
constexpr Color kCover{0, 0, 0, 0.7f};
constexpr Vec2 kShopSize{1180, 660};
// Taken as centre and size, a page spans x from -390 to 570, clear of the tab strip, which ends at
// -420 (centre -500, width 160).
constexpr Vec2 kPanelAt{90, -30};
constexpr Vec2 kPanelSize{960, 540};

// The tab strip's order; the potion NPC opens index 6.
enum ShopTab : int {
  kCashTab,
  kPackageTab,
  kInventoryTab,
  kCostumeTab,
  kBoxTab,
  kNormalTab,
  kPotionTab,
  kMileageTab,
  kPetTab,
  kCraftTab,
  kLimitTab,
  kCoinTab,
  // Must stay last: it sizes the term and panel arrays and ends the loop that builds the tabs.
  kTabCount
};
// Indexed by ShopTab, so the order must follow the enum. A tab added there without a term here
// still compiles and leaves a null pointer in the last place.
constexpr std::array<const char*, kTabCount> kTabTerms = {
    "Shop/shop_Button_Cash",    "Shop/shop_Button_Package",         "Shop/shop_Button_Inventory",
    "Shop/shop_Button_Costume", "Shop/shop_Button_EquipmentRandom", "Shop/shop_Button_Normal",
    "Shop/shop_Button_Potion",  "Shop/shop_Button_Mileage",         "Shop/shop_Button_Pet",
    "Shop/shop_Button_Craft",   "Shop/shop_Button_Limit",           "Shop/shop_Button_Coin"};
// The shop id (1 to 7) of each currency tab.
constexpr std::array<std::pair<int, int>, 7> kGoodsTabs = {{{1, kCoinTab},
                                                            {2, kNormalTab},
                                                            {3, kPotionTab},
                                                            {4, kMileageTab},
                                                            {5, kPetTab},
                                                            {6, kCraftTab},
                                                            {7, kLimitTab}}};
// Per offer 400 + i: the level it opens at and its length in minutes.
constexpr std::array<int, 10> kOfferLevels = {3, 8, 12, 20, 25, 30, 35, 40, 45, 50};
// One length for all the offers: 1440 minutes are 24 hours.
constexpr int kOfferMinutes = 1440;
constexpr float kRegularMultiple = 3;

// The text starts empty. It is meant for values such as prices, times and quantities, while fixed
// wording goes through Label or TermText.
ui::Text* Plain(Object* parent, std::string name, Vec2 at, Vec2 size, float font) {
  return ui::CreateText(parent, std::move(name), "", at, size, font);
}

// A caption of `term` and the store's price under it; the button buys `product`.
ui::Button* ProductButton(Object* parent, shop::Purchase* purchase, const std::string& product,
                          Vec2 at) {
  // The button's own label stays empty but is still child 0, so the caption and the price come
  // after it as children 1 and 2.
  ui::Button* b = ui::CreateButton(parent, product, "", at, {280, 120}, kButton);
  // The term is built from the product's name, so a new product needs a matching one: vx_cash_0
  // looks up Product/product_vx_cash_0.
  Label(&b->object(), "Name", "Product/product_" + product, {0, 22}, {260, 40}, 24);
  // The name "Price" is relied on: PackageWindow finds this text with FindChild to derive the
  // regular price beside it.
  ui::Text* price = Plain(&b->object(), "Price", {0, -24}, {260, 36}, 22);
  price->object().AddComponent<shop::Shop_Price>()->product = product;
  // The product's name is captured by value because the caller's string may be a temporary, while
  // the listener lives as long as the button.
  b->onClick.AddListener([p = purchase->ref<shop::Purchase>(), product] {
    if (p) p->Tap(product);
  });
  return b;
}

// A "Soldout" cover over a product button, hidden until bought.
void SoldOut(Object* button) {
  ui::Image* cover = ui::CreateImage(button, "Soldout", {}, {280, 120}, kCover);
  Label(&cover->object(), "Text", "Shop/shop_SoldOut", {}, {260, 40}, 26);
  cover->object().SetActive(false);
}

// Cells are 280 by 120 on a pitch of 310 by 150, which leaves gaps of 30. Index 4 with 3 columns
// gives column 1, row 1 and so {0, 0}. Both divisions are on integers, before the cast. The fixed
// start of -310 centres three columns only; another column count would sit off centre.
Vec2 GridAt(int i, int columns) {
  return {-310.0f + 310.0f * static_cast<float>(i % columns),
          150.0f - 150.0f * static_cast<float>(i / columns)};
}

// An advertisement button of placement n with its cooldown cover.
void AdButton(Object* panel, shop::Ads* ads, int n, Vec2 at) {
  ui::Button* b =
      TermButton(panel, "Ad" + std::to_string(n), Store::store_Ad, at, {280, 80}, kButton);
  b->onClick.AddListener([a = ads->ref<shop::Ads>(), n] {
    if (a) a->RewardedAdClick(n);
  });
  // The cover is a child of the button and has the same size, so while it is shown it hides the
  // caption completely.
  ui::Image* cover = ui::CreateImage(&b->object(), "Cover", {}, {280, 80}, {0.1f, 0.11f, 0.14f, 1});
  ui::Text* text = Plain(&cover->object(), "Text", {}, {260, 40}, 26);
  // The timer sits on the button and not on the cover it receives as its panel, so hiding the
  // cover does not switch the timer off with it.
  auto* timer = b->object().AddComponent<shop::Ads_Timer>();
  timer->adNum = n;
  timer->coolTime = 10;
  timer->count = shop::Ads::kDailyCap;
  timer->panel = cover->object().ref();
  timer->text = text->ref<ui::Text>();
}

// Six products fill two rows of three, at y 150 and 0, and the button of ad placement 0 goes below
// them. The numbering must agree with DesktopStore, which sets the prices of the same vx_cash_0 to
// vx_cash_5.
void CashPanel(Object* panel, shop::Purchase* purchase, shop::Shop_Panel* marks, shop::Ads* ads) {
  for (int i = 0; i < 6; ++i) {
    ui::Button* b = ProductButton(panel, purchase, "vx_cash_" + std::to_string(i), GridAt(i, 3));
    ui::Image* badge = ui::CreateImage(&b->object(), "Badge", {40, 70}, {240, 34}, kBadge);
    TermText(&badge->object(), "Text", Store::store_Double, {}, {240, 30}, 18);
    // The badge is left visible here. Shop_Panel gets its ref under the product's index, so
    // cashLimit needs a place for each of the six.
    marks->cashLimit[static_cast<size_t>(i)] = badge->object().ref();
  }
  AdButton(panel, ads, 0, {0, -210});
}

// Product names are the prefix plus a number from 0, so vx_pack_ with a count of 5 gives vx_pack_0
// to vx_pack_4. The index into marks is not checked: count must not exceed its five places.
void ProductPanel(Object* panel, shop::Purchase* purchase, const char* prefix, int count,
                  std::array<engine::Ref<Object>, 5>& marks) {
  for (int i = 0; i < count; ++i) {
    ui::Button* b = ProductButton(panel, purchase, prefix + std::to_string(i), GridAt(i, 3));
    SoldOut(&b->object());
    // The mark is the button itself, not its cover, so whoever holds the mark reaches "Soldout" as
    // a child of it.
    marks[static_cast<size_t>(i)] = b->object().ref();
  }
}

// The goods' row: 0 the name (its child 0), 1 the second text, 2 the cell, 3 the buy
// button (0 the price, 1 the currency image), 4 the sold-out cover.
Object* GoodsRow(Object& content) {
  // Serves as the shop's row factory (Shop::shopSlot). The child numbers listed above are the
  // contract with the code that fills the row, so a new part belongs at the end.
  ui::Image* row = ui::CreateImage(&content, "Row", {}, {900, 96}, kRow);
  Object* o = &row->object();
  // This extra rect exists so that the name is child 0 of child 0; putting the text directly on
  // the row would break that path.
  Object* names = ui::CreateRect(o, "Names", {-150, 18}, {360, 40});
  Plain(names, "Name", {}, {360, 40}, 24);
  Plain(o, "Second", {-150, -22}, {360, 34}, 20);
  CreateItemCell(o, "Slot", {-390, 0}, 80);
  ui::Button* buy = ui::CreateButton(o, "Buy", "", {300, 0}, {220, 70}, kButton);
  buy->object().children()[0]->GetComponent<ui::Text>()->text = "";
  ui::Image* icon = ui::CreateImage(&buy->object(), "Currency", {-70, 0}, {34, 34}, {1, 1, 1, 1});
  icon->sprite.label = " ";
  ui::CreateImage(o, "SoldOut", {}, {900, 96}, kCover)->object().SetActive(false);
  // The button's own label is its child 0: the price.
  return o;
}

// Builds either buy dialog; count adds the quantity field and stores it in shop->inputText. The
// field is created between the question and the buttons, so Buy is child 1 of Frame in the plain
// dialog and child 2 in the one with a count.
Object* CountDialog(Object* canvas, shop::Shop* shop, bool count) {
  ui::Image* back = ui::CreateImage(canvas, count ? "BuyCountPanel" : "BuyPanel", {}, {560, 300},
                                    {0.1f, 0.11f, 0.14f, 0.98f});
  Object* frame = ui::CreateRect(&back->object(), "Frame", {}, {560, 300});
  TermText(frame, "Ask", Store::store_BuyAsk, {0, 100}, {520, 44}, 28);
  if (count) {
    ui::TextInput* input = ui::CreateTextInput(frame, "Count", {0, 20}, {200, 56}, "1");
    shop->inputText = input->ref<ui::TextInput>();
  }
  TermButton(frame, "Buy", Store::store_Buy, {-120, -90}, {200, 60}, kButton);
  Object* panel = &back->object();
  // Cancel only hides the panel. The object is kept, so the same dialog can be shown again for the
  // next item.
  TermButton(frame, "Cancel", core::ScreenTerms::Button::button_Cancel, {120, -90}, {200, 60},
             kButton)
      ->onClick.AddListener([r = panel->ref()] {
        if (r) r->SetActive(false);
      });
  panel->SetActive(false);
  return panel;
}

// Child 0 of the canvas is the waiting cover and child 1 the confirm dialog. Both are created
// active under a canvas that is switched off as a whole at the end.
Object* PurchaserCover(engine::World& world, Object* root, shop::Purchase* purchase) {
  Object* canvas = ModalWindow(world, root, "Purchaser");
  // Raised above the order that ModalWindow gives, so that the cover lies over windows left at
  // that order.
  canvas->GetComponent<ui::Canvas>()->sortingOrder += 2;
  ui::Image* wait = ui::CreateImage(canvas, "Wait", {}, {1280, 720}, kCover);
  TermText(&wait->object(), "Text", Store::store_Wait, {0, 60}, {800, 50}, 30);
  // Closing goes through Purchase::CloseCover, here and on the dialog's Cancel, instead of hiding
  // the canvas directly, so the purchase component takes part in it.
  TermButton(&wait->object(), "Close", Store::store_Close, {0, -40}, {200, 60}, kButton)
      ->onClick.AddListener(Call(purchase, &shop::Purchase::CloseCover));
  ui::Image* dialog =
      ui::CreateImage(canvas, "Dialog", {}, {560, 260}, {0.1f, 0.11f, 0.14f, 0.98f});
  TermText(&dialog->object(), "Ask", Store::store_BuyAsk, {0, 60}, {520, 44}, 28);
  TermButton(&dialog->object(), "Buy", Store::store_Buy, {-120, -60}, {200, 60}, kButton);
  TermButton(&dialog->object(), "Cancel", core::ScreenTerms::Button::button_Cancel, {120, -60},
             {200, 60}, kButton)
      ->onClick.AddListener(Call(purchase, &shop::Purchase::CloseCover));
  canvas->SetActive(false);
  return canvas;
}

// Passed to Purchase as a function, so the database is looked up when the store is asked for and
// not while the windows are built. The result is null when there is no database or it has no data
// folder, because the store's file lies in that folder.
std::shared_ptr<services::PurchaseStore> DesktopStore() {
  core::Database* db = core::Database::Instance();
  if (!db || db->storage.dataFolder.empty()) return nullptr;
  std::map<std::string, std::string> prices;
  // The common price comes first and the cash prices overwrite it. In the other order a cash
  // product in the catalogue would fall back to the common price: vx_cash_3 would show USD 0.99
  // instead of USD 11.99.
  for (const auto& product : shop::ProductGrant::Catalogue()) prices[product] = "USD 0.99";
  const std::array<const char*, 6> cash = {"USD 0.99",  "USD 1.99",  "USD 3.99",
                                           "USD 11.99", "USD 19.99", "USD 39.99"};
  for (size_t i = 0; i < cash.size(); ++i) prices["vx_cash_" + std::to_string(i)] = cash[i];
  auto confirm =
      std::make_shared<services::PurchaseConfirmScreen>(services::PurchaseConfirmScreen::Texts{
          Store::store_TestTitle, Store::store_TestNote, Store::store_Approve,
          core::ScreenTerms::Button::button_Cancel, "Product/product_"});
  return std::make_shared<services::DesktopTestStore>(
      db->storage.dataFolder / services::DesktopTestStore::kFileName, std::move(prices),
      std::move(confirm));
}

// Builds the strip and the empty pages first, then fills the pages, and selects the first tab
// last. The purchase, ads and box components are owned elsewhere and must exist already, as the
// builders take refs from them at once.
shop::Shop* ShopWindow(engine::World& world, Object* root, shop::Purchase* purchase, shop::Ads* ads,
                       items::EquipmentRandom* box) {
  auto* shop = Window<shop::Shop>(world, root, "Shop", Store::store_ShopTitle, kShopSize);
  Object* canvas = &shop->object();
  auto* marks = canvas->AddComponent<shop::Shop_Panel>();
  Object* strip = ui::CreateRect(canvas, "Tabs", {-500, 0}, {160, 560});
  auto* tabs = strip->AddComponent<core::Tab>();
  // Plain pointers for use during the build only; what outlives this function is kept as refs in
  // the Tab component.
  std::array<Object*, kTabCount> panels{};
  for (int i = 0; i < kTabCount; ++i) {
    // Twelve tabs of height 40 on a pitch of 44 run from y 250 down to -234, which fits the
    // strip's 560. More than one further tab would leave it.
    ui::Button* b = TermButton(strip, "Tab" + std::to_string(i), kTabTerms[static_cast<size_t>(i)],
                               {0, 250.0f - 44.0f * static_cast<float>(i)}, {160, 40}, kButton);
    // Drawn by the tab's sprite: the strip tints a chosen tab white and the others clear.
    b->object().GetComponent<ui::Image>()->sprite =
        video::Sprite::FromPath(tables::art::kTabActive, kButton);
    b->onClick.AddListener([t = tabs->ref<core::Tab>(), i] {
      if (t) t->TabClick(i);
    });
    // The button and its page are pushed in the same pass, so index i means the same tab in both
    // lists and in TabClick(i).
    tabs->tab.push_back(b->object().ref());
    panels[static_cast<size_t>(i)] =
        ui::CreateRect(canvas, "Panel" + std::to_string(i), kPanelAt, kPanelSize);
    tabs->tabPanel.push_back(panels[static_cast<size_t>(i)]->ref());
  }
  CashPanel(panels[kCashTab], purchase, marks, ads);
  ProductPanel(panels[kPackageTab], purchase, "vx_pack_", 5, marks->package);
  ProductPanel(panels[kInventoryTab], purchase, "vx_inventory_", 5, marks->package_Inventory);
  // Costume products are numbered from 1 but the grid and the marks from 0: vx_costume_1 takes
  // cell 0 and costume[0].
  for (int c = 1; c <= 3; ++c) {
    ui::Button* b = ProductButton(panels[kCostumeTab], purchase, "vx_costume_" + std::to_string(c),
                                  GridAt(c - 1, 3));
    marks->costume[static_cast<size_t>(c - 1)] = b->object().ref();
  }
  // This page holds no goods of its own, just a button that opens the random box's separate
  // window.
  TermButton(panels[kBoxTab], "IconBox", core::ScreenTerms::Menu::menu_Box, {0, 0}, {320, 90},
             kButton)
      ->onClick.AddListener(Call(box, &items::EquipmentRandom::Open));
  // Shop ids start at 1 and content at 0: shop 3 puts its list on the potion page and its rows'
  // parent in content[2].
  for (const auto& [shopId, tab] : kGoodsTabs) {
    ui::ScrollList* list = ui::CreateScrollList(panels[static_cast<size_t>(tab)], "Goods", {0, 20},
                                                {940, 460}, {0, 0, 0, 0});
    list->spacing = 8;
    shop->content[static_cast<size_t>(shopId - 1)] = list->content->object().ref();
  }
  AdButton(panels[kCoinTab], ads, 1, {0, -240});
  shop->shopSlot = GoodsRow;
  shop->buyPanel = CountDialog(canvas, shop, false)->ref();
  shop->buyCountPanel = CountDialog(canvas, shop, true)->ref();
  // Lets others turn the shop to a tab without knowing the Tab component; the first-purchase
  // window calls it with kCashTab.
  shop->selectTab = [t = tabs->ref<core::Tab>()](int i) {
    if (t) t->TabClick(i);
  };
  // Needs both lists complete, so it comes last. The pages were all created active, and this click
  // puts the strip in its first state.
  tabs->TabClick(kCashTab);
  return shop;
}

shop::FirstPurchase* FirstWindow(engine::World& world, Object* root, shop::Shop* shop) {
  auto* first = Window<shop::FirstPurchase>(world, root, "FirstPurchase", Store::store_FirstTitle,
                                            {640, 420});
  Object* canvas = &first->object();
  // Only a ref to the item cell is handed over; the cell itself belongs to the window's canvas.
  first->slot = CreateItemCell(canvas, "Slot", {0, 40}, 120)->ref<items::Slot>();
  ui::Button* toStore =
      TermButton(canvas, "ToStore", Store::store_FirstToStore, {0, -130}, {260, 64}, kButton);
  // The order matters: this window closes, the shop opens, and the tab is chosen last so that it
  // holds whatever Open does to the tabs.
  toStore->onClick.AddListener(
      [s = shop->ref<shop::Shop>(), f = first->ref<shop::FirstPurchase>()] {
        if (f) f->Back();
        if (s) s->Open();
        if (s && s->selectTab) s->selectTab(kCashTab);
      });
  // It has the same place and size as "ToStore", so the two are alternatives and just one should
  // be visible at a time.
  ui::Button* claim =
      TermButton(canvas, "Claim", Store::store_FirstClaim, {0, -130}, {260, 64}, kButton);
  claim->onClick.AddListener(Call(first, &shop::FirstPurchase::Receive));
  // The position tells the buttons apart: 0 leads to the shop, 1 claims the reward.
  first->button = {toStore->object().ref(), claim->object().ref()};
  return first;
}

// Offer `num`'s own popup, closed: child 0 its panel, child 1 the body whose text child
// 0 is the offer's time left; "See" opens the package window on the offer's page.
Object* OfferPopup(engine::World& world, Object* root, int num, std::function<void()> see) {
  // The caller's see must not be empty, because calling an empty std::function throws.
  Object* canvas = ModalWindow(world, root, "OfferPopup" + std::to_string(num));
  auto* popupCanvas = canvas->GetComponent<ui::Canvas>();
  // Closed by disabling the canvas, not the object. The object stays active, so its parts can
  // still be reached and updated while nothing is drawn.
  popupCanvas->SetEnabled(false);
  ui::CreateImage(canvas, "Back", {}, {560, 320}, kWindowPanel);
  Object* body = ui::CreateRect(canvas, "Body", {}, {560, 320});
  // Must be created first in Body, since the time left is found as its child 0.
  Plain(body, "Time", {0, -10}, {520, 50}, 36);
  Label(body, "Title", "Package/package_Limit_" + std::to_string(num), {0, 110}, {520, 50}, 30);
  TermText(body, "Ends", Store::store_OfferEnds, {0, 45}, {520, 40}, 24);
  auto close = [c = popupCanvas->ref<ui::Canvas>()] {
    if (c) c->SetEnabled(false);
  };
  TermButton(body, "See", Store::store_OfferSee, {-135, -100}, {250, 60}, kButton)
      ->onClick.AddListener([close, see = std::move(see)] {
        close();
        see();
      });
  TermButton(body, "Close", Store::store_Close, {135, -100}, {250, 60}, kButton)
      ->onClick.AddListener(close);
  return canvas;
}

// Builds one set of parts per offer: tab button, page, interface icon, popup and timer. The index
// i joins them in the lists, while num = kFirst + i names the offer in terms and object names. For
// i = 2 the product is vx_pack_limit_2, the opening level 12 and the icon's x -380. The index into
// kOfferLevels is not checked, so kCount must not exceed its ten entries.
shop::Package* PackageWindow(engine::World& world, Object* root, Object* hud,
                             shop::Purchase* purchase) {
  auto* package =
      Window<shop::Package>(world, root, "Package", Store::store_PackageTitle, {1100, 620});
  Object* canvas = &package->object();
  Object* strip = ui::CreateRect(canvas, "Tabs", {-440, 0}, {200, 520});
  auto* tabs = strip->AddComponent<shop::Package_Tab>();
  for (int i = 0; i < shop::Package::kCount; ++i) {
    const int num = shop::Package::kFirst + i;
    ui::Button* b =
        ui::CreateButton(strip, "Tab" + std::to_string(i), "",
                         {0, 230.0f - 50.0f * static_cast<float>(i)}, {200, 46}, kButton);
    b->object().children()[0]->GetComponent<ui::Text>()->fontSize = 16;
    // Becomes child 1 of the tab button, after the button's own label.
    Plain(&b->object(), "Time", {0, -14}, {200, 20}, 14);
    b->onClick.AddListener([t = tabs->ref<shop::Package_Tab>(), i] {
      if (t) t->TabClick(i);
    });
    // Tab buttons start hidden, as do the icons below, so an offer shows nothing until its state
    // is known.
    b->object().SetActive(false);
    tabs->tab.push_back(b->object().ref());
    Object* page = ui::CreateRect(canvas, "Page" + std::to_string(i), {110, -20}, {860, 520});
    // Head, Buy and Rows have to stay children 0, 1 and 2 of the page, because the rows are
    // reached through child 2.
    Object* head = ui::CreateRect(page, "Head", {0, 220}, {860, 50});
    Plain(head, "Title", {}, {860, 50}, 30);
    Object* buy = ui::CreateRect(page, "Buy", {0, -210}, {860, 90});
    const std::string product = "vx_pack_limit_" + std::to_string(i);
    ui::Button* button = ProductButton(buy, purchase, product, {200, 0});
    // The crossed price needs no product of its own: Package_Price is given the sale price's text
    // and the multiple of 3.
    ui::Text* sale = button->object().FindChild("Price")->GetComponent<ui::Text>();
    ui::Text* regular = Plain(buy, "Regular", {-150, 0}, {260, 40}, 22);
    regular->color = {0.6f, 0.6f, 0.6f, 1};
    auto* price = regular->object().AddComponent<shop::Package_Price>();
    price->text = sale->ref<ui::Text>();
    price->multiple = kRegularMultiple;
    // Child 2's child 0's child 0 holds the rows: the list's content.
    Object* rows = ui::CreateRect(page, "Rows", {0, 10}, {860, 340});
    ui::CreateScrollList(rows, "List", {}, {860, 340}, {0, 0, 0, 0})->spacing = 6;
    tabs->tabPanel.push_back(page->ref());
    package->packages[static_cast<size_t>(i)] = page->ref();
    // The offer's timer, its icon on the interface and the popup the icon opens.
    ui::Button* icon =
        ui::CreateButton(hud, "Offer" + std::to_string(num), "",
                         {-560.0f + 90.0f * static_cast<float>(i), 230}, {84, 60}, kBadge);
    icon->object().children()[0]->GetComponent<ui::Text>()->fontSize = 14;
    icon->object().SetActive(false);
    Object* popup =
        OfferPopup(world, root, num,
                   [p = package->ref<shop::Package>(), t = tabs->ref<shop::Package_Tab>(), i] {
                     if (p) p->Open();
                     if (t) t->TabClick(i);
                   });
    // The timer has an object of its own on the interface. On the icon, which starts inactive, it
    // would be switched off together with it.
    Object* timerObject = ui::CreateRect(hud, "Timer" + std::to_string(num), {}, {1, 1});
    auto* offer = timerObject->AddComponent<shop::Package_Timer>();
    offer->num = num;
    offer->coolTime = kOfferMinutes;
    offer->minLevel = kOfferLevels[static_cast<size_t>(i)];
    offer->icon = icon->object().ref();
    offer->popup = popup->ref();
    icon->onClick.AddListener([o = offer->ref<shop::Package_Timer>(),
                               c = popup->GetComponent<ui::Canvas>()->ref<ui::Canvas>()] {
      // The timer handles the click first, then the popup's canvas is enabled; the popup was never
      // made inactive, so enabling is enough.
      if (o) o->Click();
      if (c) c->SetEnabled(true);
    });
  }
  package->tab = tabs->ref<shop::Package_Tab>();
  package->packageSlot = [](Object& parent) {
    // A row only lists what the package contains: child 0 the cell, 1 the name, 2 the quantity.
    // Buying is done by the page's one product button.
    ui::Image* row = ui::CreateImage(&parent, "Row", {}, {820, 70}, kRow);
    Object* o = &row->object();
    CreateItemCell(o, "Slot", {-360, 0}, 60);
    Plain(o, "Name", {-60, 0}, {460, 40}, 22);
    Plain(o, "Quantity", {300, 0}, {160, 40}, 22);
    return o;
  };
  return package;
}

}  // namespace

// The calls depend on each other: the shop needs purchase and ads, and the first-purchase window
// needs the shop. The offers' icons and timers go under hud, the windows under root. The returned
// pointers own nothing and are valid only while those objects live.
ShopWindows AddShopWindows(engine::World& world, Object* root, Object* hud,
                           items::EquipmentRandom* box) {
  ShopWindows w;
  w.purchase = root->AddComponent<shop::Purchase>();
  w.purchase->makeStore = DesktopStore;
  w.purchase->purchaserPanel = PurchaserCover(world, root, w.purchase)->ref();
  w.ads = root->AddComponent<shop::Ads>();
  w.ads->service = std::make_shared<services::DesktopAdCover>(services::DesktopAdCover::Texts{
      core::ScreenTerms::Ads::ad_StandIn, core::ScreenTerms::Ads::ad_Countdown,
      core::ScreenTerms::Ads::ad_Done, core::ScreenTerms::Ads::ad_Close});
  w.shop = ShopWindow(world, root, w.purchase, w.ads, box);
  w.first = FirstWindow(world, root, w.shop);
  w.package = PackageWindow(world, root, hud, w.purchase);
  // NpcServices must already be on the root when this runs; otherwise the step is skipped silently
  // and the potion service gets no link to the shop.
  if (auto* services = root->GetComponent<field::NpcServices>())
    services->potion = [s = w.shop->ref<shop::Shop>()] {
      if (s) s->OpenPotions();
    };
  return w;
}

}  // namespace scenes
