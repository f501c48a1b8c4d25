/*
 * Puts a translated term into the text widget of its own object. LateUpdate compares the manager's
 * version and the term with those last shown, so assigning term directly also redraws, and
 * unchanged text is not translated every frame.
 */
#include "platform/loc/LocalizedText.h"

#include "platform/engine/Object.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Text.h"

namespace loc {

void LocalizedText::SetTerm(std::string key) {
  term = std::move(key);
  Refresh();
}

void LocalizedText::Start() {
  Refresh();
}

void LocalizedText::LateUpdate() {
  const Localization* manager = Localization::Instance();
  // Versions start at 0, so -1 marks having no manager and a manager that appears later causes a
  // refresh.
  int version = manager ? manager->version() : -1;
  if (version != shownVersion_ || term != shownTerm_) Refresh();
}

void LocalizedText::Refresh() {
  const Localization* manager = Localization::Instance();
  shownVersion_ = manager ? manager->version() : -1;
  shownTerm_ = term;
  if (auto* text = object().GetComponent<ui::Text>()) text->SetText(Localization::Translate(term));
}

}  // namespace loc
