#pragma once

#include <memory>
#include <string>

#include "core/LoungeBanner.h"
#include "platform/services/Device.h"

namespace online {

class ILoungeLink;

// The community lounge, under SystemManager: it starts the run's lounge link once with
// the game's lounge id and client credentials (not in a development run), opens the
// lounge's home for players whose device speaks Korean, and closes the lounge when
// the player picks an in-game menu link inside it. The menu's community button and
// the first fade-in of a map open it.
class SampleBehaviour : public core::LoungeBanner {
 public:
  // Configuration; the credentials stay in memory and are never logged.
  std::string LoungeId = "Quomb_RPG";
  std::string loginClientId;
  std::string loginClientSecret;
  bool developmentRun = false;
  // Whose system language decides; empty: the run's device.
  std::shared_ptr<services::Device> device;

  void Start() override;

  // Opens the lounge's home when the device's system language is Korean, whatever
  // the game's language; otherwise nothing.
  void OnClickLoungeButton();
  void OpenHomeBanner() override { OnClickLoungeButton(); }

  // The client's in-game menu code: the lounge closes, whatever the code. It runs on
  // the client's thread and touches nothing but the link.
  static void OnInGameMenuCode(ILoungeLink& link, const std::string& code);
};

}  // namespace online
