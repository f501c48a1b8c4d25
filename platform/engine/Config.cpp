/*
 * Holds the settings as one JSON object that starts as the defaults and is overlaid by what is
 * loaded. LoadFile reads the whole file and hands it to LoadText, which parses it, finds where
 * each member stands in the text, and then checks the members one by one against the declared
 * keys. A value that passes is stored with its place in whereSet_; one that does not leaves the
 * stored value alone and adds a warning. Set writes to the same values but forgets the place.
 */
#include "platform/engine/Config.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// "line:column" of a byte offset, both counted from 1.
std::string Place(std::string_view text, size_t offset) {
  // An offset past the end is held to the end, so an error about text that stops too early still
  // gets a place.
  offset = std::min(offset, text.size());
  size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + offset, '\n'));
  size_t lineStart = text.rfind('\n', offset == 0 ? std::string_view::npos : offset - 1);
  size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
  return std::to_string(line) + ":" + std::to_string(column);
}

// The parser's words without its own prefix and place ("syntax error while parsing ...").
std::string ParseProblem(const nlohmann::json::parse_error& e) {
  std::string what = e.what();
  // The search for ": " starts at "parse error" to pass over the library's bracketed prefix. If
  // either is missing, the whole message is kept.
  size_t colon = what.find(": ", what.find("parse error"));
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

// Where each top-level member name of a JSON object text starts. The text has parsed,
// so strings, nesting and separators are well formed; a repeated name counts where it
// is last, as its value does.
std::map<std::string, size_t> MemberOffsets(std::string_view text) {
  std::map<std::string, size_t> offsets;
  int depth = 0;
  bool nameNext = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      size_t start = i;
      // A string is skipped as a whole, so braces and commas inside it do not count. The character
      // after a backslash is passed over too, so an escaped quote does not end the string.
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
      if (depth == 1 && nameNext) {
        auto name = nlohmann::json::parse(text.substr(start, i + 1 - start), nullptr, false);
        if (name.is_string()) offsets[name.get<std::string>()] = start;
        nameNext = false;
      }
    } else if (c == '{' || c == '[') {
      // A name can follow only the outermost brace; opening anything deeper clears the flag. It is
      // also cleared once a name is read, so a string value is not taken for a name.
      nameNext = ++depth == 1;
    } else if (c == '}' || c == ']') {
      --depth;
    } else if (c == ',' && depth == 1) {
      nameNext = true;
    }
  }
  return offsets;
}

// `a` is the default and `b` the value read. A default of 1.5 accepts 2, but a default of 2
// refuses 2.5, which would lose its fraction when read as an integer.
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
  // A variable that is set but empty counts as not set.
  if (xdg && *xdg) return std::filesystem::path(xdg) / "quomb-rpg" / "config.json";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".config" / "quomb-rpg" /
         "config.json";
}

std::vector<std::string> Config::LoadFile(const std::filesystem::path& path) {
  // With `ec` a missing path does not throw here; it goes on to fail at the opening below, which
  // gives the system's reason.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec))
    throw ConfigError(path.string(), "a folder, where the settings file should be");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ConfigError(path.string(), std::string("cannot be read: ") + std::strerror(errno));
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw ConfigError(path.string(), "cannot be read");
  return LoadText(text.str(), path.string());
}

std::vector<std::string> Config::LoadText(std::string_view text, std::string_view origin) {
  std::string file(origin);
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The parser counts bytes from 1 and gives 0 when it has no position, while Place wants an
    // offset from 0.
    size_t at = e.byte > 0 ? e.byte - 1 : 0;
    throw ConfigError(file + ":" + Place(text, at), "not valid JSON (" + ParseProblem(e) + ")");
  } catch (const nlohmann::json::out_of_range&) {
    // A number past a double's range parses as JSON but has no value to keep.
    throw ConfigError(file, "holds a number too large to read");
  }
  if (!doc.is_object())
    throw ConfigError(file + ":" + Place(text, text.find_first_not_of(" \t\r\n")),
                      "the settings must be one JSON object");
  std::map<std::string, size_t> offsets = MemberOffsets(text);
  std::vector<std::string> warnings;
  for (auto& [name, value] : doc.items()) {
    auto offset = offsets.find(name);
    std::string where =
        file + ":" + Place(text, offset == offsets.end() ? 0 : offset->second) + ": ";
    const ConfigKey* key = FindKey(name);
    if (!key) {
      warnings.push_back(where + "unknown setting \"" + name + "\" ignored");
    } else if (key->development && !developmentBuild_) {
      warnings.push_back(where + "\"" + name +
                         "\" is a development setting; a release build ignores it");
    } else if (!SameKind(key->defaultValue, value)) {
      warnings.push_back(where + "\"" + name + "\" has the wrong type; default kept");
    } else {
      values_[name] = value;
      // The last two characters, ": ", serve the warnings only and are cut off.
      whereSet_[name] = where.substr(0, where.size() - 2);
    }
  }
  return warnings;
}

const nlohmann::json& Config::Get(std::string_view name) const {
  auto it = values_.find(name);
  if (it == values_.end()) throw ConfigError("no setting named " + std::string(name));
  // This refers into values_, so a later Set or load of the same name changes what the caller
  // sees.
  return *it;
}

void Config::Set(std::string_view name, nlohmann::json value) {
  // Only the name is checked: the value's type and the development flag are not, so a wrong type
  // shows up at the typed getter.
  if (!FindKey(name)) throw ConfigError("no setting named " + std::string(name));
  values_[std::string(name)] = std::move(value);
  whereSet_.erase(std::string(name));
}

std::string Config::WhereSet(std::string_view name) const {
  auto it = whereSet_.find(name);
  return it == whereSet_.end() ? "" : it->second;
}

const ConfigKey* Config::FindKey(std::string_view name) const {
  for (auto& k : keys_)
    if (k.name == name) return &k;
  return nullptr;
}

}  // namespace engine
