#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tables {

struct ConsumeTable;

// One stack of a consumable item.
struct ConsumeInfo {
  int32_t id = 0;
  std::string uid;  // one per stack
  int32_t quantity = 0;
  std::shared_ptr<const ConsumeTable> itemDB;  // run-time link, never saved

  ConsumeInfo(int32_t id, std::string uid, int32_t quantity)
      : id(id), uid(std::move(uid)), quantity(quantity) {}
};

using ConsumeList = std::vector<std::shared_ptr<ConsumeInfo>>;

}  // namespace tables
