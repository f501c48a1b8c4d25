/*
 * Checks the values that documents are made of: their text forms, timestamps, the map that keeps
 * its order, and the codec that writes documents as JSON and reads them back. In the stored form,
 * nested maps and timestamps sit inside one-member wrapper objects, which is why several tests use
 * fields with the wrappers' own names. The decoder's limits and the check made before writing are
 * tested against the same generated documents, since both must count alike.
 */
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
  // -9007199254740993 is one past what a double can hold exactly, so it shows that integers are
  // not printed by way of a double. 130.0 prints as "130", so the text form does not tell a whole
  // double from an integer.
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
  // The samples include the epoch itself, a leap day (951782400 falls on 29 February 2000) and the
  // last second of 2099.
  for (int64_t s : {int64_t{0}, int64_t{951782400}, int64_t{1740830400}, int64_t{4102444799}}) {
    auto back = Timestamp::FromText(Timestamp{s}.ToText());
    ASSERT_TRUE(back) << s;
    EXPECT_EQ(back->seconds, s);
  }
  // Each text breaks one rule: nothing at all, no prefix, a space for the T, a day February lacks,
  // hour 24, no final Z, a month of one digit.
  for (const char* bad : {"", "2025-03-01T12:00:00Z", "Timestamp: 2025-03-01 12:00:00Z",
                          "Timestamp: 2025-02-30T12:00:00Z", "Timestamp: 2025-03-01T24:00:00Z",
                          "Timestamp: 2025-03-01T12:00:00", "Timestamp: 2025-3-01T12:00:00Z"})
    EXPECT_FALSE(Timestamp::FromText(bad)) << bad;
}

TEST(ValueTest, MapKeepsOrderAndReplacesInPlace) {
  ValueMap m{{"b", 1}, {"a", 2}};
  // Setting a name that is already there changes its value but not its place, so "b" stays first,
  // while the new "c" goes to the end.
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
  // Besides one field of each type, the document holds maps whose member names are those of the
  // wrappers. The encoder wraps them like other maps, so {"timestamp": 5} comes back as a map and
  // not as a time.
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
  // A whole double needs a mark of its own in the text. Written as a bare 5 it would be read back
  // as an integer.
  EXPECT_EQ(back->Find("whole double")->type(), Value::Type::Double);
  EXPECT_EQ(back->Find("map")->type(), Value::Type::Map);
}

TEST(ValueCodecTest, DamagedTextIsRefused) {
  // These fail for different reasons: no JSON, a list where a map is needed, an object that is no
  // known wrapper, a timestamp that is not a number, and an integer too large for 64 signed bits.
  for (const char* bad : {"", "{", "[]", R"({"a": {"x": 1}})", R"({"a": {"timestamp": "x"}})",
                          R"({"a": 18446744073709551615})"})
    EXPECT_FALSE(services::DecodeDocument(bad)) << bad;
}

}  // namespace

namespace {

// {"f0":0,"f1":0,...}: a map of n members.
std::string FlatDocument(int n) {
  std::string text = "{";
  for (int i = 0; i < n; ++i) text += (i ? ",\"f" : "\"f") + std::to_string(i) + "\":0";
  return text + "}";
}

// A map n levels deep: {"a":{"map":{"a":{"map":{... "a":1 ...}}}}}.
std::string NestedDocument(int levels) {
  std::string text = "{\"a\":";
  // Each level opens two braces, one for the wrapper and one for the map inside it, and so needs
  // two to close. One level gives {"a":{"map":{"a":1}}}; the outermost map is not counted as a
  // level.
  for (int i = 0; i < levels; ++i) text += "{\"map\":{\"a\":";
  text += "1";
  for (int i = 0; i < levels; ++i) text += "}}";
  return text + "}";
}

TEST(ValueCodecTest, LimitsRefuseWholeDocumentsWithTheirReason) {
  // Fields are counted over the whole document: a nested map of 19999 plus "m" and "x" makes
  // 20001, one too many. A hundred thousand fields come to about 1.09 million bytes, so the size
  // limit refuses them before the field limit is named.
  struct Case {
    const char* what;
    // For the large map with a name twice, "f99" is inserted right after the opening brace, so it
    // clashes with the last of the hundred fields.
    std::string text;
    const char* reason;  // "" when the document is read
  } cases[] = {
      {"the most fields", FlatDocument(20000), ""},
      {"a field too many", FlatDocument(20001), "more than 20000 fields"},
      {"a hundred thousand fields", FlatDocument(100000), "larger than"},
      {"fields counted in nested maps too", "{\"m\":{\"map\":" + FlatDocument(19999) + "},\"x\":1}",
       "more than 20000 fields"},
      {"the deepest nesting", NestedDocument(20), ""},
      {"one level deeper", NestedDocument(21), "nest deeper than 20"},
      {"lists count as levels", "{\"a\":" + std::string(21, '[') + std::string(21, ']') + "}",
       "nest deeper than 20"},
      {"a name twice", R"({"a":1,"b":2,"a":3})", "twice"},
      {"a name twice in a large map", FlatDocument(100).insert(1, "\"f99\":1,"), "twice"},
      {"a name twice in a nested map", R"({"m":{"map":{"x":1,"x":1}}})", "twice"},
      {"over a mebibyte", "{\"a\":\"" + std::string(1024 * 1024, 'a') + "\"}", "larger than"},
      {"a wrapper with two members", R"({"a":{"map":{},"timestamp":1}})", "wrapper"},
      {"a timestamp that is text", R"({"a":{"timestamp":"x"}})", "timestamp"},
      {"not a map", "[1]", "a map"},
      {"not JSON", "{\"a\":", "not JSON"},
  };
  for (const auto& c : cases) {
    std::string why;
    auto got = services::DecodeDocument(c.text, &why);
    if (std::string(c.reason).empty()) {
      EXPECT_TRUE(got) << c.what << ": " << why;
    } else {
      EXPECT_FALSE(got) << c.what;
      // The reason is checked too, since a document refused under the wrong limit would otherwise
      // pass.
      EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    }
  }
}

// What a player's client may write is what it may read back: the write check counts
// fields and levels as the decoder does.
TEST(ValueCodecTest, TheWriteCheckCountsAsTheDecoderDoes) {
  for (int n : {20000, 20001}) {
    // The decoder's own limit is raised here, or it would refuse the 20001 fields before
    // CheckFields could see them. An empty result from CheckFields means the document may be
    // written.
    auto doc = services::DecodeDocument(FlatDocument(n), nullptr, {.maxFields = 30000});
    ASSERT_TRUE(doc);
    EXPECT_EQ(services::CheckFields(*doc).empty(), n <= 20000) << n;
  }
  for (int levels : {20, 21}) {
    // The nesting limit is raised for the same reason, to let 21 levels through to the check.
    auto doc = services::DecodeDocument(NestedDocument(levels), nullptr, {.maxNesting = 30});
    ASSERT_TRUE(doc);
    EXPECT_EQ(services::CheckFields(*doc).empty(), levels <= 20) << levels;
  }
}

TEST(ValueCodecTest, LargeMapsFindAndReplaceEveryName) {
  ValueMap m;
  for (int i = 0; i < 1000; ++i) m.Set("n" + std::to_string(i), i);
  // Insert refuses a name that is already there and leaves its value alone, so "n500" is still 500
  // below. Set replaces the value instead.
  EXPECT_FALSE(m.Insert("n500", -1));
  m.Set("n999", "last");
  // Erasing the first member moves all the others up by one, so the lookups that follow would show
  // positions that were not brought up to date.
  EXPECT_TRUE(m.Erase("n0"));
  ASSERT_EQ(m.size(), 999u);
  EXPECT_EQ(m.Find("n0"), nullptr);
  EXPECT_EQ(*m.Find("n500")->AsInt(), 500);
  EXPECT_EQ(*m.Find("n999")->AsText(), "last");
  EXPECT_EQ(m.begin()->first, "n1") << "order kept after an erase";
  // A copy must find names by itself, without leaning on the map it was made from.
  ValueMap copy = m;
  EXPECT_EQ(*copy.Find("n998")->AsInt(), 998);
}

TEST(ValueCodecTest, DoublesReadBackExactlyAndAsDoubles) {
  // 0.1 has no exact binary form and comes back equal only if enough digits are written. 5.0 and
  // 1e300 are whole numbers that must still be read as doubles.
  for (double d : {0.0, -0.0, 5.0, 0.1, 1e300, -1e-300, 123456789.125}) {
    auto back = services::DecodeDocument(services::EncodeDocument({{"d", d}}));
    ASSERT_TRUE(back) << d;
    ASSERT_EQ(back->Find("d")->type(), Value::Type::Double) << d;
    EXPECT_EQ(*back->Find("d")->AsDouble(), d);
  }
}

}  // namespace
