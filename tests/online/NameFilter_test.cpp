/*
 * Checks that reserved words are cut out of display names in a fixed order with a single pass for
 * each, and that one word is matched with or without regard to case as asked.
 */
#include <gtest/gtest.h>

#include "online/NameFilter.h"

namespace {

TEST(NameFilterTest, RemovesTheReservedWordsInOnePassEach) {
  // The order counts: GMaster loses gm first and keeps aster, which no longer holds the word
  // master. In ggmm the inner gm goes, and the gm that closes up around it stays.
  struct Case {
    const char* name;
    const char* filtered;
  } cases[] = {
      {"GMaster", "aster"},
      {"ggmm", "gm"},
      {"Admin_Test", "_"},
      {"ROOT", ""},
      {"Sysop", ""},
      {"rOoTbeer", "beer"},
      {"gmgmgm", ""},
      {"adadminmin", "admin"},
      {"operator", "or"},
      {"Zokworkswurks", ""},
      {"도움말", "말"},
      {"도우미", ""},
      {"운영자님", "님"},
      {"운영영자", ""},
      {"테스트GM", ""},
      {"gm운영자admin", ""},
      {"쿰브큼브쿰브", ""},
      {"Player7", "Player7"},
      {"", ""},
      {"용사 Master 김", "용사  김"},
      {"한글Name", "한글Name"},
      {"Gm테스트er 관리인", "er 인"},
      {"<color=red>GM</color>", "<color=red></color>"},
  };
  for (const auto& c : cases) EXPECT_EQ(online::FilterDisplayName(c.name), c.filtered) << c.name;
}

TEST(NameFilterTest, KoreanWordsMatchOnlyExactly) {
  // A Korean word is matched by its exact characters; the case-insensitive list is ASCII.
  EXPECT_EQ(online::RemoveWord("관리관리", "관리", false), "");
  EXPECT_EQ(online::RemoveWord("관 리", "관리", false), "관 리");
  EXPECT_EQ(online::RemoveWord("TEST", "test", false), "TEST");
  EXPECT_EQ(online::RemoveWord("TEST", "test", true), "");
  // An empty word leaves the text as it was.
  EXPECT_EQ(online::RemoveWord("abc", "", true), "abc");
}

}  // namespace
