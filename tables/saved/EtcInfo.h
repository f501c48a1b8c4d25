#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tables {

struct EtcTable;

// One stack of a material (any item that is neither equipment nor consumable).
struct EtcInfo {
  int32_t id = 0;
  std::string uid;  // one per stack
  int32_t quantity = 0;
  std::shared_ptr<const EtcTable> itemDB;  // run-time link, never saved

  EtcInfo(int32_t id, std::string uid, int32_t quantity)
      : id(id), uid(std::move(uid)), quantity(quantity) {}
};

using EtcList = std::vector<std::shared_ptr<EtcInfo>>;

}  // namespace tables
