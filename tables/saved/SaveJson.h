#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tables/saved/SaveData.h"

namespace tables {

// A save text that is not a record: bad JSON, a member of the wrong type, a number
// outside its field's type. The message names the member ("slots[1].lv: ...").
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The save's JSON: one object, no white space, one member per field in declaration
// order, nested records likewise; absent texts as "", an item without options as [].
std::string WriteSaveJson(const SaveData& save);
// The same into `out`, replacing its content and keeping its capacity for the next save.
void WriteSaveJson(const SaveData& save, std::string& out);
// The same as a document, members in the same order.
nlohmann::ordered_json SaveToJson(const SaveData& save);

// Reads a save text into a new record. Members that are missing or null keep a new
// record's values, unknown members are ignored, fixed-length arrays keep their common
// prefix and fill the rest with 0 or "". Throws SaveFormatError.
SaveData ReadSaveJson(std::string_view text);
SaveData SaveFromJson(const nlohmann::json& json);

}  // namespace tables
