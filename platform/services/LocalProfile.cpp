#include "platform/services/LocalProfile.h"

#include <openssl/rand.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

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
  std::string digits = std::to_string(std::stoul(RandomHex(4), nullptr, 16) % 10000);
  digits.insert(0, 4 - digits.size(), '0');
  return {"local-" + RandomHex(16), "Player" + digits};
}

}  // namespace

std::string RandomHex(size_t bytes) {
  std::vector<unsigned char> raw(bytes);
  if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1)
    throw std::runtime_error("no random bytes");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : raw) {
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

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
