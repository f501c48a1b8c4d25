#pragma once

namespace engine {
class Object;
class World;
}  // namespace engine
namespace items {
class EquipmentRandom;
}
namespace shop {
class Ads;
class FirstPurchase;
class Package;
class Purchase;
class Shop;
}  // namespace shop

namespace scenes {

// The shop and everything that sells: the shop window with its twelve tabs (the store
// products, the random box and the currency goods), its buy dialogs, the store's cover,
// the first-purchase window, the limited packages with their offers, and the
// advertisements, all closed.
struct ShopWindows {
  shop::Shop* shop = nullptr;
  shop::Purchase* purchase = nullptr;
  shop::FirstPurchase* first = nullptr;
  shop::Package* package = nullptr;
  shop::Ads* ads = nullptr;
};

ShopWindows AddShopWindows(engine::World& world, engine::Object* root, engine::Object* hud,
                           items::EquipmentRandom* box);

}  // namespace scenes
