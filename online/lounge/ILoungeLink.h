#pragma once

#include <string>

namespace online {

// The game's side of the community lounge's client: start it, close it, open the
// lounge's home.
class ILoungeLink {
 public:
  virtual ~ILoungeLink() = default;
  virtual void init(const std::string& loungeId, const std::string& clientId,
                    const std::string& clientSecret) = 0;
  virtual void terminateSdk() = 0;
  virtual void executeHomeBanner() = 0;
};

}  // namespace online
