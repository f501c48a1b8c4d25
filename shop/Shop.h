#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"

namespace core {
class Database;
}
namespace ui {
class TextInput;
}

namespace shop {

// The currency shop: goods of the shop table on seven tabs for coin, cash (which
// earns as much mileage), mileage or soul; the limited tab's goods sell a given number
// of times a day. The same window holds the store's product tabs.
class Shop : public engine::Singleton<Shop> {
 public:
  static constexpr int kTabs = 7;
  static constexpr int kLimitedTab = 7;
  static constexpr int kPotionTab = 6;  // the tab strip's index the potion NPC opens
  static constexpr int kCoin = 3000000;

  // A row of the window: 0 (its child 0) the name, 1 a second text, 2 the item cell,
  // 3 the buy button (child 0 the price, child 1 the currency image), 4 the sold-out
  // cover. Set by the interface's builder.
  std::function<engine::Object*(engine::Object& content)> shopSlot;
  // Tab contents by shop id 1 to 7 (index 0 for shop id 1).
  std::array<engine::Ref<engine::Object>, kTabs> content;
  // The dialogs; their child 0 holds the button "Buy".
  engine::Ref<engine::Object> buyPanel;
  engine::Ref<engine::Object> buyCountPanel;
  engine::Ref<ui::TextInput> inputText;
  // Selects a tab of the window's strip; set by the builder.
  std::function<void(int)> selectTab;

  tables::RowList<tables::ShopTable> shopDB;

  void Start() override;
  void Update() override;

  void Open();
  void Back();
  // The potion NPC's service: the window on its potion tab.
  void OpenPotions();
  void OpenBuyConfirm(const tables::RowRef<tables::ShopTable>& row);
  void OpenBuyCountConfirm(const tables::RowRef<tables::ShopTable>& row);
  // The purchase of `count` of the row; refused counts never get here.
  void CompletePurchase(const tables::ShopTable& row, int count);

  // The limited count bought today of `item`.
  static int BoughtToday(const core::Database& db, int item);
  // A count typed for a row: a whole number of at least 1 whose total price and amount
  // fit 32 bits, else none.
  static std::optional<int> CountFor(const tables::ShopTable& row, std::string_view typed);
  static bool HasCountInput(int shopId) { return shopId >= 2 && shopId <= 6; }

 private:
  void Refresh(int shopId);
  void ShowLimit(engine::Object& rowObject, const tables::ShopTable& row, int bought);
  std::string_view PriceTest(const core::Database& db, int priceId, int64_t total) const;
  std::string_view Grant(core::Database& db, const tables::ShopTable& row, int count);
  void Pay(core::Database& db, const tables::ShopTable& row, int64_t total);
  void BindBuy(engine::Object* panel, std::function<void()> action);
  void CloseDialogs();
  std::vector<tables::RowRef<tables::ShopTable>> RowsOf(int shopId) const;
};

}  // namespace shop
