/*
 * Builds the cloud document from a save record without changing the record. Build fills one
 * Members object: first the two stamps, then Lists and Numbers, then the single texts, the slots
 * and the granted transactions. Nested records become maps through small functions that each fill
 * a Members of their own and return its map. The member names are the contract with Read, so a
 * rename has to be made on both sides.
 */
#include "online/CloudDocument.h"

namespace online::CloudDocument {
namespace {

using services::Value;
using services::ValueList;
using services::ValueMap;

// One map under construction, with the omission rules of the cloud copy.
class Members {
 public:
  // Takes int64_t so that narrower fields widen without loss. A 0 left out reads back as the
  // field's made value, so the omission is lossless only where that value is 0.
  void Int(const char* name, int64_t v) {
    if (v != 0) map.Set(name, Value(v));
  }
  // Skips the omission rules, for members that must be present even when 0 or empty.
  void Always(const char* name, Value v) { map.Set(name, std::move(v)); }
  void Text(const char* name, const std::string& v) {
    if (!v.empty()) map.Set(name, Value(v));
  }
  // Writes one element per item, through each. A record whose members are all 0 still adds an
  // empty map, so the number of records survives.
  template <class Items, class Each>
  void List(const char* name, const Items& list, Each each) {
    ValueList out;
    for (const auto& item : list) {
      // Chosen at compile time: items with get() are taken as smart pointers and null ones are
      // skipped, so {A, null, B} is written as two elements; other items are passed as they are.
      if constexpr (requires { item.get(); }) {
        if (item) out.emplace_back(each(*item));
      } else {
        out.emplace_back(each(item));
      }
    }
    if (!out.empty()) map.Set(name, Value(std::move(out)));
  }
  // Elements are found again by position, so zeros inside the array are kept and the member is
  // written even when all of them are 0.
  template <class T, size_t N>
  void Array(const char* name, const std::array<T, N>& values) {
    ValueList out;
    for (const auto& v : values) out.emplace_back(v);
    map.Set(name, Value(std::move(out)));
  }

  ValueMap map;
};

// Serves both the shared equipmentInfo list and the equipInfo list of each slot, so a member added
// here appears in both.
ValueMap Item(const tables::EquipmentInfo& e) {
  Members m;
  m.Int("id", e.id);
  m.Text("uid", e.uid);
  m.Int("locks", e.locks);
  m.Int("enchant", e.enchant);
  m.Int("upgrade", e.upgrade);
  m.Int("random", e.random);
  m.Int("transcendence", e.transcendence);
  m.List("option", e.option, [](const tables::EquipmentOption& o) {
    Members om;
    om.Int("optionId", o.optionId);
    om.Int("optionValue", o.optionValue);
    return om.map;
  });
  return m.map;
}

// One body for the record types that share id, uid and quantity.
template <class Stack>
ValueMap StackMap(const Stack& s) {
  Members m;
  m.Int("id", s.id);
  m.Text("uid", s.uid);
  m.Int("quantity", s.quantity);
  return m.map;
}

ValueMap Slot(const tables::SlotList& s) {
  Members m;
  // Written even when 0, so a slot with id 0 still names its id in the document.
  m.Always("id", Value(s.id));
  m.Int("lv", s.lv);
  m.Int("hp", s.hp);
  m.Int("mp", s.mp);
  m.Int("exp", s.exp);
  m.Int("map", s.map);
  m.Int("costumeEquip", s.costumeEquip);
  m.Int("hpPotion", s.hpPotion);
  m.Int("mpPotion", s.mpPotion);
  m.Array("skillButton", s.skillButton);
  m.List("skill", s.skill, [](const tables::SkillList& k) {
    Members km;
    km.Int("id", k.id);
    km.Int("level", k.level);
    return km.map;
  });
  m.List("story_Main", s.story_Main, [](const tables::Story_MainList& st) {
    Members sm;
    sm.Int("id", st.id);
    sm.Int("count", st.count);
    sm.Int("clear", st.clear);
    return sm.map;
  });
  m.List("equipInfo", s.equipInfo, Item);
  return m.map;
}

template <class Record>
ValueMap IdCount(const Record& r) {
  Members m;
  m.Int("id", r.id);
  m.Int("count", r.count);
  return m.map;
}

// clearFirst changes only the order in which the members are set: id, clear, count for a quest and
// id, count, clear for a guide. Read looks members up by name, so it does not depend on this
// order.
template <class Record>
ValueMap IdCountClear(const Record& r, bool clearFirst) {
  Members m;
  m.Int("id", r.id);
  if (clearFirst) m.Int("clear", r.clear);
  m.Int("count", r.count);
  if (!clearFirst) m.Int("clear", r.clear);
  return m.map;
}

// These names and the ones in ReadLists form pairs; a name changed on one side only would make
// that list read back empty, without an error.
void Lists(Members& m, const tables::SaveData& d) {
  m.List("equipmentInfo", d.equipmentInfo, Item);
  m.List("consumeInfo", d.consumeInfo, StackMap<tables::ConsumeInfo>);
  m.List("etcInfo", d.etcInfo, StackMap<tables::EtcInfo>);
  m.List("shopLimit", d.shopLimit, [](const tables::ShopLimit& s) {
    Members sm;
    sm.Int("itemId", s.itemId);
    sm.Int("limit", s.limit);
    return sm.map;
  });
  m.List("card", d.card, IdCount<tables::CardList>);
  m.List("achieve", d.achieve, [](const tables::AchievementList& a) {
    Members am;
    am.Int("id", a.id);
    am.Int("level", a.level);
    am.Int("count", a.count);
    return am.map;
  });
  m.List("quest", d.quest, [](const tables::QuestList& q) { return IdCountClear(q, true); });
  m.List("purchase", d.purchase, [](const tables::PurchaseList& p) {
    Members pm;
    pm.Int("id", p.id);
    return pm.map;
  });
  m.List("content", d.content, IdCount<tables::ContentList>);
  m.List("guide", d.guide, [](const tables::GuideList& g) { return IdCountClear(g, false); });
}

// The four arrays at the end are always written, while the single numbers before them are left out
// when 0.
void Numbers(Members& m, const tables::SaveData& d) {
  m.Int("cash", d.cash);
  m.Int("coin", d.coin);
  m.Int("mileage", d.mileage);
  m.Int("soul", d.soul);
  m.Int("slotExpand", d.slotExpand);
  m.Int("slotPackage", d.slotPackage);
  m.Int("playtime", d.playtime);
  m.Int("dailyRewardCheck", d.dailyRewardCheck);
  m.Int("dailyReward", d.dailyReward);
  m.Int("firstPurchase", d.firstPurchase);
  m.Int("petLv", d.petLv);
  m.Int("petExp", d.petExp);
  m.Int("review", d.review);
  m.Int("userPlaytime", d.userPlaytime);
  m.Array("playtimeClear", d.playtimeClear);
  m.Array("ad_Count", d.ad_Count);
  m.Array("limit_Time", d.limit_Time);
  m.Array("ad_Time", d.ad_Time);
}

}  // namespace

ValueMap Build(const tables::SaveData& save, const std::string& timestamp,
               const std::string& version) {
  Members m;
  m.Always("timestamp", Value(timestamp));
  m.Always("version", Value(version));
  Lists(m, save);
  Numbers(m, save);
  m.Text("loginTime_10Min", save.loginTime_10Min);
  m.Text("loginTime_Day", save.loginTime_Day);
  m.Text("loginTime_Week", save.loginTime_Week);
  m.Text("uid", save.uid);
  m.Text("cloudTime", save.cloudTime);
  m.List("slots", save.slots, Slot);
  m.Text("transferId", save.transferId);
  // The ids are plain texts and need no map each, so the list is made straight from the strings.
  // The test before Always keeps the rule that an empty list is left out.
  ValueList granted(save.grantedTransactions.begin(), save.grantedTransactions.end());
  if (!granted.empty()) m.Always("grantedTransactions", Value(std::move(granted)));
  return m.map;
}

}  // namespace online::CloudDocument
