/*
 * Checks how a locale string is turned into a language name, and which environment variable
 * supplies that locale. The environment is passed in as a lookup function, so the tests neither
 * read nor change the real one.
 */
#include "platform/services/SystemLanguage.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace services {
namespace {

TEST(SystemLanguageTest, LocalesNameTheirLanguage) {
  // The encoding after the dot and the part after @ are ignored, and letter case does not matter.
  // The region counts for Chinese, where TW, HK and Hant mean Traditional and plain zh means
  // Simplified. C, POSIX and an empty locale give English, whereas an unlisted language gives
  // "Unknown".
  struct Case {
    const char* locale;
    const char* name;
  } cases[] = {
      {"ko_KR.UTF-8", "Korean"},
      {"ko", "Korean"},
      {"en_US.UTF-8", "English"},
      {"en_GB", "English"},
      {"de_DE.UTF-8@euro", "German"},
      {"ja_JP.eucJP", "Japanese"},
      {"zh_CN.UTF-8", "Chinese (Simplified)"},
      {"zh_SG", "Chinese (Simplified)"},
      {"zh_TW.UTF-8", "Chinese (Traditional)"},
      {"zh_HK", "Chinese (Traditional)"},
      {"zh-Hant", "Chinese (Traditional)"},
      {"zh", "Chinese (Simplified)"},
      {"pt_BR", "Portuguese"},
      {"sr_RS@latin", "Serbian"},
      {"KO_kr", "Korean"},
      {"C", "English"},
      {"C.UTF-8", "English"},
      {"POSIX", "English"},
      {"", "English"},
      {"xx_YY", "Unknown"},
      {"tlh", "Unknown"},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageNameOfLocale(c.locale), c.name) << c.locale;
}

TEST(SystemLanguageTest, TheFirstSetVariableDecides) {
  // LANGUAGE may hold a list, and its first entry decides: "ko:en" gives Korean. When that entry
  // is empty, as in ":ja", the whole variable is passed over and LC_MESSAGES gives Spanish.
  struct Case {
    std::map<std::string, std::string> environment;
    const char* name;
  } cases[] = {
      {{{"LANGUAGE", "ko:en"}, {"LC_ALL", "de_DE"}, {"LANG", "fr_FR"}}, "Korean"},
      {{{"LANGUAGE", ""}, {"LC_ALL", "de_DE"}, {"LANG", "fr_FR"}}, "German"},
      {{{"LANGUAGE", ":ja"}, {"LC_MESSAGES", "es_ES"}, {"LANG", "fr_FR"}}, "Spanish"},
      {{{"LC_MESSAGES", "ko_KR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "Korean"},
      {{{"LANG", "zh_TW.UTF-8"}}, "Chinese (Traditional)"},
      {{}, "English"},
  };
  for (const Case& c : cases) {
    // An unset variable comes back as an empty string, so unset and empty are treated alike.
    auto lookup = [&](const char* name) {
      auto it = c.environment.find(name);
      return it == c.environment.end() ? std::string() : it->second;
    };
    EXPECT_EQ(SystemLanguageFromEnvironment(lookup), c.name);
  }
}

}  // namespace
}  // namespace services
