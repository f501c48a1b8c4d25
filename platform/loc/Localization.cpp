/*
 * Resolves term keys to texts through a shared table and the column of the current language.
 * SetTable and SetLanguage both find that column anew and raise the version that text widgets
 * compare. Get then tries the current column, the English one and finally the key itself.
 */
#include "platform/loc/Localization.h"

#include "platform/services/Device.h"

namespace loc {

void Localization::SetTable(std::shared_ptr<const TermTable> table) {
  table_ = std::move(table);
  std::string language = language_;
  SetLanguage(language);
}

void Localization::SetLanguage(std::string_view language) {
  ++version_;
  std::optional<size_t> column = table_ ? table_->LanguageIndex(language) : std::nullopt;
  // With no table yet the name is kept unchecked, and SetTable looks it up later.
  if (column || !table_) {
    language_ = std::string(language);
    column_ = column.value_or(0);
    return;
  }
  language_ = kFallbackLanguage;
  column_ = table_->LanguageIndex(kFallbackLanguage).value_or(0);
}

void Localization::UseSystemLanguage(services::Device& device) {
  SetLanguage(device.SystemLanguage());
}

std::string Localization::Get(std::string_view key) const {
  if (!table_) return std::string(key);
  // An empty cell counts as untranslated, so it falls through to English.
  if (const std::string* text = table_->Find(key, column_); text && !text->empty()) return *text;
  if (auto english = table_->LanguageIndex(kFallbackLanguage))
    if (const std::string* text = table_->Find(key, *english); text && !text->empty()) return *text;
  return std::string(key);
}

std::string Localization::Translate(std::string_view key) {
  const Localization* manager = Instance();
  return manager ? manager->Get(key) : std::string(key);
}

}  // namespace loc
