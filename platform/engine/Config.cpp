#include "platform/engine/Config.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

bool SameKind(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.is_number() && b.is_number()) return a.is_number_float() || !b.is_number_float();
  return a.type() == b.type();
}

}  // namespace

Config::Config(std::vector<ConfigKey> keys, bool developmentBuild)
    : keys_(std::move(keys)), developmentBuild_(developmentBuild) {
  for (auto& k : keys_) values_[k.name] = k.defaultValue;
}

std::filesystem::path Config::DefaultPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg) return std::filesystem::path(xdg) / "quomb-rpg" / "config.json";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".config" / "quomb-rpg" /
         "config.json";
}

std::vector<std::string> Config::LoadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ConfigError("cannot read the configuration file " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), path.string());
}

std::vector<std::string> Config::LoadText(std::string_view text, std::string_view origin) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object())
    throw ConfigError(std::string(origin) + ": not a JSON object");
  std::vector<std::string> warnings;
  std::string where(origin);
  for (auto& [name, value] : doc.items()) {
    const ConfigKey* key = FindKey(name);
    if (!key) {
      warnings.push_back(where + ": unknown setting \"" + name + "\" ignored");
    } else if (key->development && !developmentBuild_) {
      warnings.push_back(where + ": \"" + name +
                         "\" is a development setting; a release build ignores it");
    } else if (!SameKind(key->defaultValue, value)) {
      warnings.push_back(where + ": \"" + name + "\" has the wrong type; default kept");
    } else {
      values_[name] = value;
    }
  }
  return warnings;
}

const nlohmann::json& Config::Get(std::string_view name) const {
  auto it = values_.find(name);
  if (it == values_.end()) throw ConfigError("no setting named " + std::string(name));
  return *it;
}

void Config::Set(std::string_view name, nlohmann::json value) {
  if (!FindKey(name)) throw ConfigError("no setting named " + std::string(name));
  values_[std::string(name)] = std::move(value);
}

const ConfigKey* Config::FindKey(std::string_view name) const {
  for (auto& k : keys_)
    if (k.name == name) return &k;
  return nullptr;
}

}  // namespace engine
