// The content lint, second half: rewards, progress and goods. Every failure names the
// table, the row and the rule it breaks.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tables/ArtPaths.h"
#include "tables/Max.h"
#include "tests/tables/ContentLint.h"

namespace testing_support {
namespace {

using tables::Max;

constexpr int kCalendarDays = 28;
constexpr int kPlaytimeTiers = 6;
constexpr int kMinutesPerDay = 1440;
constexpr int kGuideMissions = 16;
constexpr int kStoryChapters = 6;
constexpr int kStorySteps = 14;
constexpr int kShopTabs = 7;
// The limited tab is also the highest tab the shop accepts, since kShopTabs has the same value. If
// tabs are added after it, the two constants part ways and must be set separately.
constexpr int kLimitedTab = 7;
// This bounds the index into the caps array of CheckShopRow, so a new currency needs a new entry
// there as well.
constexpr int kLastCurrency = 3;  // 0 coin, 1 cash, 2 mileage, 3 soul
constexpr int32_t kLevelAchievement = 101;
constexpr int32_t kPetAchievement = 106;

// These are the rows that must exist, not the full set of rows allowed: QuestsForEveryQuestEvent
// accepts further ids as long as they lie in 100..299.
const std::vector<int32_t> kQuestEvents = {100, 101, 102, 103, 104, 105, 106, 107, 108,
                                           109, 200, 201, 202, 203, 204, 205, 206, 207};

// Achievement events raised by the game: 100..120 and 199 + region for regions 1..6.
std::vector<int32_t> AchievementEvents() {
  // Gives 27 ids in all: 21 from the first loop and six from the second, where region 1 becomes
  // 200 and region 6 becomes 205.
  std::vector<int32_t> ids;
  for (int32_t id = 100; id <= 120; ++id) ids.push_back(id);
  for (int32_t region = 1; region <= 6; ++region) ids.push_back(199 + region);
  return ids;
}

const ShippedContent& C() {
  return Shipped();
}

// The claim flows of quests, achievements, the calendar and play time pay only cash,
// coin or a material; anything else is marked claimed and grants nothing.
void CheckCurrencyOrMaterialReward(std::string_view table, const std::string& row, int32_t item,
                                   int32_t quantity) {
  // The else keeps a non-material reward down to one failure, because looking for its item row
  // would add nothing to the first message.
  if (!IsMaterial(item))
    Fail(table, row, "the reward is cash, coin or a material (anything else grants nothing)");
  else if (!ItemHasRow(C(), item))
    Fail(table, row, "the reward item has a row in table etc");
  // The quantity rules run whatever the item checks found, so one row can report a bad item and a
  // bad quantity together.
  if (quantity < 1) Fail(table, row, "the reward quantity is at least 1");
  if (item == kCash && quantity > Max::cash) Fail(table, row, "a cash reward fits Max.cash");
  if (item == kCoin && quantity > Max::coin) Fail(table, row, "a coin reward fits Max.coin");
}

// Rewards that grant equipment, consumables or materials by their kind.
void CheckItemReward(std::string_view table, const std::string& row, int32_t item,
                     int32_t quantity) {
  // Accepts any kind of item that has a row, unlike CheckCurrencyOrMaterialReward. It sets no cap
  // for cash, so a caller has to handle cash itself: CheckStoryStep refuses it beforehand and
  // PackageContents compares it with Max::cash.
  if (!ItemHasRow(C(), item)) Fail(table, row, "the reward item has its item row");
  if (quantity < 1) Fail(table, row, "the reward quantity is at least 1");
  if (item == kCoin && quantity > Max::coin) Fail(table, row, "a coin reward fits Max.coin");
}

TEST(ContentLint, QuestsForEveryQuestEvent) {
  // The first loop finds events without a row and the second judges the rows that exist. Neither
  // replaces the other, as a missing row can't be seen by walking the table.
  for (int32_t id : kQuestEvents)
    if (!FindRow(C().quest, [id](const auto& q) { return q.id == id; }))
      Fail("quest", Missing("id", id), "every quest event id has its row");
  for (size_t i = 0; i < C().quest.size(); ++i) {
    const auto& q = C().quest[i];
    const std::string row = Row(i, "id", q.id);
    if (q.id < 100 || q.id > 299) Fail("quest", row, "the id is daily 100..199 or weekly 200..299");
    if (q.require < 1) Fail("quest", row, "at least one occurrence is required");
    CheckCurrencyOrMaterialReward("quest", row, q.item, q.quantity);
  }
}

TEST(ContentLint, AchievementLevelsInOrder) {
  for (int32_t id : AchievementEvents())
    if (!FindRow(C().achievement, [id](const auto& a) { return a.id == id; }))
      Fail("achievement", Missing("id", id), "every achievement event id has its levels");
  // Both maps give 0 for an id not met before, so the first row of an id must have level 1 and
  // require at least 1. They are kept per id, which lets rows of different achievements be mixed
  // as long as each id stays in order.
  std::map<int32_t, int32_t> lastLevel;
  std::map<int32_t, int32_t> lastRequire;
  for (size_t i = 0; i < C().achievement.size(); ++i) {
    const auto& a = C().achievement[i];
    const std::string row = Row(i, "id", a.id, "level", a.level);
    if (a.level != lastLevel[a.id] + 1)
      Fail("achievement", row, "the levels of an id are numbered 1, 2, ... n in stored order");
    if (a.require <= lastRequire[a.id])
      Fail("achievement", row, "each level requires more than the one before (and at least 1)");
    // The stored value is remembered even after a failure. With levels 1, 2, 4, 5 the row with 4
    // fails because 3 was expected, while 5 passes, so a gap is reported once and not for every
    // later row.
    lastLevel[a.id] = a.level;
    lastRequire[a.id] = a.require;
    // The requirement is compared with the cap of the thing being counted. Above it the counter
    // could never arrive, and the achievement would stay out of reach.
    if (a.id == kLevelAchievement && a.require > Max::level)
      Fail("achievement", row, "the level achievement cannot count past Max.level");
    if (a.id == kPetAchievement && a.require > Max::pet)
      Fail("achievement", row, "the pet achievement cannot count past Max.pet");
    CheckCurrencyOrMaterialReward("achievement", row, a.item, a.quantity);
  }
}

TEST(ContentLint, GuideMissionsZeroToFifteen) {
  // Filled while the rows are walked, this set does two jobs: a failed insert reveals a duplicate,
  // and the closing loop uses it to find missing missions. An id outside 0..15 also lands here but
  // doesn't matter to that loop.
  std::set<int32_t> seen;
  for (size_t i = 0; i < C().guide.size(); ++i) {
    const auto& g = C().guide[i];
    const std::string row = Row(i, "id", g.id);
    if (g.id < 0 || g.id >= kGuideMissions)
      Fail("guide", row, "the mission id is a guide event 0..15");
    if (!seen.insert(g.id).second) Fail("guide", row, "each mission appears once");
    if (g.require < 1) Fail("guide", row, "at least one occurrence is required");
    CheckItemReward("guide", row, g.item, g.quantity);
  }
  for (int32_t id = 0; id < kGuideMissions; ++id)
    if (!seen.count(id))
      Fail("guide", Missing("id", id), "every guide event 0..15 has its mission");
}

TEST(ContentLint, CalendarAndPlaytime) {
  // Goes through the required days instead of the rows, so a missing day shows up directly and the
  // row found for a day is checked on the spot.
  for (int day = 1; day <= kCalendarDays; ++day) {
    const auto* d = FindRow(C().daily, [day](const auto& r) { return r.day == day; });
    if (!d)
      Fail("daily", Missing("day", day), "every calendar day 1..28 has its row");
    else
      CheckCurrencyOrMaterialReward("daily", "day " + std::to_string(day), d->item, d->quantity);
  }
  for (int tier = 0; tier < kPlaytimeTiers; ++tier) {
    // Tiers count from 0 while their ids start at 100, so tier 5 is looked up as id 105.
    const int32_t id = 100 + tier;
    const auto* p = FindRow(C().playtime, [id](const auto& r) { return r.id == id; });
    if (!p) {
      Fail("playtime", Missing("id", id), "every play-time tier 100..105 has its row");
      continue;
    }
    const std::string row = "id " + std::to_string(id);
    if (p->require < 1 || p->require > kMinutesPerDay)
      Fail("playtime", row, "the minutes lie in 1..1440 (today's minutes stop at 1440)");
    CheckCurrencyOrMaterialReward("playtime", row, p->item, p->quantity);
  }
}

// A card's items reach the inventory only as loot, and its cell is named after the
// monster of its number.
TEST(ContentLint, EveryCardDropsFromAMonsterInAMap) {
  // The last four digits of a card id are the monster number: card 3910203 gives n = 203, which
  // must exist in table monster.
  constexpr int32_t kFirstCard = 3910000, kLastCard = 3919999;
  // Collects the monsters that stand in at least one map. A map row with monster 0 places none and
  // is left out.
  std::set<int32_t> placed;
  for (const auto& m : C().map)
    if (m.monster != 0) placed.insert(m.monster);
  for (size_t i = 0; i < C().etc.size(); ++i) {
    const int32_t id = C().etc[i].id;
    if (id < kFirstCard || id > kLastCard) continue;
    const int32_t n = id - kFirstCard;
    const std::string row = Row(i, "id", id);
    if (!FindRow(C().monster, [n](const auto& m) { return m.id == n; }))
      Fail("etc", row, "the card's number names a monster with a row in table monster");
    // Both conditions must hold for the same drop row. The monster that drops the card need not be
    // the one the card is named after; it just has to be placed somewhere.
    if (!FindRow(C().drop, [&](const auto& d) { return d.itemNum == id && placed.count(d.id); }))
      Fail("etc", row, "some monster placed in a map drops the card");
  }
}

// The map of a step must be one the teleport can reach: a field map with its rows.
void CheckStoryMap(const std::string& row, const tables::Story_MainTable& s, int32_t chapter,
                   int32_t step) {
  // Chapter 3 must start on map 300. This also rules out map 0 for an arrival step, although the
  // checks below let 0 pass as a step without a map.
  if (step == 0 && s.map != chapter * 100)
    Fail("storymain", row, "an arrival step's map is its chapter's town");
  if (s.map != 0 &&
      (s.map >= 10000 || !FindRow(C().map, [&](const auto& m) { return m.id == s.map; })))
    Fail("storymain", row, "the step's map is a field map with rows in table map");
  // Must select the same steps, 2, 4, ... 12, for which CheckStoryStep expects a monster id in
  // need. On other steps need is a material or 0 and can't be compared with m.monster.
  const bool hunt = step % 2 == 0 && step >= 2 && step <= 12;
  if (hunt && s.map != 0 &&
      !FindRow(C().map, [&](const auto& m) { return m.id == s.map && m.monster == s.need; }))
    Fail("storymain", row, "a hunt step's map holds the monster to hunt");
}

void CheckStoryStep(size_t i, const tables::Story_MainTable& s) {
  // Chapter and step come from the position in the table, not from the id. Row 17 gives 17 / 14 +
  // 1 = chapter 2 and 17 % 14 = step 3, so its id must be 203.
  const int32_t chapter = static_cast<int32_t>(i) / kStorySteps + 1;
  const int32_t step = static_cast<int32_t>(i) % kStorySteps;
  const std::string row = Row(i, "id", s.id);
  // The remaining rules depend on chapter and step. On a misplaced row they would judge the wrong
  // step and bury the real cause, so checking of this row stops here.
  if (s.id != chapter * 100 + step) {
    Fail("storymain", row, "the 84 steps c*100+s stand in story order");
    return;
  }
  int32_t need = 0;
  // Odd steps collect a material and the even steps after them hunt a monster with the same
  // ending. In chapter 2, step 5 needs material 3900202 and step 6 needs monster 202. Steps 0 and
  // 13 match neither line and keep 0.
  if (step % 2 == 1 && step <= 11) need = 3900000 + chapter * 100 + (step - 1) / 2;
  if (step % 2 == 0 && step >= 2 && step <= 12) need = chapter * 100 + (step - 2) / 2;
  if (s.need != need)
    Fail("storymain", row, "the target is " + std::to_string(need) + " for this kind of step");
  // The limit separates materials from the other targets: the smallest material is 3900100, while
  // monster ids stay in the hundreds and a step without a target has 0.
  if (need > 3900099 && !FindRow(C().drop, [&](const auto& d) { return d.itemNum == need; }))
    Fail("storymain", row, "some monster drops the material to collect");
  if (s.require < 1) Fail("storymain", row, "at least one unit is required");
  if (s.character < 0) Fail("storymain", row, "the portrait index is not negative");
  // The upper limit comes from the art constants, so removing a portrait there makes this check
  // fail for the steps that still use it.
  if (s.character >= tables::art::kStoryPortraits)
    Fail("storymain", row, "the portrait index names a portrait the art ships");
  if (s.item == kCash)
    Fail("storymain", row, "story rewards have no cash case");
  else
    CheckItemReward("storymain", row, s.item, s.quantity);
  CheckStoryMap(row, s, chapter, step);
}

TEST(ContentLint, StoryStepsInOrder) {
  // A wrong size doesn't end the test, and the rows present are still checked. An 85th row would
  // count as chapter 7, step 0 and be expected to have id 700.
  if (C().storymain.size() != static_cast<size_t>(kStoryChapters * kStorySteps))
    Fail("storymain", "", "the table holds the 84 steps of six chapters");
  for (size_t i = 0; i < C().storymain.size(); ++i) CheckStoryStep(i, C().storymain[i]);
}

void CheckShopRow(size_t i, const tables::ShopTable& s) {
  const std::string row = Row(i, "shopId", s.shopId, "item", s.item);
  if (s.shopId < 1 || s.shopId > kShopTabs) Fail("shop", row, "the tab lies in 1..7");
  if (s.priceId < 0 || s.priceId > kLastCurrency) Fail("shop", row, "the currency is 0..3");
  // The order must follow the currency numbers, since priceId is used directly as the index.
  const int32_t caps[] = {Max::coin, Max::cash, Max::mileage, Max::soul};
  // The range test on priceId has to stand before caps[s.priceId]. A bad currency was reported
  // above but the function goes on, and without the test it would read outside the array.
  if (s.price < 1 || (s.priceId >= 0 && s.priceId <= kLastCurrency && s.price > caps[s.priceId]))
    Fail("shop", row, "the price is at least 1 and can be held in its currency");
  // A cash price thus has two limits, Max::cash from the check above and Max::mileage here, and
  // the lower one decides.
  if (s.priceId == 1 && s.price > Max::mileage)
    Fail("shop", row, "a cash price earns mileage that must fit Max.mileage");
  if (s.quantity < 1) Fail("shop", row, "at least one piece is sold");
  if (s.item == kCoin && s.quantity > Max::coin) Fail("shop", row, "a coin good fits Max.coin");
  if (s.item == kCash)
    Fail("shop", row, "cash is not sold as a good (it would become a material)");
  else if (!ItemHasRow(C(), s.item))
    Fail("shop", row, "the good has its item row");
  if (s.shopId == kLimitedTab && s.limit < 1)
    Fail("shop", row, "a good of the limited tab may be bought at least once a day");
}

TEST(ContentLint, ShopGoods) {
  std::set<int32_t> limited;
  for (size_t i = 0; i < C().shop.size(); ++i) {
    const auto& s = C().shop[i];
    CheckShopRow(i, s);
    // The tab is tested first, so goods of other tabs never enter the set. An item may therefore
    // stand in an ordinary tab and once in the limited tab as well.
    if (s.shopId == kLimitedTab && !limited.insert(s.item).second)
      Fail("shop", Row(i, "shopId", s.shopId, "item", s.item),
           "each item stands once in the limited tab (its daily count is kept by item)");
  }
}

TEST(ContentLint, PackageContents) {
  // Five packages are required, but the row check below allows the wider range 400..409. A package
  // may have several rows, one per item, which is why the row label carries the item too.
  for (int32_t id = 403; id <= 407; ++id)
    if (!FindRow(C().package, [id](const auto& p) { return p.id == id; }))
      Fail("package", Missing("id", id), "packages 403..407 are granted from their rows");
  for (size_t i = 0; i < C().package.size(); ++i) {
    const auto& p = C().package[i];
    const std::string row = Row(i, "id", p.id, "item", p.item);
    if (p.id < 400 || p.id > 409) Fail("package", row, "the package number lies in 400..409");
    // Needed here because CheckItemReward caps coin but not cash.
    if (p.item == kCash && p.quantity > Max::cash)
      Fail("package", row, "a cash line fits Max.cash");
    CheckItemReward("package", row, p.item, p.quantity);
  }
}

void CheckIngredient(const std::string& row, int32_t item, int32_t quantity) {
  // Item 0 marks an unused ingredient slot, and its quantity is then ignored.
  if (item == 0) return;
  if (ItemKind(item) == 1)
    Fail("craft", row, "no ingredient is equipment (it cannot be owned)");
  else if (!ItemHasRow(C(), item))
    Fail("craft", row, "each ingredient has its item row");
  if (quantity < 1) Fail("craft", row, "each ingredient is needed at least once");
}

TEST(ContentLint, CraftRecipes) {
  for (size_t i = 0; i < C().craft.size(); ++i) {
    const auto& c = C().craft[i];
    const std::string row = Row(i, "craftItem", c.craftItem);
    // Drops the leading kind digit and keeps the part: 1061000 gives 61000 / 10000 = 6. The number
    // means something for equipment alone, so the condition below tests ItemKind before using it.
    const int32_t part = (c.craftItem - 1000000) / 10000;
    const bool onTab = (ItemKind(c.craftItem) == 1 && part >= 1 && part <= 11) ||
                       ItemKind(c.craftItem) == 2 || ItemKind(c.craftItem) == 3;
    if (!onTab)
      Fail("craft", row,
           "the product is shown on a tab (equipment of parts 1..11, consumable, material)");
    if (c.craftItem == kCoin || c.craftItem == kCash)
      Fail("craft", row, "coin and cash are not crafted (they would become materials)");
    else if (!ItemHasRow(C(), c.craftItem))
      Fail("craft", row, "the product has its item row");
    if (c.craftQuantity < 1) Fail("craft", row, "at least one piece is made");
    // Each of the six slots is judged on its own, so an empty slot may stand between filled ones.
    CheckIngredient(row, c.item_1, c.quantity_1);
    CheckIngredient(row, c.item_2, c.quantity_2);
    CheckIngredient(row, c.item_3, c.quantity_3);
    CheckIngredient(row, c.item_4, c.quantity_4);
    CheckIngredient(row, c.item_5, c.quantity_5);
    CheckIngredient(row, c.item_6, c.quantity_6);
  }
}

}  // namespace
}  // namespace testing_support
