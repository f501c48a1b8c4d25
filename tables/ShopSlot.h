#pragma once

#include "platform/engine/Component.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"

namespace tables {

// Sits on each row object of the shop screen and ties it to the shop row it shows.
// The shop sets shopDB when it builds the row; the row's buy button hands it on.
class ShopSlot : public engine::Component {
 public:
  RowRef<ShopTable> shopDB;
};

}  // namespace tables
