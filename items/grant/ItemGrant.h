#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {
class Database;
}
namespace engine {
class World;
}

namespace items {

class ItemDatabase;

// What a reward can be paid as. Each claim names the kinds it pays; an item of a kind
// it does not name is not paid (the claim still counts as done).
enum class RewardKind : uint8_t {
  None = 0,
  Cash = 1 << 0,        // item 3000001
  Coin = 1 << 1,        // item 3000000
  Material = 1 << 2,    // any other 3xxxxxx; cash and coin too when their kinds are not named
  Consumable = 1 << 3,  // 2xxxxxx
  Equipment = 1 << 4,   // 1xxxxxx: one piece of fixed quality; the quantity is not used
  // 1xxxxxx: `quantity` pieces, each of its own random quality (goods bought).
  // Equipment wins when both are named.
  EquipmentEach = 1 << 5,
};

constexpr RewardKind operator|(RewardKind a, RewardKind b) {
  return static_cast<RewardKind>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool Names(RewardKind kinds, RewardKind kind) {
  return (static_cast<uint8_t>(kinds) & static_cast<uint8_t>(kind)) != 0;
}

// What the claim windows of the daily round pay: quests, achievements, calendar and
// play time.
inline constexpr RewardKind kCurrencyOrMaterial =
    RewardKind::Cash | RewardKind::Coin | RewardKind::Material;
// What the guide and the main story pay: those, a consumable or one equipment item.
inline constexpr RewardKind kAnyItem =
    kCurrencyOrMaterial | RewardKind::Consumable | RewardKind::Equipment;

// The outcome of one grant.
struct Grant {
  int id = 0;
  int quantity = 0;
  RewardKind paidAs = RewardKind::None;  // None: nothing was granted
  // "max_Cash", "max_Coin" or "max_Inventory" when there was no room; then nothing changed.
  std::string_view refusal;
  // The cash or coin balance before and after; both 0 for items.
  int64_t before = 0;
  int64_t after = 0;

  bool refused() const { return !refusal.empty(); }
  // "cash" or "coin" for a currency paid, else empty.
  std::string_view currency() const;
};

// The one way a claim pays a reward: by the item's kind, among the kinds the caller
// names, after testing room; a grant without room changes nothing. It neither saves
// nor shows a message: the caller shows the refusal, marks its claim, saves and then
// reports the grant.
class ItemGrant {
 public:
  static Grant Pay(core::Database& db, ItemDatabase& items, int id, int quantity, RewardKind kinds);
  // Sends a cash or coin grant to analytics with the claim's source word ("quest",
  // "achieve", ...); nothing for an item or a refusal.
  static void Report(engine::World& world, const Grant& grant, const std::string& source);
  // Sends one earn event of a currency ("cash", "coin", "soul") to analytics.
  static void ReportEarn(engine::World& world, const std::string& currency, int64_t before,
                         int64_t after, int64_t amount, const std::string& source);

 private:
  static RewardKind KindFor(int id, RewardKind kinds);
};

}  // namespace items
