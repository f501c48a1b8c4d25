/*
 * Opens the lounge as a web page through OutsideLinks. executeHomeBanner reads the address from
 * there and works without init, which just stores its arguments.
 */
#include "online/lounge/LoungeDesktop.h"

#include "core/OutsideLinks.h"

namespace online {

void LoungeDesktop::init(const std::string& loungeId, const std::string& clientId,
                         const std::string& clientSecret) {
  loungeId_ = loungeId;
  clientId_ = clientId;
  clientSecret_ = clientSecret;
  initialised_ = true;
}

void LoungeDesktop::executeHomeBanner() {
  if (const core::OutsideLinks* links = core::OutsideLinks::Instance())
    links->OpenOrShow(links->loungeAddress);
}

}  // namespace online
