/*
 * Writes a SaveData as compact JSON by walking its fields in a fixed order and sending each to a
 * JsonTextWriter. Small helpers pair a key with its value, and List wraps each record in an object
 * while a callback writes its members. The order of the calls is the order of the members in the
 * text, so moving a line changes the output. The public functions differ only in where the result
 * goes: a new string, a reused one or an ordered document.
 */
#include "tables/saved/JsonTextWriter.h"
#include "tables/saved/SaveJson.h"

namespace tables {
namespace {

// Each record writes its fields in declaration order; the golden test pins the text.
class SaveWriter {
 public:
  // The text writer appends at the current end of out, so a caller who wants only the save must
  // clear the string first.
  explicit SaveWriter(std::string& out) : w_(out) {}

  void Write(const SaveData& d);

 private:
  // Taking 64 bits lets the 32-bit fields share this helper, as they widen without loss.
  void Int(const char* name, int64_t v) {
    w_.Key(name);
    w_.Int(v);
  }
  void Text(const char* name, const std::string& v) {
    w_.Key(name);
    w_.Text(v);
  }
  // Writes all N entries, set or not, so a new player's playtimeClear becomes [0,0,0,0,0,0].
  template <class T, size_t N>
  void Fixed(const char* name, const std::array<T, N>& values) {
    w_.Key(name);
    w_.BeginArray();
    for (const auto& v : values) Value(v);
    w_.EndArray();
  }
  // The overloads let Fixed serve arrays of numbers and arrays of texts with the same loop.
  void Value(int32_t v) { w_.Int(v); }
  void Value(const std::string& v) { w_.Text(v); }
  // Shared records: an empty pointer holds no item and is left out rather than
  // written as a null that no reader could take back.
  template <class Items, class Each>
  void List(const char* name, const Items& list, Each each) {
    w_.Key(name);
    w_.BeginArray();
    for (const auto& item : list) {
      // Having get() tells shared pointers from plain records at compile time, so the callback
      // receives a record reference in both cases.
      if constexpr (requires { item.get(); }) {
        // The skip comes before BeginObject, so an empty pointer leaves no stray comma: an item,
        // an empty pointer and another item give two objects.
        if (!item) continue;
        w_.BeginObject();
        each(*item);
      } else {
        w_.BeginObject();
        each(item);
      }
      w_.EndObject();
    }
    w_.EndArray();
  }

  void Equipment(const char* name, const EquipmentList& list);
  template <class Stack>
  void Stacks(const char* name, const std::vector<std::shared_ptr<Stack>>& list);
  void Slot(const SlotList& s);
  void Rank(const RankInfo& r);
  void Progress(const SaveData& d);

  JsonTextWriter w_;
};

// Used for the inventory, for a slot's worn items and for those of a ranking entry, so a new item
// field added here reaches all three. itemDB is left out because it is a run-time link.
void SaveWriter::Equipment(const char* name, const EquipmentList& list) {
  List(name, list, [&](const EquipmentInfo& e) {
    Int("id", e.id);
    Text("uid", e.uid);
    Int("locks", e.locks);
    Int("enchant", e.enchant);
    Int("upgrade", e.upgrade);
    Int("transcendence", e.transcendence);
    Int("random", e.random);
    // An item without options still gets its member, as an empty array.
    List("option", e.option, [&](const EquipmentOption& o) {
      Int("optionId", o.optionId);
      Int("optionValue", o.optionValue);
    });
  });
}

template <class Stack>
void SaveWriter::Stacks(const char* name, const std::vector<std::shared_ptr<Stack>>& list) {
  List(name, list, [&](const Stack& s) {
    Int("id", s.id);
    Text("uid", s.uid);
    Int("quantity", s.quantity);
  });
}

// Writes only the members; the braces come from the List call that passes the slot in. The names
// have to agree with those in ReadSlot, or the value is lost on the next load.
void SaveWriter::Slot(const SlotList& s) {
  Int("id", s.id);
  Int("lv", s.lv);
  Int("hp", s.hp);
  Int("mp", s.mp);
  Int("exp", s.exp);
  Int("map", s.map);
  Int("costumeEquip", s.costumeEquip);
  Int("hpPotion", s.hpPotion);
  Int("mpPotion", s.mpPotion);
  List("skill", s.skill, [&](const SkillList& k) {
    Int("id", k.id);
    Int("level", k.level);
  });
  Fixed("skillButton", s.skillButton);
  List("story_Main", s.story_Main, [&](const Story_MainList& m) {
    Int("id", m.id);
    Int("count", m.count);
    Int("clear", m.clear);
  });
  Equipment("equipInfo", s.equipInfo);
}

// Like Slot, this relies on List for the surrounding braces. Both ranking lists use it, so their
// entries have the same shape.
void SaveWriter::Rank(const RankInfo& r) {
  Text("time", r.time);
  Text("names", r.names);
  Int("level", r.level);
  Int("exp", r.exp);
  Int("combat", r.combat);
  Int("costume", r.costume);
  Int("pet", r.pet);
  Equipment("equipInfo", r.equipInfo);
}

// Continues the root object that Write has opened, and so must be called between its BeginObject
// and EndObject, at the place these members hold in the order.
void SaveWriter::Progress(const SaveData& d) {
  // Quests put clear before count, while guide missions further down put count first. A quest with
  // id 3, its reward taken and a count of 10 gives {"id":3,"clear":1,"count":10}.
  List("quest", d.quest, [&](const QuestList& q) {
    Int("id", q.id);
    Int("clear", q.clear);
    Int("count", q.count);
  });
  Int("playtime", d.playtime);
  Fixed("playtimeClear", d.playtimeClear);
  List("achieve", d.achieve, [&](const AchievementList& a) {
    Int("id", a.id);
    Int("level", a.level);
    Int("count", a.count);
  });
  Int("dailyRewardCheck", d.dailyRewardCheck);
  Int("dailyReward", d.dailyReward);
  List("content", d.content, [&](const ContentList& c) {
    Int("id", c.id);
    Int("count", c.count);
  });
  List("purchase", d.purchase, [&](const PurchaseList& p) { Int("id", p.id); });
  Int("firstPurchase", d.firstPurchase);
  Fixed("limit_Time", d.limit_Time);
  Fixed("ad_Count", d.ad_Count);
  Fixed("ad_Time", d.ad_Time);
  Int("petLv", d.petLv);
  Int("petExp", d.petExp);
  List("card", d.card, [&](const CardList& c) {
    Int("id", c.id);
    Int("count", c.count);
  });
  List("shopLimit", d.shopLimit, [&](const ShopLimit& s) {
    Int("itemId", s.itemId);
    Int("limit", s.limit);
  });
  List("guide", d.guide, [&](const GuideList& g) {
    Int("id", g.id);
    Int("count", g.count);
    Int("clear", g.clear);
  });
}

// Produces exactly one root object. A new saved field needs a line here or in Progress and a
// matching one in the reader, since neither side discovers fields by itself.
void SaveWriter::Write(const SaveData& d) {
  w_.BeginObject();
  Equipment("equipmentInfo", d.equipmentInfo);
  Stacks("consumeInfo", d.consumeInfo);
  Stacks("etcInfo", d.etcInfo);
  Int("cash", d.cash);
  Int("coin", d.coin);
  Int("mileage", d.mileage);
  Int("soul", d.soul);
  Int("slotExpand", d.slotExpand);
  Int("slotPackage", d.slotPackage);
  Progress(d);
  Int("guideReward", d.guideReward);
  Int("review", d.review);
  Text("loginTime_10Min", d.loginTime_10Min);
  Text("loginTime_Day", d.loginTime_Day);
  Text("loginTime_Week", d.loginTime_Week);
  Text("uid", d.uid);
  Text("cloudTime", d.cloudTime);
  Int("userPlaytime", d.userPlaytime);
  List("slots", d.slots, [&](const SlotList& s) { Slot(s); });
  List("rankInfo_Lv", d.rankInfo_Lv, [&](const RankInfo& r) { Rank(r); });
  List("rankInfo_Combat", d.rankInfo_Combat, [&](const RankInfo& r) { Rank(r); });
  Int("rankCheck", d.rankCheck);
  Text("transferId", d.transferId);
  // These entries are bare texts, not records, so List, which would put each in an object, does
  // not fit.
  w_.Key("grantedTransactions");
  w_.BeginArray();
  for (const auto& id : d.grantedTransactions) w_.Text(id);
  w_.EndArray();
  w_.EndObject();
}

}  // namespace

std::string WriteSaveJson(const SaveData& save) {
  std::string out;
  WriteSaveJson(save, out);
  return out;
}

void WriteSaveJson(const SaveData& save, std::string& out) {
  // Written straight as text: a document tree of a late-game save costs ten times more.
  out.clear();
  // The buffer may be longer than the text while the writer lives; its destructor cuts out to the
  // exact length when this function returns, so out must not be used before then.
  SaveWriter writer(out);
  writer.Write(save);
}

// Parsing the written text back keeps the member order defined in one place. The ordered document
// type matters, as the plain json type sorts members by name.
nlohmann::ordered_json SaveToJson(const SaveData& save) {
  return nlohmann::ordered_json::parse(WriteSaveJson(save));
}

}  // namespace tables
