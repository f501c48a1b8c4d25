#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace shop {

// A store product's price label: the price the store gives for `product`, once the
// store is there; a label whose store has no price for it keeps its own text.
class Shop_Price : public engine::Component {
 public:
  std::string product;

  void Update() override;
};

}  // namespace shop
