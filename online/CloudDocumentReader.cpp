#include "online/CloudDocument.h"

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Format.h"

namespace online::CloudDocument {
namespace {

using services::Value;
using services::ValueList;
using services::ValueMap;

// The members of one map, read by the save record's field names. A member that is
// missing or null leaves the field as it was made.
class Reader {
 public:
  Reader(const ValueMap& map, std::string path) : map_(map), path_(std::move(path)) {}

  void Int(const char* name, int32_t& out) const {
    if (const Value* v = Find(name)) out = Whole<int32_t>(*v, Path(name));
  }
  void Int64(const char* name, int64_t& out) const {
    if (const Value* v = Find(name)) out = Whole<int64_t>(*v, Path(name));
  }
  void Text(const char* name, std::string& out) const {
    if (const Value* v = Find(name)) out = v->ToText();
  }
  // Arrays keep their length: entry i from element i when the list has one, else 0
  // or "".
  template <class T, size_t N>
  void Array(const char* name, std::array<T, N>& out) const {
    const Value* v = Find(name);
    if (!v) return;
    const ValueList& list = ListOf(*v, Path(name));
    for (size_t i = 0; i < N; ++i) {
      std::string at = Path(name) + "[" + std::to_string(i) + "]";
      if (i >= list.size() || list[i].IsNull())
        out[i] = T{};
      else if constexpr (std::is_same_v<T, std::string>)
        out[i] = list[i].ToText();
      else
        out[i] = Whole<T>(list[i], at);
    }
  }
  // One new record per element map, appended.
  template <class Out, class Make>
  void Records(const char* name, std::vector<Out>& out, Make make) const {
    const Value* v = Find(name);
    if (!v) return;
    const ValueList& list = ListOf(*v, Path(name));
    for (size_t i = 0; i < list.size(); ++i) {
      std::string at = Path(name) + "[" + std::to_string(i) + "]";
      const ValueMap* element = list[i].AsMap();
      if (!element) throw CloudDocumentError(at + ": not a map");
      out.push_back(make(Reader(*element, at)));
    }
  }

 private:
  const Value* Find(const char* name) const {
    const Value* v = map_.Find(name);
    return v && !v->IsNull() ? v : nullptr;
  }
  std::string Path(const char* name) const { return path_.empty() ? name : path_ + "." + name; }
  static const ValueList& ListOf(const Value& v, const std::string& at) {
    if (const ValueList* list = v.AsList()) return *list;
    throw CloudDocumentError(at + ": not a list");
  }
  template <class T>
  static T Whole(const Value& v, const std::string& at) {
    std::optional<int64_t> n = engine::ParseInt(v.ToText());
    if (!n || *n < std::numeric_limits<T>::min() || *n > std::numeric_limits<T>::max())
      throw CloudDocumentError(at + ": not a whole number of its field's size: \"" + v.ToText() +
                               "\"");
    return static_cast<T>(*n);
  }

  const ValueMap& map_;
  std::string path_;
};

std::shared_ptr<tables::EquipmentInfo> Item(const Reader& r) {
  auto e = std::make_shared<tables::EquipmentInfo>(0, "", 0, 0, 0, 0, 0,
                                                   std::vector<tables::EquipmentOption>{});
  r.Int("id", e->id);
  r.Text("uid", e->uid);
  r.Int("locks", e->locks);
  r.Int("enchant", e->enchant);
  r.Int("upgrade", e->upgrade);
  r.Int("random", e->random);
  r.Int("transcendence", e->transcendence);
  r.Records("option", e->option, [](const Reader& o) {
    tables::EquipmentOption out(0, 0);
    o.Int("optionId", out.optionId);
    o.Int("optionValue", out.optionValue);
    return out;
  });
  return e;
}

template <class Stack>
std::shared_ptr<Stack> StackOf(const Reader& r) {
  auto s = std::make_shared<Stack>(0, "", 0);
  r.Int("id", s->id);
  r.Text("uid", s->uid);
  r.Int("quantity", s->quantity);
  return s;
}

std::shared_ptr<tables::SlotList> Slot(const Reader& r) {
  auto s = std::make_shared<tables::SlotList>(tables::SlotList::Blank());
  r.Int("id", s->id);
  r.Int("lv", s->lv);
  r.Int("hp", s->hp);
  r.Int("mp", s->mp);
  r.Int("exp", s->exp);
  r.Int("map", s->map);
  r.Int("costumeEquip", s->costumeEquip);
  r.Int("hpPotion", s->hpPotion);
  r.Int("mpPotion", s->mpPotion);
  r.Array("skillButton", s->skillButton);
  r.Records("skill", s->skill, [](const Reader& k) {
    tables::SkillList out(0, 0);
    k.Int("id", out.id);
    k.Int("level", out.level);
    return out;
  });
  r.Records("story_Main", s->story_Main, [](const Reader& m) {
    tables::Story_MainList out(0, 0, 0);
    m.Int("id", out.id);
    m.Int("count", out.count);
    m.Int("clear", out.clear);
    return out;
  });
  r.Records("equipInfo", s->equipInfo, Item);
  return s;
}

template <class Record>
Record IdCount(const Reader& r) {
  Record out(0, 0);
  r.Int("id", out.id);
  r.Int("count", out.count);
  return out;
}

template <class Record>
Record IdCountClear(const Reader& r) {
  Record out(0, 0, 0);
  r.Int("id", out.id);
  r.Int("count", out.count);
  r.Int("clear", out.clear);
  return out;
}

void ReadLists(const Reader& r, tables::SaveData& d) {
  r.Records("equipmentInfo", d.equipmentInfo, Item);
  r.Records("consumeInfo", d.consumeInfo, StackOf<tables::ConsumeInfo>);
  r.Records("etcInfo", d.etcInfo, StackOf<tables::EtcInfo>);
  r.Records("shopLimit", d.shopLimit, [](const Reader& s) {
    tables::ShopLimit out(0, 0);
    s.Int("itemId", out.itemId);
    s.Int("limit", out.limit);
    return out;
  });
  r.Records("card", d.card, IdCount<tables::CardList>);
  r.Records("achieve", d.achieve, [](const Reader& a) {
    tables::AchievementList out(0, 0, 0);
    a.Int("id", out.id);
    a.Int("level", out.level);
    a.Int("count", out.count);
    return out;
  });
  r.Records("quest", d.quest, [](const Reader& q) {
    tables::QuestList out(0, 0, 0);
    q.Int("id", out.id);
    q.Int("clear", out.clear);
    q.Int("count", out.count);
    return out;
  });
  r.Records("purchase", d.purchase, [](const Reader& p) {
    tables::PurchaseList out(0);
    p.Int("id", out.id);
    return out;
  });
  r.Records("content", d.content, IdCount<tables::ContentList>);
  r.Records("guide", d.guide, IdCountClear<tables::GuideList>);
}

void ReadNumbers(const Reader& r, tables::SaveData& d) {
  r.Int64("cash", d.cash);
  r.Int64("coin", d.coin);
  r.Int64("mileage", d.mileage);
  r.Int64("soul", d.soul);
  r.Int("slotExpand", d.slotExpand);
  r.Int("slotPackage", d.slotPackage);
  r.Int("playtime", d.playtime);
  r.Int("dailyRewardCheck", d.dailyRewardCheck);
  r.Int("dailyReward", d.dailyReward);
  r.Int("firstPurchase", d.firstPurchase);
  r.Int("petLv", d.petLv);
  r.Int("petExp", d.petExp);
  r.Int("review", d.review);
  r.Int("userPlaytime", d.userPlaytime);
  r.Array("playtimeClear", d.playtimeClear);
  r.Array("ad_Count", d.ad_Count);
  r.Array("limit_Time", d.limit_Time);
  r.Array("ad_Time", d.ad_Time);
}

}  // namespace

tables::SaveData Read(const ValueMap& document) {
  Reader r(document, "");
  tables::SaveData d;
  ReadLists(r, d);
  ReadNumbers(r, d);
  r.Text("loginTime_10Min", d.loginTime_10Min);
  r.Text("loginTime_Day", d.loginTime_Day);
  r.Text("loginTime_Week", d.loginTime_Week);
  r.Text("uid", d.uid);
  r.Text("cloudTime", d.cloudTime);
  r.Records("slots", d.slots, Slot);
  r.Text("transferId", d.transferId);
  return d;
}

}  // namespace online::CloudDocument
