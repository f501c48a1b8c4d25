#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tables/saved/AchievementList.h"
#include "tables/saved/CardList.h"
#include "tables/saved/ConsumeInfo.h"
#include "tables/saved/ContentList.h"
#include "tables/saved/EquipmentInfo.h"
#include "tables/saved/EtcInfo.h"
#include "tables/saved/GuideList.h"
#include "tables/saved/PurchaseList.h"
#include "tables/saved/QuestList.h"
#include "tables/saved/RankInfo.h"
#include "tables/saved/ShopLimit.h"
#include "tables/saved/SlotList.h"

namespace tables {

// The whole saved progress, written as one JSON object with its members in this
// declaration order (SaveJson.h). A default-made record is a new player's.
struct SaveData {
  EquipmentList equipmentInfo;
  ConsumeList consumeInfo;
  EtcList etcInfo;
  int64_t cash = 0;
  int64_t coin = 0;
  int64_t mileage = 0;
  int64_t soul = 0;
  int32_t slotExpand = 0;
  int32_t slotPackage = 0;
  std::vector<QuestList> quest;
  int32_t playtime = 0;
  std::array<int32_t, 6> playtimeClear{};
  std::vector<AchievementList> achieve;
  int32_t dailyRewardCheck = 0;
  int32_t dailyReward = 0;
  std::vector<ContentList> content;
  std::vector<PurchaseList> purchase;
  int32_t firstPurchase = 0;
  std::array<std::string, 10> limit_Time;
  std::array<int32_t, 2> ad_Count{};
  std::array<std::string, 2> ad_Time;
  int32_t petLv = 0;
  int32_t petExp = 0;
  std::vector<CardList> card;
  std::vector<ShopLimit> shopLimit;
  std::vector<GuideList> guide;
  int32_t guideReward = 0;  // kept for the format; the game never sets or reads it
  int32_t review = 0;
  std::string loginTime_10Min;
  std::string loginTime_Day;
  std::string loginTime_Week;
  std::string uid;
  std::string cloudTime;
  int32_t userPlaytime = 0;
  std::vector<std::shared_ptr<SlotList>> slots;
  std::vector<RankInfo> rankInfo_Lv;
  std::vector<RankInfo> rankInfo_Combat;
  int32_t rankCheck = 0;
  // The mark of a cloud transfer: the upload writes a fresh id here and into the cloud
  // copy, and a restore keeps the copy's, so that a copy bearing the local save's id
  // is known at start-up as that same save. Saves older than the mark read it as "".
  std::string transferId;
  // The store transactions whose products were granted: a transaction the store
  // reports again (a restart before its acknowledge, a double delivery) is only
  // acknowledged. Written in the same save as the grant; older saves have none.
  std::vector<std::string> grantedTransactions;
};

}  // namespace tables
