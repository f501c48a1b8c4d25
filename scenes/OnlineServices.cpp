/*
 * Turns the configuration into the set of online services the game runs with: time servers,
 * addresses, the backend, the games platform and the reachability check. Make drives the other
 * functions and gathers their results in one object. Bad settings are logged and do not stop it,
 * so a caller gets a backend object even when that backend could not be opened.
 */
#include "scenes/OnlineServices.h"

#include "core/terms/ScreenTerms.h"
#include "platform/logging/Log.h"
#include "platform/net/HostPort.h"
#include "platform/services/DesktopGamesPlatform.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/NetworkBackend.h"
#include "platform/services/SignInScreen.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/StorageError.h"

namespace scenes {

std::filesystem::path OnlineServices::SessionFile(const std::filesystem::path& dataFolder) {
  return dataFolder / "backend-session.json";
}

// The profile gets two paths with the same file name, the one in the user's config folder first
// and the one in the data folder second.
services::LocalProfile OnlineServices::Profile(const std::filesystem::path& configFolder,
                                               const std::filesystem::path& dataFolder) {
  constexpr const char* kFile = "games-platform-profile.json";
  return services::LocalProfile(configFolder / kFile, dataFolder / kFile);
}

std::filesystem::path OnlineServices::BackendFile(const engine::Config& config,
                                                  const std::filesystem::path& dataFolder) {
  std::string file = config.GetString("backendFile");
  // A configured path is used as given and is not joined to the data folder, so a relative one
  // depends on the working directory.
  return file.empty() ? dataFolder / "backend.sqlite" : std::filesystem::path(file);
}

// Keeps the entries that are texts and parse as a host with an optional port, in their configured
// order. An empty result is only warned about and still returned.
std::vector<std::string> OnlineServices::TimeServerTexts(const engine::Config& config) {
  std::string where = config.WhereSet("timeServers");
  where = where.empty() ? "the timeServers setting" : "the timeServers setting at " + where;
  std::vector<std::string> hosts;
  size_t entry = 0;
  for (const auto& value : config.Get("timeServers")) {
    // Counted from 1 and before the checks, so skipped entries count too and the number in a
    // warning matches the place in the setting. If the second of three entries is a number, the
    // warning names entry 2 and the third is still entry 3.
    ++entry;
    if (!value.is_string()) {
      logging::Warn("time", "{}: entry {} ({}) is not a text; it is skipped", where, entry,
                    value.dump());
    } else if (!net::HostPort::Parse(value.get<std::string>(), 13)) {
      logging::Warn("time", "{}: entry {} (\"{}\") is not host or host:port; it is skipped", where,
                    entry, value.get<std::string>());
    } else {
      hosts.push_back(value.get<std::string>());
    }
  }
  if (hosts.empty())
    logging::Warn("time", "{} names no time server the game can ask; it cannot learn the time",
                  where);
  return hosts;
}

// Opens the backend the configuration names and returns it whether or not that worked; the failure
// is only logged here. For the network kind it also appends the server's host to hosts, which must
// then not be null. The embedded kind adds no host.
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
    // The address is parsed here apart from the backend's own opening, so a well-formed host is
    // added even when the backend reports an error. One that does not parse is left out.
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
  if (!error.empty()) logging::Error("online", "the backend cannot be used ({})", error);
  return backend;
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
  // Only a storage error leads to the data folder; any other exception passes on to the caller.
  // After the fallback both of the profile's paths are the same file.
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
  s.loungeId = config.GetString("loungeId");
  s.loungeClientId = config.GetString("loungeClientId");
  s.loungeClientSecret = config.GetString("loungeClientSecret");
  // A copy, so that the backend's host joins the reachability list without becoming a time server.
  // MakeBackend must run before the reachability check is made, since it completes this list: two
  // time servers and a network backend give three hosts to check.
  std::vector<std::string> hosts = s.timeServers;
  s.backend = MakeBackend(config, dataFolder, dispatcher, &hosts);
  s.gamesPlatform = std::make_shared<services::DesktopGamesPlatform>(
      dispatcher, Profile(UserFolder(dataFolder), dataFolder), MakeSignInScreen());
  s.reachability = std::make_shared<services::DesktopReachability>(hosts);
  return s;
}

}  // namespace scenes
