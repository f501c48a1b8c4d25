/*
 * Shows the consent panel until an agreement is stored, and reports the step to the start-up relay
 * once it is settled. The Terms and Privacy buttons each lock themselves for kLockSeconds and open
 * a page chosen by the current language. When the device cannot open the page, its address is
 * shown instead.
 */
#include "online/Legal.h"

#include "online/Panels.h"
#include "online/StartupRelay.h"
#include "platform/loc/Localization.h"
#include "platform/services/LocalPage.h"
#include "platform/ui/Text.h"
#include "tables/GameContent.h"

namespace online {
namespace {

// Matches the exact language names and falls back to "eng": "Japanese" gives "terms_jap.html",
// "French" gives "terms_eng.html".
std::string_view Suffix(std::string_view language) {
  if (language == "Korean") return "kor";
  if (language == "Japanese") return "jap";
  if (language == "Chinese (Taiwan)") return "zho";
  return "eng";
}

}  // namespace

std::string Legal::TermsPage(std::string_view language) {
  return "terms_" + std::string(Suffix(language)) + ".html";
}

std::string Legal::PrivacyPage(std::string_view language) {
  return "privacy_" + std::string(Suffix(language)) + ".html";
}

std::filesystem::path Legal::DefaultPagesFolder() {
  return tables::LegalFolder();
}

void Legal::Start() {
  // Without preferences nothing can be remembered, so the panel is shown at each start.
  if (!preferences || preferences->GetInt(kLegalKey, 0) == 0) {
    Show(legal);
    return;
  }
  relay::MarkLegalDone();
}

// Disabling stops the release routines; the locks must not outlive them.
void Legal::OnDisable() {
  termsLocked_ = false;
  privacyLocked_ = false;
}

void Legal::Agree() {
  if (preferences) {
    preferences->SetInt(kLegalKey, 1);
    // Flushed before the relay is told, so the agreement is handed to storage before start-up
    // moves on.
    preferences->Flush();
  }
  Hide(legal);
  relay::MarkLegalDone();
}

void Legal::Terms() {
  if (termsLocked_) return;
  // Locked before the page opens, so a second press within the wait returns at once.
  termsLocked_ = true;
  StartRoutine(TermsCooldown());
  Open(TermsPage(Language()));
}

void Legal::Privacy() {
  if (privacyLocked_) return;
  privacyLocked_ = true;
  StartRoutine(PrivacyCooldown());
  Open(PrivacyPage(Language()));
}

engine::Routine Legal::TermsCooldown() {
  co_await engine::Wait(kLockSeconds);
  termsLocked_ = false;
}

engine::Routine Legal::PrivacyCooldown() {
  co_await engine::Wait(kLockSeconds);
  privacyLocked_ = false;
}

std::string Legal::Language() const {
  if (currentLanguage) return currentLanguage();
  loc::Localization* manager = loc::Localization::Instance();
  return manager ? manager->currentLanguage() : std::string(loc::Localization::kFallbackLanguage);
}

void Legal::Open(const std::string& page) {
  if (!device) return;
  if (baseAddress.empty()) {
    std::filesystem::path file = (pagesFolder.empty() ? DefaultPagesFolder() : pagesFolder) / page;
    std::optional<std::string> address = services::LocalPageUrl(file);
    if (address && !device->OpenLocalPage(file)) ShowAddress(*address);
  } else if (std::string address = baseAddress + page; !device->OpenUrl(address)) {
    ShowAddress(address);
  }
}

void Legal::ShowAddress(const std::string& address) {
  if (::ui::Text* text = addressText.Get()) text->SetText(address);
  Show(addressPanel);
}

}  // namespace online
