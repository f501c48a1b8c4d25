#pragma once

#include <stdexcept>
#include <string>

#include "platform/services/Value.h"
#include "tables/saved/SaveData.h"

namespace online {

// A cloud copy that is not a save: a member of the wrong kind, or a number that does
// not parse or does not fit its field. The message names the member ("slots[1].lv").
class CloudDocumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The cloud copy of a save: the document "cloud" / account id. Numbers are written
// only when not 0 and texts and lists only when not empty, except where a member is
// always written; the ranking cache and guideReward stay behind.
namespace CloudDocument {

inline constexpr const char* kCollection = "cloud";

services::ValueMap Build(const tables::SaveData& save, const std::string& timestamp,
                         const std::string& version);
// The whole document checked and read into a new, empty record; throws
// CloudDocumentError and then leaves nothing half made. "timestamp", "version" and
// unknown members are ignored.
tables::SaveData Read(const services::ValueMap& document);

}  // namespace CloudDocument
}  // namespace online
