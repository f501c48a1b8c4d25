#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Singleton.h"
#include "platform/loc/TermTable.h"

namespace services {
class Device;
}

namespace loc {

// The localisation manager: the term table and the current language. Game code asks
// through Translate, which finds the manager of the loaded scenes. A language the
// table lacks is shown in English; a term with no text in the current language
// falls back to its English text; a key the table lacks shows the key itself, so a
// missing term is visible on screen and never blank.
class Localization : public engine::Singleton<Localization> {
 public:
  static constexpr const char* kFallbackLanguage = "English";

  // Shares a loaded table; the language stays as it is when the table still has it.
  void SetTable(std::shared_ptr<const TermTable> table);
  const TermTable* table() const { return table_.get(); }

  // Switches to a language by its English name; English when the table lacks it.
  void SetLanguage(std::string_view language);
  // The language the device reports (services::Device::SystemLanguage).
  void UseSystemLanguage(services::Device& device);
  // The language texts are shown in now.
  const std::string& currentLanguage() const { return language_; }
  // Grows by one at every change of table or language, so that texts can redraw.
  int version() const { return version_; }

  std::string Get(std::string_view key) const;

  // The term through the manager of the loaded scenes; the key itself without one.
  static std::string Translate(std::string_view key);

 private:
  std::shared_ptr<const TermTable> table_;
  std::string language_ = kFallbackLanguage;
  size_t column_ = 0;
  int version_ = 0;
};

}  // namespace loc
