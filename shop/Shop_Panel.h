#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace shop {

// The store tabs' marks: a cash tier's first-purchase badge while its double is
// unused, the "Soldout" child of each inventory pack and pack once bought, and each
// store costume's buy button, hidden once the costume is owned.
class Shop_Panel : public engine::Component {
 public:
  std::array<engine::Ref<engine::Object>, 6> cashLimit;
  std::array<engine::Ref<engine::Object>, 5> package_Inventory;
  std::array<engine::Ref<engine::Object>, 5> package;
  std::array<engine::Ref<engine::Object>, 3> costume;  // costumes 2 to 4

  void Update() override;
};

}  // namespace shop
