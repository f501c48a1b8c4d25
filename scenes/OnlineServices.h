#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Config.h"
#include "platform/engine/Dispatcher.h"
#include "platform/services/Backend.h"
#include "platform/services/GamesPlatform.h"
#include "platform/services/LocalProfile.h"
#include "platform/services/Reachability.h"
#include "platform/services/SignInScreen.h"

namespace scenes {

// The outside services of one run, made once from the configuration: the backend
// (embedded, or the network backend of the "backend" setting), the desktop games
// platform with its sign-in screen, and reachability.
struct OnlineServices {
  std::shared_ptr<services::Backend> backend;
  std::shared_ptr<services::GamesPlatform> gamesPlatform;
  std::shared_ptr<services::Reachability> reachability;
  std::vector<std::string> timeServers;
  std::string legalBaseAddress;
  std::string storeAddress;  // the game's store page, opened by the update panel
  // The community lounge's id and its link's client credentials; the credentials are
  // kept in memory only and never logged.
  std::string loungeId = "Quomb_RPG";
  std::string loungeClientId;
  std::string loungeClientSecret;

  // The desktop games platform's sign-in screen, in the game's terms.
  static std::shared_ptr<services::SignInScreen> MakeSignInScreen();

  static OnlineServices Make(const engine::Config& config, const std::filesystem::path& dataFolder,
                             std::shared_ptr<engine::Dispatcher> dispatcher);
  // The backend of the "backend" setting; the network backend's host joins hosts,
  // which reachability watches.
  static std::shared_ptr<services::Backend> MakeBackend(
      const engine::Config& config, const std::filesystem::path& dataFolder,
      std::shared_ptr<engine::Dispatcher> dispatcher, std::vector<std::string>* hosts);

  // The files the services keep in the data folder, outside the preferences store.
  static std::filesystem::path SessionFile(const std::filesystem::path& dataFolder);
  // The games-platform profile belongs to the operating-system user (in their config
  // folder), so that two data folders on one backend are one player; earlier versions
  // kept it in the data folder, and such a profile is adopted (LocalProfile).
  static services::LocalProfile Profile(const std::filesystem::path& configFolder,
                                        const std::filesystem::path& dataFolder);
  static std::filesystem::path BackendFile(const engine::Config& config,
                                           const std::filesystem::path& dataFolder);
  // The texts of the timeServers setting; an entry that is not a text, or not host or
  // host:port, is skipped with a warning in the log.
  static std::vector<std::string> TimeServerTexts(const engine::Config& config);
};

}  // namespace scenes
