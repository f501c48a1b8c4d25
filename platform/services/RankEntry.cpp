/*
 * Validates rank entries and puts them in board order. CheckRankEntry runs the fields through a
 * table of members, each with a check that returns "" for a good value or the reason it fails;
 * list checks apply further tables to nested maps. BoardOrder gives a board's sort keys as a
 * query, BoardOf recognises such a query, and SortBoard applies the same order in memory, so a
 * change to the keys has to be made in both BoardOrder and SortBoard.
 */
#include "platform/services/RankEntry.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>

#include "platform/engine/Format.h"
#include "platform/services/ValueCodec.h"

namespace services {
namespace {

using Check = std::function<std::string(const Value&)>;

// Both bounds are allowed: with -10 to 10, 10 passes and 11 is refused.
std::string Counter(const Value& v, int64_t lowest, int64_t highest) {
  const int64_t* n = v.AsInt();
  if (!n) return "is not an integer";
  if (*n < lowest || *n > highest)
    return "is not from " + engine::FormatInt(lowest) + " to " + engine::FormatInt(highest);
  return "";
}

// The default range is that of a non-negative 32-bit int, so 2147483647 passes and 2147483648 does
// not.
Check Whole(int64_t lowest = 0, int64_t highest = INT32_MAX) {
  return [=](const Value& v) { return Counter(v, lowest, highest); };
}

// The limit counts bytes, so a UTF-8 name with non-ASCII letters reaches it with fewer characters.
std::string ShortText(const Value& v) {
  const std::string* t = v.AsText();
  if (!t) return "is not a text";
  if (t->size() > kMaxRankTextBytes)
    return "is longer than " + engine::FormatInt(kMaxRankTextBytes) + " bytes";
  return "";
}

// The server's time text of the write ("MM/dd/yyyy HH:mm:ss"), of a year after 2000:
// the server's time before its first answer (year 1) is no time to stamp an entry
// with, and a text of another form would sort among the real ones by its bytes.
std::string TimeText(const Value& v) {
  // Also guarantees that AsText is not null for the parse below.
  if (auto why = ShortText(v); !why.empty()) return why;
  std::optional<engine::DateTime> time = engine::ParseTime(*v.AsText());
  if (!time) return "is not a time text (MM/dd/yyyy HH:mm:ss)";
  if (time->year <= kEarliestRankYear)
    return "is not a time after " + engine::FormatInt(kEarliestRankYear);
  return "";
}

// One row of a table: a name the map may hold, whether it has to be there, and the check its value
// has to pass.
struct Member {
  const char* name;
  bool required;
  Check check;
};

// Every member of the map is one of these and passes its check; the required ones
// are all there.
std::string CheckMembers(const ValueMap& map, const std::vector<Member>& members,
                         std::string_view where) {
  for (const auto& [name, value] : map) {
    // clang 14 cannot capture a structured binding in a lambda.
    const std::string& key = name;
    auto m = std::find_if(members.begin(), members.end(),
                          [&key](const Member& x) { return key == x.name; });
    // Unknown names are refused, so a new field has to be added to the table before entries may
    // carry it.
    if (m == members.end()) return std::string(where) + " has no member \"" + name + "\"";
    // Reasons nest from the outside in, for example: a rank entry "equipInfo" holds a worn item
    // "id" is not an integer.
    if (auto why = m->check(value); !why.empty())
      return std::string(where) + " \"" + name + "\" " + why;
  }
  for (const Member& m : members)
    if (m.required && !map.Find(m.name)) return std::string(where) + " lacks \"" + m.name + "\"";
  return "";
}

// The returned check copies the member table but only the pointer `what`, so that text has to
// outlive the check, as a string literal does.
Check ListOf(size_t most, const std::vector<Member>& members, const char* what) {
  return [=](const Value& v) -> std::string {
    const ValueList* list = v.AsList();
    if (!list) return "is not a list";
    // The count is tested before any entry is visited, so an overlong list costs no further
    // checking.
    if (list->size() > most) return "has more than " + engine::FormatInt(most) + " entries";
    for (const Value& e : *list) {
      const ValueMap* map = e.AsMap();
      if (!map) return "holds an entry that is not a map";
      if (auto why = CheckMembers(*map, members, what); !why.empty()) return "holds " + why;
    }
    return "";
  };
}

const std::vector<Member>& OptionMembers() {
  static const std::vector<Member> members = {{"optionId", false, Whole()},
                                              {"optionValue", false, Whole()}};
  return members;
}

// Worn items carry their quality, which may be below 0 (-10 to 10).
const std::vector<Member>& ItemMembers() {
  static const std::vector<Member> members = {
      {"id", false, Whole()},
      {"enchant", false, Whole()},
      {"upgrade", false, Whole()},
      {"random", false, Whole(-10, 10)},
      {"transcendence", false, Whole()},
      {"option", false, ListOf(kMaxItemOptions, OptionMembers(), "an option")},
  };
  return members;
}

// A member that is missing or not an integer counts as 0.
int64_t IntOf(const ValueMap& m, const char* name) {
  const Value* v = m.Find(name);
  return v && v->AsInt() ? *v->AsInt() : 0;
}

}  // namespace

// An id is the uid, an underscore and one digit: for uid "abc", "abc_0" gives slot 0, while
// "abc_10" fails on its length. The length test comes before the indexing, which keeps
// id[uid.size()] in range.
std::optional<int> RankSlotOf(std::string_view id, std::string_view uid) {
  if (uid.empty() || id.size() != uid.size() + 2 || id.substr(0, uid.size()) != uid ||
      id[uid.size()] != '_')
    return std::nullopt;
  char digit = id.back();
  if (digit < '0' || digit >= '0' + kRankSlots) return std::nullopt;
  return digit - '0';
}

// Returns "" for a good entry, otherwise the first reason found. The uid check keeps a view of
// `owner`, which is enough because the table lives only for this call.
std::string CheckRankEntry(const ValueMap& fields, std::string_view owner) {
  const std::vector<Member> members = {
      {"equipInfo", false, ListOf(kMaxWornItems, ItemMembers(), "a worn item")},
      {"time", true, TimeText},
      {"uid", true,
       [owner](const Value& v) -> std::string {
         if (auto why = ShortText(v); !why.empty()) return why;
         return *v.AsText() == owner ? "" : "is not the owner's account id";
       }},
      {"names", true, ShortText},
      {"version", true, ShortText},
      {"level", true, Whole(1, kMaxRankLevel)},
      {"exp", true, Whole()},
      {"combat", true, Whole()},
      {"costume", true, Whole()},
      {"pet", true, Whole()},
  };
  if (auto why = CheckMembers(fields, members, "a rank entry"); !why.empty()) return why;
  // The member checks bound each part; this bounds the encoded whole.
  if (EncodeDocument(fields).size() > kMaxRankEntryBytes)
    return "a rank entry is larger than " + engine::FormatInt(kMaxRankEntryBytes) + " bytes";
  return "";
}

// `true` means descending: higher numbers come first, and equal ones go to the time text that
// sorts lower.
std::vector<OrderBy> BoardOrder(RankBoard board) {
  if (board == RankBoard::Level) return {{"level", true}, {"exp", true}, {"time", false}};
  return {{"combat", true}, {"time", false}};
}

// Fields, directions and their sequence all have to match. The four-iterator std::equal compares
// lengths too, so an order of "level" alone, or an empty one, is no board.
std::optional<RankBoard> BoardOf(const std::vector<OrderBy>& order) {
  auto same = [&](RankBoard b) {
    auto expected = BoardOrder(b);
    return std::equal(order.begin(), order.end(), expected.begin(), expected.end(),
                      [](const OrderBy& x, const OrderBy& y) {
                        return x.field == y.field && x.descending == y.descending;
                      });
  };
  for (RankBoard b : {RankBoard::Level, RankBoard::Combat})
    if (same(b)) return b;
  return std::nullopt;
}

// Does not need a checked entry: absent or mistyped numbers become 0, and such a time becomes an
// empty text, which sorts first among ties.
RankKeys RankKeysOf(const ValueMap& entry) {
  const Value* time = entry.Find("time");
  return {IntOf(entry, "level"), IntOf(entry, "exp"), IntOf(entry, "combat"),
          time && time->AsText() ? *time->AsText() : std::string()};
}

// The id as last key gives entries with equal scores and times a fixed order, so the cut at the
// limit is repeatable.
std::vector<DocumentSnapshot> SortBoard(std::vector<DocumentSnapshot> entries, RankBoard board,
                                        size_t limit) {
  auto key = [board](const DocumentSnapshot& d) {
    RankKeys k = RankKeysOf(d.fields);
    // Descending numbers sort ascending by their negation; text and id compare bytewise.
    if (board == RankBoard::Level) return std::make_tuple(-k.level, -k.exp, k.time, d.id);
    // The constant 0 stands where the level board has exp: both returns of the lambda need the
    // same tuple type, and an equal element never decides. Combat 900 becomes -900 and so sorts
    // before -500.
    return std::make_tuple(-k.combat, int64_t{0}, k.time, d.id);
  };
  std::sort(entries.begin(), entries.end(),
            [&](const DocumentSnapshot& a, const DocumentSnapshot& b) { return key(a) < key(b); });
  if (entries.size() > limit) entries.resize(limit);
  return entries;
}

}  // namespace services
