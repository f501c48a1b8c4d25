/*
 * Checks the rules that turn a stored document into a version verdict, a ban or an event. They
 * need no world and no connection, since a test hands them a snapshot directly. A document that
 * does not exist has a meaning of its own: no minimum version, no ban, no event. For versions and
 * events, content that cannot be read gives an empty optional, so a caller can tell it from a
 * plain answer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/time/CheckRules.h"
#include "platform/services/Timestamp.h"

namespace {

using engine::DateTime;
using services::DocumentSnapshot;
using services::Value;
using services::ValueMap;
namespace rules = core::CheckRules;

// Marks the snapshot as existing, which matters even without fields: Doc({}) is a ban with no
// reason, while a default snapshot is no ban.
DocumentSnapshot Doc(ValueMap fields) {
  DocumentSnapshot d;
  d.exists = true;
  d.fields = std::move(fields);
  return d;
}

// Glued together, 1.2.10 would be 1210 and beat 130. Missing parts count as 0, so 1.0.0 meets a
// required 1, but 1 does not meet 1.0.1. An empty part, a letter or a sign makes the requirement
// unreadable, which is not the same as failing it.
TEST(CheckRulesTest, VersionsComparePartByPartAsNumbers) {
  struct Case {
    const char* app;
    Value required;
    std::optional<bool> passes;
  } cases[] = {
      {"1.2.10", "1.3.0", false},  // digits glued together would pass it
      {"1.3", "1.2.10", true},     // and fail this one
      {"1.2.9", "1.2.10", false},    {"1.2.10", "1.2.10", true},
      {"1.0.0", "1", true},          {"1", "1.0.1", false},
      {"2.0", "1.99.99", true},      {"1.0.0", Value(1), true},  // a number in the document
      {"1.0.0", Value(1.5), false},  {"1.0.0", "1.x", std::nullopt},
      {"1.0.0", "", std::nullopt},   {"1.0.0", "1..0", std::nullopt},
      {"1.0.0", "-1", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rules::VersionPasses(Doc({{"version_google", c.required}}), c.app), c.passes)
        << c.app << " against " << c.required.ToText();
}

TEST(CheckRulesTest, AMissingVersionDocumentAsksForNoMinimumButAMissingFieldFails) {
  EXPECT_EQ(rules::VersionPasses(DocumentSnapshot{}, "1.0.0"), true);
  EXPECT_EQ(rules::VersionPasses(Doc({{"other", "9"}}), "1.0.0"), false);
}

// Letter case counts, so "Refund" is not recognised. An unknown, missing or non-text reason still
// bans, just with an empty reason.
TEST(CheckRulesTest, BanReasonsAreMatchedExactly) {
  struct Case {
    ValueMap fields;
    std::string reason;
  } cases[] = {
      {{}, ""},
      {{{"reason", "refund"}}, "Refund"},
      {{{"reason", "cheat"}}, "Cheat"},
      {{{"reason", "Refund"}}, ""},
      {{{"reason", 3}}, ""},
      {{{"note", "cheat"}}, ""},
  };
  for (const auto& c : cases) {
    rules::Ban ban = rules::ReadBan(Doc(c.fields));
    EXPECT_TRUE(ban.banned);
    EXPECT_EQ(ban.reason, c.reason);
  }
  EXPECT_FALSE(rules::ReadBan(DocumentSnapshot{}).banned) << "no document, no ban";
}

// 12:00 plus nine hours is 21:00, and 20:30 on the last day of the year becomes 05:30 on 1
// January. Text before the date, as in "Timestamp: ", is accepted.
TEST(CheckRulesTest, TheEventEndsNineHoursAfterItsStoredDate) {
  services::Timestamp march1Noon{engine::ToUnixSeconds(DateTime{2025, 3, 1, 12, 0, 0})};
  auto event = rules::ReadEvent(Doc({{"date", march1Noon}, {"event", 3}}));
  ASSERT_TRUE(event);
  EXPECT_EQ(event->end, (DateTime{2025, 3, 1, 21, 0, 0}));
  EXPECT_EQ(event->number, 3);
  EXPECT_EQ(rules::ParseEventDate("2025-12-31T20:30:00Z"), (DateTime{2026, 1, 1, 5, 30, 0}));
  EXPECT_EQ(rules::ParseEventDate("Timestamp: 2025-03-01T12:00:00Z"),
            (DateTime{2025, 3, 1, 21, 0, 0}));
}

TEST(CheckRulesTest, MissingEventPartsMeanNoEventAndBadOnesAreUnreadable) {
  auto none = rules::ReadEvent(DocumentSnapshot{});
  ASSERT_TRUE(none);
  EXPECT_EQ(none->end, DateTime{}) << "no document: no event";
  auto noNumber = rules::ReadEvent(Doc({{"date", "2025-03-01T12:00:00Z"}}));
  ASSERT_TRUE(noNumber);
  EXPECT_EQ(noNumber->number, 0);
  auto noDate = rules::ReadEvent(Doc({{"event", "5"}}));
  ASSERT_TRUE(noDate);
  EXPECT_EQ(noDate->end, DateTime{}) << "the end stays the smallest date";
  EXPECT_EQ(noDate->number, 5);
  EXPECT_FALSE(rules::ReadEvent(Doc({{"event", "five"}})));
  EXPECT_FALSE(rules::ReadEvent(Doc({{"date", "soon"}})));
  // An impossible day is refused and not carried over into March.
  EXPECT_FALSE(rules::ReadEvent(Doc({{"date", "2025-02-30T12:00:00Z"}})));
}

}  // namespace
