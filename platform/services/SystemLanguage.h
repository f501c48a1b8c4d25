#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace services {

// The English name of a locale's language: "ko_KR.UTF-8" gives "Korean", "en_US"
// "English", "zh_CN" "Chinese (Simplified)" and "zh_TW" "Chinese (Traditional)".
// "C" and "POSIX" are English; a language not in the table is "Unknown".
std::string LanguageNameOfLocale(std::string_view locale);

// The system language from the locale environment: the first entry of LANGUAGE,
// else LC_ALL, else LC_MESSAGES, else LANG, whichever is set first; English when
// none is.
std::string SystemLanguageFromEnvironment(
    const std::function<std::string(const char*)>& environment);

}  // namespace services
