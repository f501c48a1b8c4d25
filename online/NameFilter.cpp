/*
 * Strips reserved words from a display name by running RemoveWord once per word, each pass working
 * on the result of the one before. The order of the tables therefore affects the outcome:
 * "adgmmin" loses "gm", becomes "admin" and ends empty, while "gadminm" ends as "gm".
 */
#include "online/NameFilter.h"

namespace online {
namespace {

constexpr std::string_view kIgnoringCase[] = {"gm",    "admin", "operat", "root",  "master", "test",
                                              "sysop", "zok",   "zng",    "works", "wurks"};

constexpr std::string_view kExact[] = {"운영자", "운영",   "영자",     "관리",   "도움",   "도우미",
                                       "도움말", "공지",   "제작",     "개발",   "주인장", "시삽",
                                       "직원",   "담당자", "커뮤니티", "이벤트", "이밴트", "이볜트",
                                       "이뱬트", "게시판", "테스트",   "쿰브",   "큼브"};

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool MatchesAt(std::string_view text, size_t at, std::string_view word, bool ignoreCase) {
  // Needs at <= text.size(), since the unsigned subtraction would wrap otherwise; RemoveWord's
  // loop condition ensures it.
  if (text.size() - at < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    char a = text[at + i], b = word[i];
    if (ignoreCase ? Lower(a) != Lower(b) : a != b) return false;
  }
  return true;
}

}  // namespace

std::string RemoveWord(std::string_view text, std::string_view word, bool ignoreCase) {
  // An empty word would match everywhere with length 0, and the loop would never advance.
  if (word.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (MatchesAt(text, i, word, ignoreCase)) {
      i += word.size();
    } else {
      out += text[i];
      ++i;
    }
  }
  return out;
}

std::string FilterDisplayName(std::string_view name) {
  std::string text(name);
  for (std::string_view word : kIgnoringCase) text = RemoveWord(text, word, true);
  for (std::string_view word : kExact) text = RemoveWord(text, word, false);
  return text;
}

}  // namespace online
