#include "shop/Shop_Price.h"

#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "shop/purchase/Purchase.h"

namespace shop {

void Shop_Price::Start() {
  Purchase* purchase = Purchase::Instance();
  if (!purchase || !purchase->store) return;
  std::string price = purchase->store->PriceOf(product);
  if (price.empty()) return;
  if (auto* text = object().GetComponent<ui::Text>()) text->text = std::move(price);
}

}  // namespace shop
