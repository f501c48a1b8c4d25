#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/DebugLog.h"

namespace engine {

// One setting: its name, its value when the file does not set it, whether only a
// development build honours it, and a line for the documentation.
struct ConfigKey {
  std::string name;
  nlohmann::json defaultValue;
  bool development = false;
  std::string doc;
};

class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The run-wide settings: a JSON object whose members override the defaults.
// Unknown members, members of the wrong type and development members in a
// release build are ignored with a warning; a file that cannot be read or is not
// JSON is an error, so that a typo never runs the game on silent defaults.
class Config {
 public:
  explicit Config(std::vector<ConfigKey> keys, bool developmentBuild = kDevelopmentBuild);

  // $XDG_CONFIG_HOME/quomb-rpg/config.json, else ~/.config/quomb-rpg/config.json.
  static std::filesystem::path DefaultPath();

  // Returns the warnings; throws ConfigError.
  std::vector<std::string> LoadFile(const std::filesystem::path& path);
  std::vector<std::string> LoadText(std::string_view text, std::string_view origin = "config");

  const nlohmann::json& Get(std::string_view name) const;
  bool GetBool(std::string_view name) const { return Get(name).get<bool>(); }
  int64_t GetInt(std::string_view name) const { return Get(name).get<int64_t>(); }
  double GetDouble(std::string_view name) const { return Get(name).get<double>(); }
  std::string GetString(std::string_view name) const { return Get(name).get<std::string>(); }
  std::vector<std::string> GetStringList(std::string_view name) const {
    return Get(name).get<std::vector<std::string>>();
  }
  // For tests and options given on the command line; the key must exist.
  void Set(std::string_view name, nlohmann::json value);

  const std::vector<ConfigKey>& keys() const { return keys_; }

 private:
  const ConfigKey* FindKey(std::string_view name) const;

  std::vector<ConfigKey> keys_;
  nlohmann::json values_ = nlohmann::json::object();
  bool developmentBuild_;
};

}  // namespace engine
