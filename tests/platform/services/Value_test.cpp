#include <gtest/gtest.h>

#include <limits>

#include "platform/services/Value.h"
#include "platform/services/ValueCodec.h"

namespace {

using services::Timestamp;
using services::Value;
using services::ValueList;
using services::ValueMap;

TEST(ValueTest, TextFormsAreTheOnesTheGameParses) {
  struct Case {
    Value value;
    const char* text;
  } cases[] = {
      {Value(), ""},
      {Value(true), "True"},
      {Value(false), "False"},
      {Value(0), "0"},
      {Value(int64_t{-9007199254740993}), "-9007199254740993"},
      {Value(1.5), "1.5"},
      {Value(130.0), "130"},
      {Value("1.3.0"), "1.3.0"},
      {Value(Timestamp{0}), "Timestamp: 1970-01-01T00:00:00Z"},
      {Value(Timestamp{1740830400}), "Timestamp: 2025-03-01T12:00:00Z"},
      {Value(ValueList{1, "a"}), "[1, a]"},
      {Value(ValueMap{{"id", 3}}), "{id: 3}"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.ToText(), c.text) << ToText(c.value.type());
}

TEST(ValueTest, TimestampTextReadsBackAndRefusesOtherShapes) {
  for (int64_t s : {int64_t{0}, int64_t{951782400}, int64_t{1740830400}, int64_t{4102444799}}) {
    auto back = Timestamp::FromText(Timestamp{s}.ToText());
    ASSERT_TRUE(back) << s;
    EXPECT_EQ(back->seconds, s);
  }
  for (const char* bad : {"", "2025-03-01T12:00:00Z", "Timestamp: 2025-03-01 12:00:00Z",
                          "Timestamp: 2025-02-30T12:00:00Z", "Timestamp: 2025-03-01T24:00:00Z",
                          "Timestamp: 2025-03-01T12:00:00", "Timestamp: 2025-3-01T12:00:00Z"})
    EXPECT_FALSE(Timestamp::FromText(bad)) << bad;
}

TEST(ValueTest, MapKeepsOrderAndReplacesInPlace) {
  ValueMap m{{"b", 1}, {"a", 2}};
  m.Set("b", "x");
  m.Set("c", 3);
  std::vector<std::string> names;
  for (const auto& [name, v] : m) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(*m.Find("b")->AsText(), "x");
  EXPECT_TRUE(m.Erase("a"));
  EXPECT_EQ(m.Find("a"), nullptr);
}

TEST(ValueCodecTest, EveryTypeRoundTripsAndWrappersCannotBeForged) {
  ValueMap doc{
      {"null", Value()},
      {"flag", true},
      {"count", int64_t{std::numeric_limits<int64_t>::min()}},
      {"ratio", 0.25},
      {"whole double", 5.0},
      {"name", "쿰브 <b>"},
      {"when", Timestamp{1740830400}},
      {"list", ValueList{1, ValueList{}, ValueMap{{"id", 2}}}},
      // A player's map that looks like the stored wrappers stays a map.
      {"map", ValueMap{{"timestamp", 5}}},
      {"timestamp", ValueMap{{"map", ValueMap{}}}},
  };
  auto back = services::DecodeDocument(services::EncodeDocument(doc));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, doc);
  EXPECT_EQ(back->Find("whole double")->type(), Value::Type::Double);
  EXPECT_EQ(back->Find("map")->type(), Value::Type::Map);
}

TEST(ValueCodecTest, DamagedTextIsRefused) {
  for (const char* bad : {"", "{", "[]", R"({"a": {"x": 1}})", R"({"a": {"timestamp": "x"}})",
                          R"({"a": 18446744073709551615})"})
    EXPECT_FALSE(services::DecodeDocument(bad)) << bad;
}

}  // namespace
