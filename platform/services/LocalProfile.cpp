#include "platform/services/LocalProfile.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "platform/crypto/SecureRandom.h"
#include "platform/services/LocalFile.h"

namespace services {
namespace {

std::optional<LocalPlayer> Parse(const std::string& text) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("id") || !j.contains("name") || !j["id"].is_string() ||
      !j["name"].is_string())
    return std::nullopt;
  LocalPlayer p{j["id"].get<std::string>(), j["name"].get<std::string>()};
  if (p.id.empty()) return std::nullopt;
  return p;
}

LocalPlayer MakeProfile() {
  std::string digits = std::to_string(std::stoul(crypto::RandomHex(4), nullptr, 16) % 10000);
  digits.insert(0, 4 - digits.size(), '0');
  return {"local-" + crypto::RandomHex(16), "Player" + digits};
}

}  // namespace

std::optional<LocalPlayer> LocalProfile::LoadOrCreate(std::string* error) {
  std::error_code ec;
  if (std::filesystem::exists(file_, ec)) {
    auto text = ReadSmallFile(file_);
    auto player = text ? Parse(*text) : std::nullopt;
    if (!player && error)
      *error = "the games-platform profile " + file_.string() + " is damaged; it was left as it is";
    return player;
  }
  LocalPlayer made = MakeProfile();
  nlohmann::json j{{"id", made.id}, {"name", made.displayName}};
  if (!WriteFileAtomically(file_, j.dump(), error)) return std::nullopt;
  return made;
}

}  // namespace services
