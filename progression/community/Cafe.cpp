/*
 * Dresses the community button in Start and picks its target in Open, both through the same
 * language test, made afresh each time.
 */
#include "progression/community/Cafe.h"

#include "core/OutsideLinks.h"
#include "core/SystemManager.h"
#include "core/terms/LocTerms.h"
#include "online/lounge/SampleBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/loc/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace progression {
namespace {

bool Korean() {
  // Without a localization the answer is no, so the button then stands for the chat server.
  const loc::Localization* localization = loc::Localization::Instance();
  return localization && localization->currentLanguage() == Cafe::kKorean;
}

}  // namespace

void Cafe::Start() {
  const bool korean = Korean();
  const auto& children = object().children();
  if (!children.empty())
    if (auto* icon = children[0]->GetComponent<ui::Image>())
      icon->sprite = korean ? cafe : chatServer;
  if (auto* caption = object().GetComponentInChildren<ui::Text>(true))
    caption->SetText(korean ? core::LocTerms::Menu::menu_Lounge()
                            : core::LocTerms::Menu::menu_ChatServer());
}

void Cafe::Open() {
  if (Korean()) {
    core::SystemManager* system = core::SystemManager::Instance();
    auto* lounge =
        system ? system->object().GetComponentInChildren<online::SampleBehaviour>(true) : nullptr;
    if (lounge) lounge->OnClickLoungeButton();
    // The return stands outside the lounge test: when no lounge is found, a tap in Korean does
    // nothing and does not go on to the chat server.
    return;
  }
  if (const core::OutsideLinks* links = core::OutsideLinks::Instance())
    links->OpenOrShow(links->chatInviteAddress);
}

}  // namespace progression
