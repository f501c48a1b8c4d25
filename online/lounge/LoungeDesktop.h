#pragma once

#include <string>

#include "online/lounge/ILoungeLink.h"

namespace online {

// The desktop's lounge link: the lounge is a web page opened in the browser at the
// configured address (OutsideLinks.loungeAddress), and shown to be typed in by hand
// when no browser opens it. There is no client to start or close: init keeps the id
// and the credentials in memory for the run, and nothing logs or shows them.
class LoungeDesktop : public ILoungeLink {
 public:
  void init(const std::string& loungeId, const std::string& clientId,
            const std::string& clientSecret) override;
  // The browser's page is the player's to close.
  void terminateSdk() override {}
  void executeHomeBanner() override;

  bool initialised() const { return initialised_; }
  const std::string& loungeId() const { return loungeId_; }

 private:
  std::string loungeId_, clientId_, clientSecret_;
  bool initialised_ = false;
};

}  // namespace online
