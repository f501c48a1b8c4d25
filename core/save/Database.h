#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/save/SaveCodec.h"
#include "core/save/SaveStorage.h"
#include "platform/engine/Singleton.h"
#include "tables/saved/SaveData.h"

namespace core {

// The one holder of the player's live state: the four currencies, the current
// character, the saved progress lists and counters. Subsystems change the public
// fields and then call Save, which writes the whole record at once. It sits on one
// kept object together with the item store.
class Database : public engine::Singleton<Database> {
 public:
  // The caps the room checks keep each balance below; the game caps are one less.
  static constexpr int64_t kCashCap = 100000;
  static constexpr int64_t kCoinCap = 1000000000;
  static constexpr int64_t kMileageCap = 100000;
  static constexpr int64_t kSoulCap = 100000;

  tables::SaveData saveData;  // the record last loaded or written
  // The current character: the very object held in `slots` once it has an entry there.
  std::shared_ptr<tables::SlotList> slot =
      std::make_shared<tables::SlotList>(tables::SlotList::Blank());
  bool slotSelect = false;
  int32_t slotNum = 0;
  int64_t cash = 0;
  int64_t coin = 0;
  int64_t mileage = 0;
  int64_t soul = 0;
  int32_t slotExpand = 0;
  int32_t slotPackage = 0;
  std::vector<tables::QuestList> quest;
  int32_t playtime = 0;
  std::array<int32_t, 6> playtimeClear{};
  std::vector<tables::AchievementList> achieve;
  int32_t dailyRewardCheck = 0;
  int32_t dailyReward = 0;
  std::vector<tables::ContentList> content;
  std::vector<tables::PurchaseList> purchase;
  int32_t firstPurchase = 0;
  std::array<std::string, 10> limit_Time;
  std::array<int32_t, 2> ad_Count{};
  std::array<std::string, 2> ad_Time;
  int32_t petLv = 0;
  int32_t petExp = 0;
  std::vector<tables::CardList> card;
  std::vector<tables::ShopLimit> shopLimit;
  std::vector<tables::GuideList> guide;
  int32_t review = 0;
  std::string loginTime_10Min;
  std::string loginTime_Day;
  std::string loginTime_Week;
  std::string uid;
  std::string cloudTime;
  int32_t userPlaytime = 0;
  std::vector<std::shared_ptr<tables::SlotList>> slots;
  std::vector<tables::RankInfo> rankInfo_Lv;
  std::vector<tables::RankInfo> rankInfo_Combat;
  int32_t rankCheck = 0;
  bool errorsw = false;  // the last Load failed

  // Wiring, set by the scene. `dontSave` is the cloud upload's lock (Online_Cloud);
  // `apkMode` the test-build switch of SystemManager. Empty functions read false.
  SaveStorage storage;
  std::function<bool()> dontSave;
  std::function<bool()> apkMode;
  // Tells the player that progress is not being kept: called when a save fails after
  // one that did not (or the first), so that a run of failures is told once. Each
  // later save tries again. Set by the scene: a message in the field, a panel before.
  std::function<void()> onSaveFailed;
  // Why the last Load or Save failed, for the log and the panels; empty when it did not.
  std::string loadError;
  std::string saveError;

  bool CashCheck(int n) const { return cash < kCashCap - n; }
  bool CoinCheck(int n) const { return coin < kCoinCap - n; }
  bool MileageCheck(int n) const { return mileage < kMileageCap - n; }
  bool SoulCheck(int n) const { return soul < kSoulCap - n; }
  void Cash_Plus(int n) { cash = Add(cash, n); }
  void Coin_Plus(int n) { coin = Add(coin, n); }
  void Mileage_Plus(int n) { mileage = Add(mileage, n); }
  void Soul_Plus(int n) { soul = Add(soul, n); }
  void Cash_Minus(int n) { cash = Add(cash, -static_cast<int64_t>(n)); }
  void Coin_Minus(int n) { coin = Add(coin, -static_cast<int64_t>(n)); }
  void Mileage_Minus(int n) { mileage = Add(mileage, -static_cast<int64_t>(n)); }
  void Soul_Minus(int n) { soul = Add(soul, -static_cast<int64_t>(n)); }
  void Cash_Equal(int n) { cash = n; }
  void Coin_Equal(int n) { coin = n; }
  void Mileage_Equal(int n) { mileage = n; }
  void Soul_Equal(int n) { soul = n; }

  // Makes `slot` the character of `slotNum`, creating it with the starter kit when the
  // slot is empty.
  void Load_Slot();
  // Writes the whole record; true when it reached the store (false when the cloud
  // upload holds saves, inside a save hold, or on failure).
  bool Save();
  // While a hold lasts, saves asked for are only noted: a store grant runs steps that
  // save on their own (the box, the guide, the costume), and the grant, its records
  // and its ledger entry must reach the disk in one write. Holds nest.
  void HoldSaves() { ++holds_; }
  // Ends a hold; the last one writes the record once. True when that write reached
  // the store.
  bool ReleaseSaves();
  void Load();
  // Gives the item store on this object its capacity, which counts this record's
  // inventory expansions. Called once both are on the object.
  void WireItemStore();

 private:
  // No cap and no test, as the game asks; only the 64-bit range is kept, where a
  // damaged save could otherwise overflow.
  static int64_t Add(int64_t balance, int64_t n);
  void CreateCharacter();
  bool SaveLocked() const;
  void CopySlotIntoList();
  bool WriteStored(std::string_view stored);
  void SaveFailed(std::string reason);
  bool LoadFrom(const std::string& text, bool fromLegacyFile);
  void LoadFailed(std::string reason);

  SaveBuffers buffers_;       // kept for their capacity: saves follow nearly every change
  bool saveFailing_ = false;  // the last save failed: the player has been told
  int holds_ = 0;
};

}  // namespace core
