#pragma once

#include <filesystem>
#include <functional>
#include <map>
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

// A configuration that cannot be used. `where` names the file, and the line and
// column of the fault when there is one ("config.json:3:14"); what() is where, then
// the problem.
class ConfigError : public std::runtime_error {
 public:
  ConfigError(std::string where, std::string problem)
      : std::runtime_error(where.empty() ? problem : where + ": " + problem),
        where_(std::move(where)),
        problem_(std::move(problem)) {}
  explicit ConfigError(std::string problem) : ConfigError("", std::move(problem)) {}

  const std::string& where() const { return where_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string where_;
  std::string problem_;
};

// The run-wide settings: a JSON object whose members override the defaults.
// Unknown members, members of the wrong type and development members in a
// release build are ignored with a warning; a file that cannot be read or is not
// JSON is an error, so that a typo never runs the game on silent defaults. Errors
// and warnings name the file, line and column they are about.
class Config {
 public:
  explicit Config(std::vector<ConfigKey> keys, bool developmentBuild = kDevelopmentBuild);

  // $XDG_CONFIG_HOME/quomb-rpg/config.json, else ~/.config/quomb-rpg/config.json.
  static std::filesystem::path DefaultPath();

  // Returns the warnings; throws ConfigError. A missing file, a folder or an unreadable
  // one is an error too.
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
  // Where a setting's value was read ("config.json:3:14"), or "" while it holds its
  // default; for messages about a value that is the right type but cannot be used.
  std::string WhereSet(std::string_view name) const;

  const std::vector<ConfigKey>& keys() const { return keys_; }

 private:
  const ConfigKey* FindKey(std::string_view name) const;

  std::vector<ConfigKey> keys_;
  nlohmann::json values_ = nlohmann::json::object();
  std::map<std::string, std::string, std::less<>> whereSet_;
  bool developmentBuild_;
};

}  // namespace engine
