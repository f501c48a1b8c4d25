#include "scenes/OnlineServices.h"

#include <cstdio>

#include "core/terms/ScreenTerms.h"
#include "platform/engine/DebugLog.h"
#include "platform/services/DesktopGamesPlatform.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/SignInScreen.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/StorageError.h"

namespace scenes {

std::filesystem::path OnlineServices::SessionFile(const std::filesystem::path& dataFolder) {
  return dataFolder / "backend-session.json";
}

services::LocalProfile OnlineServices::Profile(const std::filesystem::path& configFolder,
                                               const std::filesystem::path& dataFolder) {
  constexpr const char* kFile = "games-platform-profile.json";
  return services::LocalProfile(configFolder / kFile, dataFolder / kFile);
}

std::filesystem::path OnlineServices::BackendFile(const engine::Config& config,
                                                  const std::filesystem::path& dataFolder) {
  std::string file = config.GetString("backendFile");
  return file.empty() ? dataFolder / "backend.sqlite" : std::filesystem::path(file);
}

std::vector<std::string> OnlineServices::TimeServerTexts(const engine::Config& config) {
  std::vector<std::string> hosts;
  for (const auto& entry : config.Get("timeServers")) {
    if (entry.is_string())
      hosts.push_back(entry.get<std::string>());
    else
      engine::DebugLog::LogWarning("timeServers: an entry that is not a text is skipped");
  }
  return hosts;
}

std::shared_ptr<services::SignInScreen> OnlineServices::MakeSignInScreen() {
  using core::ScreenTerms;
  return std::make_shared<services::SignInScreen>(services::SignInScreen::Texts{
      ScreenTerms::Online::online_SignInTitle, ScreenTerms::Button::button_SignIn,
      ScreenTerms::Button::button_Cancel});
}

namespace {

// Without a home folder the profile stays in the data folder, as before.
std::filesystem::path UserFolder(const std::filesystem::path& dataFolder) {
  try {
    return storage::DataFolder::UserConfigFolder();
  } catch (const storage::StorageError&) {
    return dataFolder;
  }
}

}  // namespace

OnlineServices OnlineServices::Make(const engine::Config& config,
                                    const std::filesystem::path& dataFolder,
                                    std::shared_ptr<engine::Dispatcher> dispatcher) {
  OnlineServices s;
  s.timeServers = TimeServerTexts(config);
  s.legalBaseAddress = config.GetString("legalBaseAddress");
  s.storeAddress = config.GetString("storeAddress");
  auto backend = std::make_shared<services::EmbeddedBackend>(
      dispatcher,
      services::EmbeddedBackendOptions{BackendFile(config, dataFolder), SessionFile(dataFolder)});
  // The service step then shows its panel; the file itself is left as it is.
  if (!backend->openError().empty())
    std::fprintf(stderr, "Quomb RPG: the backend cannot be used (%s)\n",
                 backend->openError().c_str());
  s.backend = backend;
  s.gamesPlatform = std::make_shared<services::DesktopGamesPlatform>(
      dispatcher, Profile(UserFolder(dataFolder), dataFolder), MakeSignInScreen());
  // The backend is embedded, so only the time servers decide whether a network is needed.
  s.reachability = std::make_shared<services::DesktopReachability>(s.timeServers, true);
  return s;
}

}  // namespace scenes
