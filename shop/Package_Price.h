#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

namespace shop {

// An offer's regular price beside its sale price: `multiple` times the sale label's
// amount, in the sale label's currency.
class Package_Price : public engine::Component {
 public:
  static constexpr double kDelay = 0.1;  // game time: the sale label is written first

  engine::Ref<ui::Text> text;  // the sale price: a currency code, a blank, the amount
  float multiple = 1;

  void Start() override;
  void Update() override;
  void ShowRegularPrice();

  // The regular price text of a sale text; none when the sale text has no blank or
  // its amount is not a number, so that the label stays as it is.
  static std::optional<std::string> RegularPrice(std::string_view sale, float multiple);

 private:
  double showIn_ = -1;
};

}  // namespace shop
