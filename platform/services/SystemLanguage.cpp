/*
 * Turns a locale name into an English language name and picks the environment variable that
 * supplies the locale. SystemLanguageFromEnvironment takes the first setting that is not empty and
 * hands it to LanguageNameOfLocale, which splits and lower-cases it and looks the language up in a
 * fixed table. The region matters only for Chinese, where it chooses between the two scripts.
 */
#include "platform/services/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace services {
namespace {

// Codes are in lower case because they are compared with what Split returns. Codes may share a
// name, as "he" and "iw" do; "zh" is absent since it is settled before the search.
constexpr std::pair<std::string_view, std::string_view> kNames[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},     {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},    {"fa", "Persian"},    {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},    {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},
    {"hu", "Hungarian"}, {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},
    {"iw", "Hebrew"},    {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"},
    {"lv", "Latvian"},   {"ms", "Malay"},      {"nb", "Norwegian"},  {"nl", "Dutch"},
    {"nn", "Norwegian"}, {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"sr", "Serbian"},   {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
};

constexpr std::string_view kTraditionalRegions[] = {"tw", "hk", "mo"};

std::string Lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values, so each char goes through unsigned char first.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// "zh_TW.UTF-8@x" splits into the language "zh" and the region or script "tw".
std::pair<std::string, std::string> Split(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  size_t cut = locale.find_first_of("_-");
  if (cut == std::string_view::npos) return {Lower(locale), ""};
  return {Lower(locale.substr(0, cut)), Lower(locale.substr(cut + 1))};
}

// The region arrives in lower case; an empty one, as from plain "zh", gives Simplified.
std::string ChineseName(const std::string& region) {
  bool traditional =
      region == "hant" || std::find(std::begin(kTraditionalRegions), std::end(kTraditionalRegions),
                                    region) != std::end(kTraditionalRegions);
  return traditional ? "Chinese (Traditional)" : "Chinese (Simplified)";
}

}  // namespace

std::string LanguageNameOfLocale(std::string_view locale) {
  // Tested before Split, which would turn "C.UTF-8" into the language "c" and so into "Unknown".
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C."))
    return "English";
  auto [language, region] = Split(locale);
  if (language == "zh") return ChineseName(region);
  for (auto& [code, name] : kNames)
    if (code == language) return std::string(name);
  return "Unknown";
}

std::string SystemLanguageFromEnvironment(
    const std::function<std::string(const char*)>& environment) {
  // LANGUAGE is a list: "ko:en" gives "ko". An empty first entry falls through to the other
  // variables.
  std::string languages = environment("LANGUAGE");
  std::string first = languages.substr(0, languages.find(':'));
  if (!first.empty()) return LanguageNameOfLocale(first);
  // The first variable that is set decides, even when its language turns out "Unknown".
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (std::string value = environment(name); !value.empty()) return LanguageNameOfLocale(value);
  return "English";
}

}  // namespace services
