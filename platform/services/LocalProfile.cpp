/*
 * Loads, creates and updates the stored player profile, and chooses between the user's file and an
 * earlier one in a data folder. LoadOrCreate makes that choice and records it in inUse_; Accept
 * then reads and rewrites the file chosen. LoadOrCreate must therefore run before Accept, which
 * otherwise falls back to the user's file. A file that exists but cannot be parsed stops the load
 * and is not replaced by a new profile.
 */
#include "platform/services/LocalProfile.h"

#include <nlohmann/json.hpp>

#include "platform/crypto/SecureRandom.h"
#include "platform/services/LocalFile.h"

namespace services {
namespace {

// An error while looking counts as absent, since the error code form returns false then.
bool Exists(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::exists(file, ec);
}

std::optional<StoredProfile> Parse(const std::string& text) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("id") || !j.contains("name") || !j["id"].is_string() ||
      !j["name"].is_string())
    return std::nullopt;
  StoredProfile p{{j["id"].get<std::string>(), j["name"].get<std::string>()}, false};
  // An empty id would name no player, so such a file counts as damaged.
  if (p.player.id.empty()) return std::nullopt;
  // Profiles from before the yes was kept have no mark: the player is asked once more.
  if (auto mark = j.find("accepted"); mark != j.end() && mark->is_boolean())
    p.accepted = mark->get<bool>();
  return p;
}

std::optional<StoredProfile> Read(const std::filesystem::path& file, std::string* error) {
  auto text = ReadSmallFile(file);
  auto profile = text ? Parse(*text) : std::nullopt;
  if (!profile && error)
    *error = "the games-platform profile " + file.string() + " is damaged; it was left as it is";
  return profile;
}

bool Write(const std::filesystem::path& file, const StoredProfile& p, std::string* error) {
  nlohmann::json j{{"id", p.player.id}, {"name", p.player.displayName}, {"accepted", p.accepted}};
  return WriteFileAtomically(file, j.dump(), error);
}

StoredProfile MakeProfile() {
  std::string digits = std::to_string(std::stoul(crypto::RandomHex(4), nullptr, 16) % 10000);
  // Pads to four digits: a remainder of 42 gets two zeros in front and gives Player0042.
  digits.insert(0, 4 - digits.size(), '0');
  return {{"local-" + crypto::RandomHex(16), "Player" + digits}, false};
}

}  // namespace

std::optional<StoredProfile> LocalProfile::LoadOrCreate(std::string* error) {
  inUse_ = file_;
  // Without a separate earlier profile, only the user's file matters.
  if (earlier_.empty() || earlier_ == file_ || !Exists(earlier_)) return LoadUsers(error);
  std::optional<StoredProfile> earlier = Read(earlier_, error);
  if (!earlier) return std::nullopt;
  if (!Exists(file_)) return Adopt(*earlier);
  std::optional<StoredProfile> users = Read(file_, error);
  if (!users) return std::nullopt;
  // The same id in both files means the earlier one was adopted before, so the user's copy, with
  // its own accepted mark, is used.
  if (users->player.id == earlier->player.id) return users;
  // Two different players: this data folder keeps its own, and a later Accept writes there.
  inUse_ = earlier_;
  return earlier;
}

std::optional<StoredProfile> LocalProfile::LoadUsers(std::string* error) {
  if (Exists(file_)) return Read(file_, error);
  StoredProfile made = MakeProfile();
  if (!Write(file_, made, error)) return std::nullopt;
  return made;
}

// The data folder's profile becomes the user's; when it cannot be copied, this run
// goes on with it where it is, on the same account.
std::optional<StoredProfile> LocalProfile::Adopt(const StoredProfile& earlier) {
  // The write error is not reported because the profile is still usable from its earlier place.
  if (!Write(file_, earlier, nullptr)) inUse_ = earlier_;
  return earlier;
}

bool LocalProfile::Accept(std::string* error) {
  const std::filesystem::path& in = file();
  std::optional<StoredProfile> p = Read(in, error);
  if (!p) return false;
  // A mark already set needs no second write.
  if (p->accepted) return true;
  p->accepted = true;
  return Write(in, *p, error);
}

}  // namespace services
