/*
 * Declares the game's settings in one table and reads link settings with a check. Each entry gives
 * a key's name, its default, a flag and the help text. Readers look values up by the name string,
 * so a key renamed here must be renamed at its readers too, as in SaveCipher::FromConfig, which
 * asks for saveSalt and savePassword. Links read through WebAddressSetting come back either empty
 * or as an http or https address.
 */
#include "core/GameConfig.h"

#include "platform/logging/Log.h"
#include "platform/services/WebAddress.h"

namespace core {

std::vector<engine::ConfigKey> GameConfigKeys() {
  // The third value is true for devRun and for apk_Mode through liveUpdateAsset, and false
  // elsewhere. The default of timeServers is a JSON array because several servers can be tried in
  // turn. SaveCipher throws on a savePassword or saveSalt of the wrong length or digits, so new
  // defaults must keep their form; changing either also changes the derived key, and saves written
  // before no longer decipher.
  return {
      {"dataFolder", "", false,
       "Per-user data folder; empty means $XDG_DATA_HOME/quomb-rpg (~/.local/share/quomb-rpg)."},
      {"devRun", false, true,
       "Development run: turns on the game's development switches. Development builds only."},
      // Every build that must read the same saves shares these two values.
      {"savePassword", "a7af1b0434cc11e50281cfa8a0c7bb25", false,
       "Save cipher password: 32 lower-case hexadecimal digits. Never logged or shown."},
      {"saveSalt", "53b05e841c5048f0", false,
       "Save cipher salt: 8 bytes as 16 hexadecimal digits. Never logged or shown."},
      {"apk_Mode", false, true,
       "Test-build switch: saves ignore the cloud lock; the online steps read it."},
      {"networkSw", false, true, "Forces the offline state of the network watchdog."},
      {"cloud_Test", false, true, "Cloud test switch read by the cloud check at start-up."},
      {"sheet_LiveUpdate", false, true,
       "Asks the table store for its live update when the start-up manager is created."},
      {"liveUpdateAsset", "", true,
       "Replacement content asset the table store reloads from at start when the live update "
       "switch (SystemManager.sheet_LiveUpdate) is set. Development builds only."},
      // The local time server (tools/time_server) by default, so the game runs offline.
      {"timeServers", nlohmann::json::array({"127.0.0.1:10013"}), false,
       "Daytime servers polled for server time, each \"host\" or \"host:port\" (port 13 when "
       "none), tried in turn."},
      {"backend", "embedded", false,
       "Which backend: \"embedded\" (a file on this machine) or \"network\" (the server at "
       "backendAddress)."},
      {"backendFile", "", false,
       "Embedded backend file; empty means backend.sqlite in the data folder. Two data folders "
       "pointed at one file are two devices of one player."},
      {"backendAddress", "", false,
       "The network backend: https://host[:port], or http:// on this machine only."},
      {"backendCaFile", "", false,
       "PEM file of the certificate authorities the network backend's certificate must come "
       "from; empty means the system's."},
      {"legalBaseAddress", "", false,
       "Base address of the terms and privacy pages; empty means the pages shipped in the "
       "legal/ folder of the game's content."},
      {"storeAddress", "", false,
       "The game's page in the app store, opened by the update panel's button and the review "
       "prompt; empty opens nothing."},
      {"loungeAddress", "", false,
       "The community lounge's page (http or https), opened for Korean players by the "
       "menu's community button, the settings window's lounge button and the first fade-in "
       "of a map; empty opens nothing."},
      {"chatInviteAddress", "", false,
       "The invitation to the game's chat server (http or https), opened for the other "
       "players by the menu's community button; empty opens nothing."},
      {"loungeId", "Quomb_RPG", false, "The community lounge's id, given to the lounge link."},
      {"loungeClientId", "", false,
       "The lounge link's client id. Kept in memory only; never logged or shown."},
      {"loungeClientSecret", "", false,
       "The lounge link's client secret. Kept in memory only; never logged or shown."},
  };
}

std::string WebAddressSetting(const engine::Config& config, std::string_view name) {
  std::string address = config.GetString(name);
  // Empty is a legitimate setting that means no link, so it returns without a warning; only a
  // non-empty address that fails the check goes on.
  if (address.empty() || services::IsWebAddress(address)) return address;
  std::string where = config.WhereSet(name);
  // The rejected value itself stays out of the message. With an empty `where` the line starts at
  // the key's name; otherwise the place and a colon come first.
  logging::Warn("config", "{}{}{} is not an http or https address; it opens nothing", where,
                where.empty() ? "" : ": ", name);
  return "";
}

}  // namespace core
