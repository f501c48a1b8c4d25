#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tables/saved/EquipmentOption.h"

namespace tables {

struct EquipmentTable;

// One equipment item. The same object travels between the inventory and a
// character's worn list, so lists hold it by shared ownership.
struct EquipmentInfo {
  int32_t id = 0;
  std::string uid;  // a random UUID in its 36-character text form
  int32_t locks = 0;
  int32_t enchant = 0;
  int32_t upgrade = 0;
  int32_t transcendence = 0;
  int32_t random = 0;  // quality in percent, -10 to 10
  // Empty until the first upgrade try; saved as [] then. Test "has options" as !empty().
  std::vector<EquipmentOption> option;
  // The item's content row, set by the item store's link; never saved.
  std::shared_ptr<const EquipmentTable> itemDB;

  EquipmentInfo(int32_t id, std::string uid, int32_t locks, int32_t enchant, int32_t upgrade,
                int32_t transcendence, int32_t random, std::vector<EquipmentOption> option)
      : id(id),
        uid(std::move(uid)),
        locks(locks),
        enchant(enchant),
        upgrade(upgrade),
        transcendence(transcendence),
        random(random),
        option(std::move(option)) {}
};

using EquipmentList = std::vector<std::shared_ptr<EquipmentInfo>>;

}  // namespace tables
