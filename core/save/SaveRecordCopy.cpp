/*
 * Copies saved fields between the live Database and the save record by plain assignment, one line
 * per field. Loading takes the single call FromRecord, while saving is split: ToRecord and
 * RanksToRecord fill different fields of the same record. Nothing is reset beforehand, so a field
 * without a line here keeps the value its target already held. A field that is to survive a save
 * and a load therefore needs a line in each direction.
 */
#include "core/save/SaveRecordCopy.h"

#include "core/save/Database.h"

namespace core {

// The item lists come from the arguments and not from db. The slots and the three ranking fields
// of r are not touched, so after this call alone they still hold their earlier values.
void SaveRecordCopy::ToRecord(const Database& db, const tables::EquipmentList& equipment,
                              const tables::ConsumeList& consume, const tables::EtcList& etc,
                              tables::SaveData& r) {
  r.cash = db.cash;
  r.coin = db.coin;
  r.mileage = db.mileage;
  r.soul = db.soul;
  r.slotExpand = db.slotExpand;
  r.slotPackage = db.slotPackage;
  r.quest = db.quest;
  r.playtime = db.playtime;
  r.playtimeClear = db.playtimeClear;
  r.achieve = db.achieve;
  r.dailyRewardCheck = db.dailyRewardCheck;
  r.dailyReward = db.dailyReward;
  r.content = db.content;
  r.purchase = db.purchase;
  r.firstPurchase = db.firstPurchase;
  r.limit_Time = db.limit_Time;
  r.ad_Count = db.ad_Count;
  r.ad_Time = db.ad_Time;
  r.petLv = db.petLv;
  r.petExp = db.petExp;
  r.card = db.card;
  r.shopLimit = db.shopLimit;
  r.guide = db.guide;
  r.review = db.review;
  r.loginTime_10Min = db.loginTime_10Min;
  r.loginTime_Day = db.loginTime_Day;
  r.loginTime_Week = db.loginTime_Week;
  r.uid = db.uid;
  r.cloudTime = db.cloudTime;
  r.userPlaytime = db.userPlaytime;
  r.equipmentInfo = equipment;
  r.consumeInfo = consume;
  r.etcInfo = etc;
}

// Writes no field that ToRecord writes, so running it afterwards leaves the progress already
// copied as it is.
void SaveRecordCopy::RanksToRecord(const Database& db, tables::SaveData& r) {
  r.rankInfo_Lv = db.rankInfo_Lv;
  r.rankInfo_Combat = db.rankInfo_Combat;
  r.rankCheck = db.rankCheck;
}

// The equipment, consume and etc lists are not handed over here; a caller that needs them takes
// them from r itself.
void SaveRecordCopy::FromRecord(const tables::SaveData& r, Database& db) {
  db.cash = r.cash;
  db.coin = r.coin;
  db.mileage = r.mileage;
  db.soul = r.soul;
  db.slotExpand = r.slotExpand;
  db.slotPackage = r.slotPackage;
  db.quest = r.quest;
  db.playtime = r.playtime;
  db.playtimeClear = r.playtimeClear;
  db.achieve = r.achieve;
  db.dailyRewardCheck = r.dailyRewardCheck;
  db.dailyReward = r.dailyReward;
  db.content = r.content;
  db.purchase = r.purchase;
  db.firstPurchase = r.firstPurchase;
  db.limit_Time = r.limit_Time;
  db.ad_Count = r.ad_Count;
  db.ad_Time = r.ad_Time;
  db.petLv = r.petLv;
  db.petExp = r.petExp;
  db.card = r.card;
  db.shopLimit = r.shopLimit;
  db.guide = r.guide;
  db.review = r.review;
  db.loginTime_10Min = r.loginTime_10Min;
  db.loginTime_Day = r.loginTime_Day;
  db.loginTime_Week = r.loginTime_Week;
  db.uid = r.uid;
  db.cloudTime = r.cloudTime;
  db.userPlaytime = r.userPlaytime;
  db.slots = r.slots;
  db.rankInfo_Lv = r.rankInfo_Lv;
  db.rankInfo_Combat = r.rankInfo_Combat;
  db.rankCheck = r.rankCheck;
}

void SaveRecordCopy::CopySlot(const tables::SlotList& from, tables::SlotList& to) {
  // Copying a record onto itself would change nothing, so the assignments are skipped.
  if (&from == &to) return;
  to.id = from.id;
  to.lv = from.lv;
  to.hp = from.hp;
  to.mp = from.mp;
  to.exp = from.exp;
  to.map = from.map;
  to.costumeEquip = from.costumeEquip;
  to.hpPotion = from.hpPotion;
  to.mpPotion = from.mpPotion;
  to.skill = from.skill;
  to.skillButton = from.skillButton;
  to.story_Main = from.story_Main;
  to.equipInfo = from.equipInfo;
}

}  // namespace core
