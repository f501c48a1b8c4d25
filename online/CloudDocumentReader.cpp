/*
 * Turns a cloud document back into a save record. Read wraps the document in a Reader, passes it
 * with one fresh record to ReadLists and ReadNumbers, then takes the remaining texts, the slots
 * and the granted transactions itself. Each nested map gets its own Reader, which carries the path
 * down to that map for error messages. Member names have to match those Build sets, because a name
 * the document lacks is not an error: the field just keeps its made value.
 */
#include "online/CloudDocument.h"

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Format.h"
#include "tables/saved/RecordReaders.h"

namespace online::CloudDocument {
namespace {

using services::Value;
using services::ValueList;
using services::ValueMap;

// The members of one map, read by the save record's field names. A member that is
// missing or null leaves the field as it was made.
class Reader {
 public:
  // Keeps a reference to the map, so a Reader must not outlive the document it reads; the path is
  // its own.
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
    // Counts over the field, not the list: with N = 3, the list [5] gives {5, 0, 0}, and a list of
    // five elements loses its last two.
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
  template <size_t N>
  void IntArray(const char* name, std::array<int32_t, N>& out) const {
    Array(name, out);
  }
  template <size_t N>
  void TextArray(const char* name, std::array<std::string, N>& out) const {
    Array(name, out);
  }
  // One text per element, appended.
  void TextList(const char* name, std::vector<std::string>& out) const {
    const Value* v = Find(name);
    if (!v) return;
    for (const Value& element : ListOf(*v, Path(name))) out.push_back(element.ToText());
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
      // Array turns a null element into 0 or an empty text, but here an element that is not a map
      // stops the read, so no record is silently dropped.
      if (!element) throw CloudDocumentError(at + ": not a map");
      // The temporary Reader lives only until make returns, so the record handed back must not
      // refer to it.
      out.push_back(make(Reader(*element, at)));
    }
  }

 private:
  // Treats missing and null as one case, so callers need a single test to leave a field alone.
  const Value* Find(const char* name) const {
    const Value* v = map_.Find(name);
    return v && !v->IsNull() ? v : nullptr;
  }
  // The top map has the empty path: "slots" stays "slots", while "lv" in the map at "slots[1]"
  // becomes "slots[1].lv".
  std::string Path(const char* name) const { return path_.empty() ? name : path_ + "." + name; }
  static const ValueList& ListOf(const Value& v, const std::string& at) {
    if (const ValueList* list = v.AsList()) return *list;
    throw CloudDocumentError(at + ": not a list");
  }
  template <class T>
  static T Whole(const Value& v, const std::string& at) {
    // Parses the value's text and compares as int64_t before narrowing, so the cast cannot change
    // the number: 3000000000 throws for an int32_t field and fits an int64_t one.
    std::optional<int64_t> n = engine::ParseInt(v.ToText());
    if (!n || *n < std::numeric_limits<T>::min() || *n > std::numeric_limits<T>::max())
      throw CloudDocumentError(at + ": not a whole number of its field's size: \"" + v.ToText() +
                               "\"");
    return static_cast<T>(*n);
  }

  const ValueMap& map_;
  std::string path_;
};

using tables::records::ReadAchievement;
using tables::records::ReadEquipment;
using tables::records::ReadGuide;
using tables::records::ReadIdCount;
using tables::records::ReadPurchase;
using tables::records::ReadQuest;
using tables::records::ReadShopLimit;
using tables::records::ReadSlot;
using tables::records::ReadStack;

// Each Read function is instantiated for this Reader and runs once per element, so records keep
// the order of the document's list.
void ReadLists(const Reader& r, tables::SaveData& d) {
  r.Records("equipmentInfo", d.equipmentInfo, ReadEquipment<Reader>);
  r.Records("consumeInfo", d.consumeInfo, ReadStack<tables::ConsumeInfo, Reader>);
  r.Records("etcInfo", d.etcInfo, ReadStack<tables::EtcInfo, Reader>);
  r.Records("shopLimit", d.shopLimit, ReadShopLimit<Reader>);
  r.Records("card", d.card, ReadIdCount<tables::CardList, Reader>);
  r.Records("achieve", d.achieve, ReadAchievement<Reader>);
  r.Records("quest", d.quest, ReadQuest<Reader>);
  r.Records("purchase", d.purchase, ReadPurchase<Reader>);
  r.Records("content", d.content, ReadIdCount<tables::ContentList, Reader>);
  r.Records("guide", d.guide, ReadGuide<Reader>);
}

// The choice of Int or Int64 sets the accepted range: coin may exceed 2147483647, playtime may
// not.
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
  // Filled locally, so an exception from any step drops the partial record and the caller gets
  // nothing.
  tables::SaveData d;
  ReadLists(r, d);
  ReadNumbers(r, d);
  r.Text("loginTime_10Min", d.loginTime_10Min);
  r.Text("loginTime_Day", d.loginTime_Day);
  r.Text("loginTime_Week", d.loginTime_Week);
  r.Text("uid", d.uid);
  r.Text("cloudTime", d.cloudTime);
  r.Records("slots", d.slots, ReadSlot<Reader>);
  r.Text("transferId", d.transferId);
  r.TextList("grantedTransactions", d.grantedTransactions);
  return d;
}

}  // namespace online::CloudDocument
