/*
 * Lists the goods of the shop table on their tabs and carries out purchases. Start copies the
 * table and builds the rows; a row's buy button opens a dialog, with a count field on tabs 2 to 6,
 * whose own button leads to CompletePurchase. That tests the price, grants the goods, counts a
 * limited sale, takes the payment, saves and logs, in this order, so that a refusal comes before
 * anything has changed. Rows of the limited tab are found again by position, so the children of
 * its content must stay in the order of RowsOf.
 */
#include "shop/Shop.h"

#include <algorithm>
#include <limits>

#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "core/terms/TermKeys.h"
#include "items/inventory/Slot.h"
#include "items/store/ItemDatabase.h"
#include "online/Online_Log.h"
#include "platform/engine/Object.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "tables/ArtPaths.h"
#include "tables/CopyTable.h"
#include "tables/ShopSlot.h"

namespace shop {
namespace {

// Child indexes within a row, in the order in which shopSlot must build them.
enum RowPart : size_t { kName = 0, kSecond = 1, kCell = 2, kBuy = 3, kSoldOut = 4 };

engine::Object* Child(const engine::Object* o, size_t index) {
  if (!o || index >= o->children().size()) return nullptr;
  return o->children()[index].get();
}

void Write(engine::Object* o, std::string text) {
  if (auto* t = o ? o->GetComponent<ui::Text>() : nullptr) t->text = std::move(text);
}

void Message(std::string_view key) {
  if (core::PanelManager* panels = core::PanelManager::Instance()) panels->Panel(key);
}

struct PriceKind {
  const char* currency;
  const char* shortMessage;
  tables::art::Currency icon;
};
// Indexed by priceId, so the order must match the cases in Balance and PriceTest: 0 coin, 1 cash,
// 2 mileage, 3 soul.
constexpr std::array<PriceKind, 4> kPrices = {{
    {"coin", "notEnough_Coin", tables::art::Currency::Coin},
    {"cash", "notEnough_Cash", tables::art::Currency::Cash},
    {"mileage", "notEnough_Mileage", tables::art::Currency::Mileage},
    {"soul", "notEnough_Soul", tables::art::Currency::Soul},
}};

// Gives a reference so that Pay can subtract in place. An id outside 0 to 3 falls through to soul,
// so callers test the range first.
int64_t& Balance(core::Database& db, int priceId) {
  switch (priceId) {
    case 0:
      return db.coin;
    case 1:
      return db.cash;
    case 2:
      return db.mileage;
    default:
      return db.soul;
  }
}

// The millions of an item id are its kind: 2000015 gives 2, which Grant handles as a consumable.
int Kind(int item) {
  return item / 1000000;
}

}  // namespace

void Shop::Start() {
  shopDB = tables::CopyTable<tables::ShopTable>();
  for (int shopId = 1; shopId <= kTabs; ++shopId) Refresh(shopId);
}

std::vector<tables::RowRef<tables::ShopTable>> Shop::RowsOf(int shopId) const {
  return shopDB.FindAll([shopId](const tables::ShopTable& r) { return r.shopId == shopId; });
}

int Shop::BoughtToday(const core::Database& db, int item) {
  for (const auto& entry : db.shopLimit)
    if (entry.itemId == item) return entry.limit;
  return 0;
}

// Adds a row for each table entry and removes none, so a second call for the same tab would list
// its goods twice. Shop ids count from 1, content from 0.
void Shop::Refresh(int shopId) {
  engine::Object* parent = content[static_cast<size_t>(shopId - 1)].Get();
  if (!parent || !shopSlot) return;
  core::Database* db = core::Database::Instance();
  for (const auto& row : RowsOf(shopId)) {
    engine::Object* o = shopSlot(*parent);
    if (!o) continue;
    Write(Child(Child(o, kName), 0),
          loc::Localization::Translate(core::TermKeys::ItemName(row->item)));
    // Stays blank unless the row costs cash; then it names the mileage that Pay will add, equal to
    // the price. On the limited tab ShowLimit overwrites it with the day's count.
    Write(Child(o, kSecond), "");
    if (row->priceId == 1)
      Write(Child(o, kSecond),
            loc::Localization::Translate("Shop/shop_Mileage") + std::to_string(row->price));
    if (auto* cell = Child(o, kCell) ? Child(o, kCell)->GetComponent<items::Slot>() : nullptr) {
      cell->ShowReward(row->item, row->quantity);
      cell->Refresh();
    }
    (o->GetComponent<tables::ShopSlot>() ? o->GetComponent<tables::ShopSlot>()
                                         : o->AddComponent<tables::ShopSlot>())
        ->shopDB = row;
    engine::Object* buy = Child(o, kBuy);
    if (auto* button = buy ? buy->GetComponent<ui::Button>() : nullptr) {
      button->onClick.RemoveAllListeners();
      // Shop and slot are looked up at the tap, and the row is the one the slot holds then; if any
      // of them is missing, the tap does nothing.
      button->onClick.AddListener(
          [self = ref<Shop>(),
           slot = o->GetComponent<tables::ShopSlot>()->ref<tables::ShopSlot>()] {
            Shop* shop = self.Get();
            tables::ShopSlot* s = slot.Get();
            if (!shop || !s || !s->shopDB) return;
            if (HasCountInput(s->shopDB->shopId))
              shop->OpenBuyCountConfirm(s->shopDB);
            else
              shop->OpenBuyConfirm(s->shopDB);
          });
    }
    if (row->priceId >= 0 && row->priceId < 4)
      if (auto* image = Child(buy, 1) ? Child(buy, 1)->GetComponent<ui::Image>() : nullptr)
        image->SetSprite(
            tables::art::CurrencyIcon(kPrices[static_cast<size_t>(row->priceId)].icon));
    Write(Child(buy, 0), std::to_string(row->price));
    if (shopId == kLimitedTab && db) ShowLimit(*o, *row, BoughtToday(*db, row->item));
  }
}

void Shop::ShowLimit(engine::Object& rowObject, const tables::ShopTable& row, int bought) {
  // With a limit of 3, two sales show 2/3, and the third shows 3/3 and raises the cover.
  if (engine::Object* cover = Child(&rowObject, kSoldOut)) cover->SetActive(bought >= row.limit);
  Write(Child(&rowObject, kSecond), std::to_string(bought) + "/" + std::to_string(row.limit));
}

// After the daily reset the limited counts start again while the window is open.
void Shop::Update() {
  auto* canvas = object().GetComponent<ui::Canvas>();
  core::Database* db = core::Database::Instance();
  // An empty shopLimit is the sign of the reset. Once a sale adds an entry this stops writing, and
  // CompletePurchase keeps the counts current.
  if (!canvas || !canvas->enabled() || !db || !db->shopLimit.empty()) return;
  engine::Object* parent = content[kLimitedTab - 1].Get();
  if (!parent) return;
  auto rows = RowsOf(kLimitedTab);
  for (size_t i = 0; i < rows.size() && i < parent->children().size(); ++i)
    ShowLimit(*parent->children()[i], *rows[i], 0);
}

void Shop::Open() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(true);
}

void Shop::Back() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(false);
}

void Shop::OpenPotions() {
  Open();
  if (selectTab) selectTab(kPotionTab);
}

void Shop::BindBuy(engine::Object* panel, std::function<void()> action) {
  if (!panel) return;
  panel->SetActive(true);
  engine::Object* buy = Child(panel, 0) ? Child(panel, 0)->FindChild("Buy") : nullptr;
  auto* button = buy ? buy->GetComponent<ui::Button>() : nullptr;
  if (!button) return;
  // The dialogs are shared by all rows: without this, the action of a row opened earlier would run
  // as well and buy that one too.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(action));
}

void Shop::OpenBuyConfirm(const tables::RowRef<tables::ShopTable>& row) {
  BindBuy(buyPanel.Get(), [self = ref<Shop>(), row] {
    if (Shop* shop = self.Get()) shop->CompletePurchase(*row, 1);
  });
}

void Shop::OpenBuyCountConfirm(const tables::RowRef<tables::ShopTable>& row) {
  // Puts the count back to 1, so that a number typed for another row is not carried over.
  if (ui::TextInput* input = inputText.Get()) input->SetText("1");
  BindBuy(buyCountPanel.Get(), [self = ref<Shop>(), row] {
    Shop* shop = self.Get();
    ui::TextInput* input = shop ? shop->inputText.Get() : nullptr;
    if (!shop || !input) return;
    // A count that CountFor refuses buys nothing and leaves the dialog open.
    if (std::optional<int> n = CountFor(*row, input->text())) shop->CompletePurchase(*row, *n);
  });
}

std::optional<int> Shop::CountFor(const tables::ShopTable& row, std::string_view typed) {
  std::optional<int> n = ui::TextInput::ParseCount(typed);
  if (!n) return std::nullopt;
  constexpr int64_t kMost = std::numeric_limits<int32_t>::max();
  // Widened to 64 bits before multiplying: 1000000 at a price of 3000 gives 3000000000, which is
  // above 2147483647 and refused instead of wrapping. Grant and Pay depend on this bound when they
  // work in int.
  if (int64_t{*n} * row.price > kMost || int64_t{*n} * row.quantity > kMost) return std::nullopt;
  return n;
}

// Gives the key of the message to show, or an empty text when nothing speaks against the price.
// Ids outside 0 to 3 have no balance to test, and Pay skips them too.
std::string_view Shop::PriceTest(const core::Database& db, int priceId, int64_t total) const {
  if (priceId < 0 || priceId > 3) return "";
  const int64_t balance = priceId == 0   ? db.coin
                          : priceId == 1 ? db.cash
                          : priceId == 2 ? db.mileage
                                         : db.soul;
  if (balance < total) return kPrices[static_cast<size_t>(priceId)].shortMessage;
  // Pay adds the cash spent to the mileage, so room for it must be tested here, before any goods
  // are granted.
  if (priceId == 1 && !db.MileageCheck(static_cast<int>(total))) return "max_Mileage";
  return "";
}

// Tests room, then adds; a refusal changes nothing.
std::string_view Shop::Grant(core::Database& db, const tables::ShopTable& row, int count) {
  items::ItemDatabase* items = items::ItemDatabase::Instance();
  const int amount = count * row.quantity;
  // Must come before the switch: kCoin is 3000000, so its kind is 3 and coins would otherwise be
  // added as an etc item.
  if (row.item == kCoin) {
    if (!db.CoinCheck(amount)) return "max_Coin";
    db.Coin_Plus(amount);
    return "";
  }
  if (!items) return "";
  switch (Kind(row.item)) {
    case 3:
      if (!items->EtcCheck(row.item, amount)) return "max_Inventory";
      items->EtcAdd(row.item, amount);
      break;
    case 2:
      if (!items->ConsumeCheck(row.item, amount)) return "max_Inventory";
      items->ConsumeAdd(row.item, amount);
      break;
    case 1:
      // Room is tested for the whole count before the first piece is added, so a refusal cannot
      // leave part of the order granted.
      if (!items->EquipmentCheck(count)) return "max_Inventory";
      for (int i = 0; i < count; ++i) items->EquipmentAdd(row.item);
      break;
    default:
      break;
  }
  return "";
}

void Shop::Pay(core::Database& db, const tables::ShopTable& row, int64_t total) {
  if (row.priceId < 0 || row.priceId > 3) return;
  Balance(db, row.priceId) -= total;
  if (row.priceId == 1) db.Mileage_Plus(static_cast<int>(total));
}

void Shop::CompletePurchase(const tables::ShopTable& row, int count) {
  core::Database* db = core::Database::Instance();
  if (!db || count < 1) return;
  // The day's count is read again here: two taps in one frame, or a dialog opened
  // before the last piece sold, buy nothing at the limit.
  if (row.shopId == kLimitedTab && BoughtToday(*db, row.item) >= row.limit) {
    CloseDialogs();
    return;
  }
  const int64_t total = int64_t{count} * row.price;
  // A refusal here or from Grant shows its message and returns with the dialog still open.
  if (std::string_view m = PriceTest(*db, row.priceId, total); !m.empty()) return Message(m);
  const int64_t coinBefore = db->coin;
  if (std::string_view m = Grant(*db, row, count); !m.empty()) return Message(m);
  // Read between Grant and Pay, because Pay may lower the same balance; the log then gets coins
  // earned and coins spent as separate steps.
  const int64_t coinAfterGrant = db->coin;
  if (row.shopId == kLimitedTab) {
    auto entry = std::find_if(db->shopLimit.begin(), db->shopLimit.end(),
                              [&](const tables::ShopLimit& s) { return s.itemId == row.item; });
    if (entry == db->shopLimit.end()) {
      // Counts purchases, not pieces: the limited tab has no count input, so its dialog passes a
      // count of 1.
      db->shopLimit.emplace_back(row.item, 1);
    } else {
      ++entry->limit;
    }
    auto rows = RowsOf(kLimitedTab);
    engine::Object* parent = content[kLimitedTab - 1].Get();
    for (size_t i = 0; parent && i < rows.size() && i < parent->children().size(); ++i)
      if (rows[i]->item == row.item) {
        ShowLimit(*parent->children()[i], *rows[i], BoughtToday(*db, row.item));
        break;
      }
  }
  // Guards both kPrices, which has four entries, and Balance, which would answer with soul for any
  // other id.
  const bool paid = row.priceId >= 0 && row.priceId <= 3;
  const int64_t before = paid ? Balance(*db, row.priceId) : 0;
  const int64_t mileageBefore = db->mileage;
  Pay(*db, row, total);
  // One save after the grant, the day's count and the payment, so that they are stored together.
  db->Save();
  if (auto* log = world().FindObjectOfType<online::Online_Log>(true)) {
    if (row.item == kCoin)
      log->EarnVirtualCurrency("coin", coinBefore, coinAfterGrant, int64_t{count} * row.quantity,
                               "shop");
    if (paid)
      log->SpendVirtualCurrency(kPrices[static_cast<size_t>(row.priceId)].currency, before,
                                Balance(*db, row.priceId), total, std::to_string(row.item), "shop");
    if (row.priceId == 1)
      log->EarnVirtualCurrency("mileage", mileageBefore, db->mileage, total, "shop");
  }
  Message("success_Buy");
  CloseDialogs();
}

void Shop::CloseDialogs() {
  for (auto* panel : {buyPanel.Get(), buyCountPanel.Get()})
    if (panel) panel->SetActive(false);
}

}  // namespace shop
