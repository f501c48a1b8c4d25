/*
 * Takes one number from the Field random source, even when its object has no text widget, and
 * shows that tip's translation.
 */
#include "core/screens/Tip.h"

#include "core/terms/TermKeys.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Text.h"

namespace core {

void Tip::Start() {
  const int n = world().random().Get(engine::RandomConcern::Field).Range(0, kTips);
  if (auto* text = object().GetComponent<ui::Text>())
    text->SetText(loc::Localization::Translate(TermKeys::Tip(n)));
}

}  // namespace core
