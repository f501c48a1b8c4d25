/*
 * Turns a rank entry into a document-store map and back into the save's record. Build copies the
 * character and the stamp into a map; Read walks such a map through Members, which checks a
 * value's type and range before copying it out. Lists go through Members::Maps, which gives each
 * element a Members of its own, so items and their options are read by the same checks. The first
 * member that fails stops the whole reading.
 */
#include "online/rank/RankDocument.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

namespace online::RankDocument {
namespace {

using services::Value;
using services::ValueList;
using services::ValueMap;

// A left-out zero loses nothing: Members::Int leaves its output untouched for an absent member,
// and ReadItem starts its numbers at 0.
void SetIfNotZero(ValueMap& map, const char* name, int32_t value) {
  if (value != 0) map.Set(name, value);
}

Value ItemOf(const tables::EquipmentInfo& item) {
  ValueMap m;
  SetIfNotZero(m, "id", item.id);
  SetIfNotZero(m, "enchant", item.enchant);
  SetIfNotZero(m, "upgrade", item.upgrade);
  SetIfNotZero(m, "random", item.random);
  SetIfNotZero(m, "transcendence", item.transcendence);
  if (!item.option.empty()) {
    ValueList options;
    for (const auto& o : item.option) {
      // An option with both numbers 0 still goes in as an empty map, so the list keeps its length
      // and order.
      ValueMap option;
      SetIfNotZero(option, "optionId", o.optionId);
      SetIfNotZero(option, "optionValue", o.optionValue);
      options.push_back(std::move(option));
    }
    m.Set("option", std::move(options));
  }
  return m;
}

// Reads the members of one map; the first that does not read names itself in why.
class Members {
 public:
  // Holds a reference to the map, so it must not outlive it; why may be null, and then the reason
  // is dropped.
  Members(const ValueMap& map, std::string where, std::string* why)
      : map_(map), where_(std::move(where)), why_(why) {}

  bool Int(const char* name, int32_t& out) {
    const Value* v = map_.Find(name);
    if (!v) return true;
    const int64_t* n = v->AsInt();
    // Checked on the 64-bit value, before the cast: 2147483648 is refused here instead of turning
    // into another number.
    if (!n || *n < std::numeric_limits<int32_t>::min() || *n > std::numeric_limits<int32_t>::max())
      return Fail(name, "is not a 32-bit integer");
    out = static_cast<int32_t>(*n);
    return true;
  }
  bool Text(const char* name, std::string& out) {
    const Value* v = map_.Find(name);
    if (!v) return true;
    if (!v->AsText()) return Fail(name, "is not a text");
    out = *v->AsText();
    return true;
  }
  // The maps of a list member, each read by `read`; a missing member reads as none.
  template <class Read>
  bool Maps(const char* name, Read read) {
    const Value* v = map_.Find(name);
    if (!v) return true;
    const ValueList* list = v->AsList();
    if (!list) return Fail(name, "is not a list");
    for (size_t i = 0; i < list->size(); ++i) {
      const ValueMap* m = (*list)[i].AsMap();
      if (!m) return Fail(name, "holds an entry that is not a map");
      // The place grows with the depth, counting from 0, so a fault deep down reads like: the
      // entry's "equipInfo" 2 "option" 0 "optionId" is not a 32-bit integer.
      Members inner(*m, where_ + " \"" + name + "\" " + std::to_string(i), why_);
      // The inner reader has already written why, so the failure is passed up without a second
      // message.
      if (!read(inner)) return false;
    }
    return true;
  }

 private:
  bool Fail(const char* name, const char* what) {
    if (why_) *why_ = where_ + " \"" + name + "\" " + what;
    return false;
  }

  const ValueMap& map_;
  std::string where_;
  std::string* why_;
};

bool ReadItem(Members& m, tables::EquipmentList& out) {
  auto item = std::make_shared<tables::EquipmentInfo>(0, "", 0, 0, 0, 0, 0,
                                                      std::vector<tables::EquipmentOption>{});
  bool read =
      m.Int("id", item->id) && m.Int("enchant", item->enchant) && m.Int("upgrade", item->upgrade) &&
      m.Int("random", item->random) && m.Int("transcendence", item->transcendence) &&
      m.Maps("option", [&](Members& o) {
        tables::EquipmentOption option(0, 0);
        if (!o.Int("optionId", option.optionId) || !o.Int("optionValue", option.optionValue))
          return false;
        item->option.push_back(option);
        return true;
      });
  // Only a fully read item joins the list; the half-filled one is dropped with its pointer.
  if (read) out.push_back(std::move(item));
  return read;
}

}  // namespace

ValueMap Build(const RankCharacter& character, const Stamp& stamp) {
  ValueMap entry;
  if (!character.equipInfo.empty()) {
    ValueList worn;
    for (const auto& item : character.equipInfo)
      if (item) worn.push_back(ItemOf(*item));
    entry.Set("equipInfo", std::move(worn));
  }
  entry.Set("time", stamp.time);
  entry.Set("uid", stamp.uid);
  entry.Set("names", stamp.names);
  entry.Set("version", stamp.version);
  // These numbers are written even when 0, unlike those of an item.
  entry.Set("level", character.level);
  entry.Set("exp", character.exp);
  entry.Set("combat", character.combat);
  entry.Set("costume", character.costume);
  entry.Set("pet", character.pet);
  return entry;
}

std::optional<tables::RankInfo> Read(const ValueMap& fields, std::string* why) {
  tables::RankInfo r("", "", 0, 0, 0, 0, 0);
  // Read for its type check alone; the value is dropped on return.
  std::string uid;
  Members m(fields, "the entry's", why);
  bool read = m.Text("time", r.time) && m.Text("names", r.names) && m.Text("uid", uid) &&
              m.Int("level", r.level) && m.Int("exp", r.exp) && m.Int("combat", r.combat) &&
              m.Int("costume", r.costume) && m.Int("pet", r.pet) &&
              m.Maps("equipInfo", [&](Members& item) { return ReadItem(item, r.equipInfo); });
  // On failure r may be half filled, so nothing of it is handed out.
  if (!read) return std::nullopt;
  return r;
}

}  // namespace online::RankDocument
