#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/services/Device.h"
#include "platform/storage/Preferences.h"

namespace engine {
class Object;
}
namespace ui {
class Text;
}

namespace online {

// The consent step: on first run the player agrees to the terms and the privacy
// policy, which open in the browser; the agreement is remembered.
class Legal : public engine::Component {
 public:
  static constexpr const char* kLegalKey = "legal";
  static constexpr double kLockSeconds = 3;

  // Scene data and wiring.
  engine::Ref<engine::Object> legal;  // the consent panel: Agree, Terms, Privacy
  // Shown with a page's address in addressText when no browser could be opened for it,
  // so that the player can open it by hand.
  engine::Ref<engine::Object> addressPanel;
  engine::Ref<ui::Text> addressText;
  std::shared_ptr<storage::Preferences> preferences;
  std::shared_ptr<services::Device> device;
  // The pages' base address from the configuration; empty opens the pages that
  // ship with the game from pagesFolder, so the buttons work offline.
  std::string baseAddress;
  std::filesystem::path pagesFolder;
  // The current language's name; empty means the localisation manager's ("English"
  // without one).
  std::function<std::string()> currentLanguage;

  void Start() override;
  void OnDisable() override;
  void Agree();
  void Terms();
  void Privacy();

  bool termsLocked() const { return termsLocked_; }
  bool privacyLocked() const { return privacyLocked_; }

  static std::string TermsPage(std::string_view language);
  static std::string PrivacyPage(std::string_view language);
  // The legal pages of the game's content.
  static std::filesystem::path DefaultPagesFolder();

 private:
  engine::Routine TermsCooldown();
  engine::Routine PrivacyCooldown();
  std::string Language() const;
  void Open(const std::string& page);
  void ShowAddress(const std::string& address);

  bool termsLocked_ = false;
  bool privacyLocked_ = false;
};

}  // namespace online
