#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace shop {

// The store tabs' marks: a cash tier's first-purchase badge while its double is
// unused, and the "Soldout" child of each inventory pack and pack once bought.
class Shop_Panel : public engine::Component {
 public:
  std::array<engine::Ref<engine::Object>, 6> cashLimit;
  std::array<engine::Ref<engine::Object>, 5> package_Inventory;
  std::array<engine::Ref<engine::Object>, 5> package;

  void Update() override;
};

}  // namespace shop
