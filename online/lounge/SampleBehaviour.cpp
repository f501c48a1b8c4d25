/*
 * Starts the run's lounge link and opens its home for Korean devices. Both ways go through the
 * LoungeLink holder, so the button reaches the same link that Start initialised.
 */
#include "online/lounge/SampleBehaviour.h"

#include "core/OutsideLinks.h"
#include "online/lounge/LoungeLink.h"

namespace online {

void SampleBehaviour::Start() {
  if (developmentRun) return;
  LoungeLink* holder = LoungeLink::Instance();
  if (!holder) return;
  ILoungeLink& link = holder->Link();
  link.init(LoungeId, loginClientId, loginClientSecret);
  // The link lives as long as the holder that keeps this list.
  holder->callbacks().AddMenuCodeHandler(
      [&link](const std::string& code) { OnInGameMenuCode(link, code); });
}

void SampleBehaviour::OnClickLoungeButton() {
  // A device wired to the component wins over the run's; without either, the lounge stays closed.
  services::Device* d = device ? device.get() : core::OutsideLinks::RunDevice();
  if (!d || d->SystemLanguage() != "Korean") return;
  if (ILoungeLink* link = LoungeLink::GetLink()) link->executeHomeBanner();
}

void SampleBehaviour::OnInGameMenuCode(ILoungeLink& link, const std::string&) {
  link.terminateSdk();
}

}  // namespace online
