#pragma once

#include <optional>
#include <string>

#include "online/rank/RankCharacter.h"
#include "platform/services/Value.h"
#include "tables/saved/RankInfo.h"

namespace online {

// A rank entry as the document store keeps it: written from the current character,
// read back into the save's record. Entries come from other players' games, so a
// reading trusts nothing: a member of the wrong type or out of the 32-bit range
// makes the whole entry unreadable rather than a wrong row.
namespace RankDocument {

struct Stamp {
  std::string time;     // the server's time text
  std::string uid;      // the writer's account id
  std::string names;    // the filtered display name
  std::string version;  // the app's version
};

// Every member but "equipInfo", which comes only when the character wears something:
// per item "id", "enchant", "upgrade", "random" and "transcendence" when not 0, and
// "option" (each option's "optionId" and "optionValue" when not 0) when it has options.
services::ValueMap Build(const RankCharacter& character, const Stamp& stamp);

// The entry's record; empty, with the member at fault in why, when a member does not
// read ("uid" too, which the record does not keep). Members that are not there keep
// their empty texts and zeros.
std::optional<tables::RankInfo> Read(const services::ValueMap& fields, std::string* why);

}  // namespace RankDocument
}  // namespace online
