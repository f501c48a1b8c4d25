#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Document.h"
#include "platform/services/Value.h"

namespace services {

// The rank entries: "rank" / account id + "_" + slot, one per character slot. Every
// backend keeps them in the shape the rankings write, so that a board sorts numbers
// as numbers and no account can flood it.
inline constexpr const char* kRankCollection = "rank";
inline constexpr int kRankSlots = 3;  // slots 0 to 2
inline constexpr size_t kMaxBoardEntries = 20;
inline constexpr size_t kMaxRankEntryBytes = 16 * 1024;
inline constexpr size_t kMaxRankTextBytes = 128;
inline constexpr size_t kMaxWornItems = 12;
inline constexpr size_t kMaxItemOptions = 3;
inline constexpr int kMaxRankLevel = 60;
// A rank entry's "time" lies after this year (a valid server time).
inline constexpr int kEarliestRankYear = 2000;

// The slot number a rank document id names for the account, when it names one: the
// account id, "_", then one digit from 0 to 2.
std::optional<int> RankSlotOf(std::string_view id, std::string_view uid);

// "" when the fields are a rank entry of owner: exactly the members "time", "uid",
// "names", "version", "level", "exp", "combat", "costume", "pet" and, when the
// character wears something, "equipInfo"; texts of at most 128 bytes, "time" a time
// text (MM/dd/yyyy HH:mm:ss) after the year 2000, "uid" the owner; 32-bit integers
// of at least 0 with "level" from 1 to 60; at most 12 worn items of at most 3
// options. Else the reason.
std::string CheckRankEntry(const ValueMap& fields, std::string_view owner);

// The two boards the rankings read, the only queries a backend answers.
enum class RankBoard { Level, Combat };
std::vector<OrderBy> BoardOrder(RankBoard board);
std::optional<RankBoard> BoardOf(const std::vector<OrderBy>& order);

// The sort keys of a checked entry, which the backends keep beside it in an index.
struct RankKeys {
  int64_t level = 0, exp = 0, combat = 0;
  std::string time;
};
RankKeys RankKeysOf(const ValueMap& entry);

// Sorts checked entries as the board does (ties by document id, bytewise) and keeps
// the first limit: for the fake, which has no index.
std::vector<DocumentSnapshot> SortBoard(std::vector<DocumentSnapshot> entries, RankBoard board,
                                        size_t limit);

}  // namespace services
