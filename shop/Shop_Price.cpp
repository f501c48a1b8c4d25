#include "shop/Shop_Price.h"

#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "shop/purchase/Purchase.h"

namespace shop {

// Written once: the price of a store does not change while it runs.
void Shop_Price::Update() {
  Purchase* purchase = Purchase::Instance();
  if (!purchase || !purchase->store || !purchase->store->Ready()) return;
  std::string price = purchase->store->PriceOf(product);
  if (!price.empty())
    if (auto* text = object().GetComponent<ui::Text>()) text->text = std::move(price);
  SetEnabled(false);
}

}  // namespace shop
