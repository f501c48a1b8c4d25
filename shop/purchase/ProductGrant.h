#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class Database;
}
namespace items {
class ItemDatabase;
}

namespace shop {

// The store's catalogue and what each product gives. The grant runs without room
// tests, as the shop's buttons test the currencies before a purchase starts; it records
// the purchase ids and leaves the save to the caller.
namespace ProductGrant {

inline constexpr std::array<int, 6> kCashTiers = {150, 265, 550, 1725, 2925, 6000};
inline constexpr int kPetPassMaterial = 3060100;
inline constexpr int kPetAchievement = 106;
inline constexpr int kBoxMaterial = 3050000;

// The 34 products in the store's order.
const std::vector<std::string>& Catalogue();

// The steps of other rooms that a grant takes; each may be empty in a test that does
// not look at it.
struct Steps {
  std::function<void(int count)> draws;      // free random equipment draws
  std::function<void(int costume)> equip;    // wear an owned costume
  std::function<void(int achieve)> achieve;  // an achievement event
  std::function<void(int package)> package;  // grant and record a limited package's rows
};

// One currency that the grant added, for analytics.
struct Earned {
  std::string currency;  // "cash" or "coin"
  int64_t before = 0;
  int64_t after = 0;
  int64_t amount = 0;
};

// 2 while purchase `id` is not recorded (the first purchase of a cash tier is
// doubled), else 1.
int FirstBuyMultiplier(const core::Database& db, int id);
// The pre-check of a product's button: empty when it may be bought, else the message
// key ("max_Cash", "max_Coin").
std::string_view PreCheck(const core::Database& db, std::string_view product);
// Grants `product` by its exact id; unknown ids and packs 5 to 9 grant nothing.
std::vector<Earned> Grant(core::Database& db, items::ItemDatabase& items, std::string_view product,
                          const Steps& steps);
// The tier, pack or package number after `prefix` in `product`, or -1.
int Index(std::string_view product, std::string_view prefix);

}  // namespace ProductGrant
}  // namespace shop
