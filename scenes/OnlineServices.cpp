#include "scenes/OnlineServices.h"

#include <cstdio>

#include "platform/engine/DebugLog.h"
#include "platform/services/DesktopGamesPlatform.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/NetworkBackend.h"
#include "platform/services/SignInScreen.h"

namespace scenes {

std::filesystem::path OnlineServices::SessionFile(const std::filesystem::path& dataFolder) {
  return dataFolder / "backend-session.json";
}

std::filesystem::path OnlineServices::ProfileFile(const std::filesystem::path& dataFolder) {
  return dataFolder / "games-platform-profile.json";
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

std::shared_ptr<services::Backend> OnlineServices::MakeBackend(
    const engine::Config& config, const std::filesystem::path& dataFolder,
    std::shared_ptr<engine::Dispatcher> dispatcher, std::vector<std::string>* hosts) {
  std::string kind = config.GetString("backend");
  std::string error;
  std::shared_ptr<services::Backend> backend;
  if (kind != "embedded") {
    services::NetworkBackendOptions options{config.GetString("backendAddress"),
                                            config.GetString("backendCaFile"),
                                            SessionFile(dataFolder)};
    // An unknown kind gets a backend that cannot start: the service step then shows
    // its panel, and no other account is used in its place.
    if (kind != "network") options.address.clear();
    auto network = std::make_shared<services::NetworkBackend>(dispatcher, options);
    error = kind != "network" ? "backend must be \"embedded\" or \"network\", not \"" + kind + "\""
                              : network->openError();
    std::string why;
    if (auto address = services::BackendAddress::Parse(options.address, &why))
      hosts->push_back(address->host.ToText());
    backend = network;
  } else {
    auto embedded = std::make_shared<services::EmbeddedBackend>(
        dispatcher,
        services::EmbeddedBackendOptions{BackendFile(config, dataFolder), SessionFile(dataFolder)});
    error = embedded->openError();
    backend = embedded;
  }
  // The service step then shows its panel; a backend file is left as it is.
  if (!error.empty())
    std::fprintf(stderr, "Quomb RPG: the backend cannot be used (%s)\n", error.c_str());
  return backend;
}

OnlineServices OnlineServices::Make(const engine::Config& config,
                                    const std::filesystem::path& dataFolder,
                                    std::shared_ptr<engine::Dispatcher> dispatcher) {
  OnlineServices s;
  s.timeServers = TimeServerTexts(config);
  s.legalBaseAddress = config.GetString("legalBaseAddress");
  s.storeAddress = config.GetString("storeAddress");
  std::vector<std::string> hosts = s.timeServers;
  s.backend = MakeBackend(config, dataFolder, dispatcher, &hosts);
  s.gamesPlatform = std::make_shared<services::DesktopGamesPlatform>(
      dispatcher, services::LocalProfile(ProfileFile(dataFolder)),
      std::make_shared<services::SignInScreen>());
  s.reachability = std::make_shared<services::DesktopReachability>(hosts);
  return s;
}

}  // namespace scenes
