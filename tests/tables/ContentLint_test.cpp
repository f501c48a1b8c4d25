// The content lint: checks the shipped content asset against what the game looks up.
// Every failure names the table, the row and the rule it breaks.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tables/Max.h"
#include "tests/tables/ContentLint.h"

namespace testing_support {
namespace {

using tables::Max;

constexpr int kRegions = 6;
constexpr int kMonstersPerRegion = 6;
constexpr int kTiers = 10;
constexpr int kArtifactTiers = 5;
constexpr int kTranscendenceTiers = 6;  // the table has columns for tiers 0..5
constexpr int kCharacterSlots = 3;
constexpr int kSkillsPerSlot = 8;
// Lies in region 1, as 113 / 100 is 1, and not in its town, as 113 % 100 is not 0.
constexpr int kStartMap = 113;
constexpr int kStoryChapters = 6;
// Upper limit for the material drops of a previewed monster; DropRows applies it to dungeons and
// mines alike.
constexpr int kPreviewCells = 11;
// Leaves room for the rounding of float rates when a box is summed, but not for careless shares:
// three rates of 33.33 give 99.99, which is off by 0.01 and fails.
constexpr float kRateEpsilon = 0.001F;

// The daily dungeons: boss 0-5, stone 100-103, coin 200-202, exp 300-304, pet 400,
// skill book 500-502, artifact 600, material 700-704. Each previews monster 10000 + id.
std::vector<int32_t> DungeonIds() {
  std::vector<int32_t> ids;
  // The position in this array is the hundreds digit of the id and the value is how many ids
  // follow: entry 3 holds 5 and yields 300..304. A new kind needs an entry here and a higher bound
  // in the loop, which is written as a plain 8.
  const int counts[] = {6, 4, 3, 5, 1, 3, 1, 5};
  for (int kind = 0; kind < 8; ++kind)
    for (int i = 0; i < counts[kind]; ++i) ids.push_back(kind * 100 + i);
  return ids;
}

const std::vector<int32_t> kMineMonsters = {11, 12, 13};
// All five are also region monsters of the form r*100+2, so a missing one is reported under both
// rules.
const std::vector<int32_t> kExpDungeonMonsters = {202, 302, 402, 502, 602};
const std::vector<int32_t> kStarterEquipment = {1011000, 1021000, 1031000, 1041000, 1051000,
                                                1061000, 1070000, 1080000, 1090000, 1100000};
constexpr int32_t kFirstPurchaseWeapon = 1011102;
const std::vector<int32_t> kNamedConsumables = {2010000, 2020000, 2030000, 2030001};
constexpr int32_t kSoul = 3120002;

// Every material that a rule of the game names by its id.
std::vector<int32_t> NamedMaterials() {
  // The fixed ids come first and the two loops add the numbered families: 19 + 10 + 36 = 65
  // materials. Coin and cash are among them, so they need rows in table etc like the others.
  std::vector<int32_t> ids = {3010000, 3011000, 3012000, 3013000, 3020000, 3030000, 3040000,
                              3040100, 3040200, 3050000, 3060000, 3060100, 3080000, 3081000,
                              3082000, 3110000, kSoul,   kCoin,   kCash};
  // The ids step by 100 per tier, from 3070000 for tier 0 to 3070900 for tier 9.
  for (int tier = 0; tier < kTiers; ++tier) ids.push_back(3070000 + 100 * tier);
  // These are the materials that the story's collect steps ask for, six per chapter, from 3900100
  // to 3900605. The formula has to stay in step with the one in CheckStoryStep.
  for (int c = 1; c <= kStoryChapters; ++c)
    for (int k = 0; k < 6; ++k) ids.push_back(3900000 + c * 100 + k);
  return ids;
}

const ShippedContent& C() {
  return Shipped();
}

bool HasMonster(int32_t id) {
  return FindRow(C().monster, [id](const auto& m) { return m.id == id; }) != nullptr;
}

// One map can have several rows with the same id, and a single match is enough here.
bool HasMapRows(int32_t id) {
  return FindRow(C().map, [id](const auto& m) { return m.id == id; }) != nullptr;
}

// Counts drop rows and not distinct items, so a material listed twice for a monster counts twice
// towards the preview limit. Equipment and consumables are left out.
size_t MaterialDrops(int32_t monster) {
  return CountRows(C().drop,
                   [monster](const auto& d) { return d.id == monster && IsMaterial(d.itemNum); });
}

// Rates are percentages: above 0 (a row that can never happen is a fault) and at most 100.
bool IsRate(float rate) {
  // The lower bound is open and the upper one closed: 0 fails and 100 passes. Infinities and NaN
  // are refused too.
  return std::isfinite(rate) && rate > 0.0F && rate <= 100.0F;
}

TEST(ContentLint, EveryTableHasRows) {
  const ShippedContent& c = C();
// QUOMB_TABLES applies this macro to each table in its list, so a table added there is covered
// without a change here. The name c must be in scope where it expands, #table turns the table's
// name into the text for the message, and the trailing dots take list arguments that aren't
// needed.
#define QUOMB_LINT_NONEMPTY(factory, table, ...) \
  if (c.table.empty()) Fail(#table, "", "the table has rows");
  QUOMB_TABLES(QUOMB_LINT_NONEMPTY)
#undef QUOMB_LINT_NONEMPTY
}

TEST(ContentLint, ExperienceCoversEveryLevel) {
  // Looks for gaps in the levels, while the loop after it looks for rows outside the range. A
  // table could pass either one and still break the other rule.
  for (int level = 1; level <= Max::level; ++level)
    if (!FindRow(C().exp, [level](const auto& r) { return r.level == level; }))
      Fail("exp", Missing("level", level), "every level 1..Max.level has its row");
  for (size_t i = 0; i < C().exp.size(); ++i) {
    const auto& r = C().exp[i];
    if (r.level < 1 || r.level > Max::level)
      Fail("exp", Row(i, "level", r.level), "the level lies in 1..Max.level");
    if (r.exp < 1) Fail("exp", Row(i, "level", r.level), "the experience needed is at least 1");
  }
}

TEST(ContentLint, UpgradeHasEveryGrade) {
  // Grade 0 counts as well, so Max::upgrade + 1 rows are required, whereas the enchant table
  // starts at level 1.
  for (int grade = 0; grade <= Max::upgrade; ++grade)
    if (!FindRow(C().upgrade, [grade](const auto& r) { return r.id == grade; }))
      Fail("upgrade", Missing("id", grade), "every grade 0..Max.upgrade has its row");
  for (size_t i = 0; i < C().upgrade.size(); ++i) {
    const auto& r = C().upgrade[i];
    const std::string row = Row(i, "id", r.id);
    if (r.rate < 0 || r.rate > 100) Fail("upgrade", row, "the rate lies in 0..100");
    if (r.enchantCount < 1) Fail("upgrade", row, "at least one upgrade stone is needed");
    // The price is widened to 64 bits before the multiplication. A price of 300000000 times 10 is
    // 3000000000, which no longer fits in 32 bits and could wrap to a value that passes the test.
    if (r.price < 0 || int64_t{r.price} * kTiers > Max::coin)
      Fail("upgrade", row, "the price times the top tier step lies in 0..Max.coin");
  }
}

TEST(ContentLint, EnchantHasEveryLevel) {
  for (int level = 1; level <= Max::enchant; ++level)
    if (!FindRow(C().enchant, [level](const auto& r) { return r.id == level; }))
      Fail("enchant", Missing("id", level), "every target level 1..Max.enchant has its row");
  for (size_t i = 0; i < C().enchant.size(); ++i) {
    const auto& r = C().enchant[i];
    const std::string row = Row(i, "id", r.id);
    // The range is tested for each chance because the sum alone isn't enough: 120, -20 and 0 also
    // add up to 100.
    for (int32_t rate : {r.success, r.maintain, r.degrade})
      if (rate < 0 || rate > 100) Fail("enchant", row, "each chance lies in 0..100");
    if (r.success + r.maintain + r.degrade != 100)
      Fail("enchant", row, "success, maintain and degrade add up to 100");
    // Together with the sum rule this forces degrade to 0 on the first level: 60/40/0 passes and
    // 60/30/10 fails.
    if (r.id == 1 && r.success + r.maintain != 100)
      Fail("enchant", row, "the level-1 row leaves no share for a drop below level 0");
    if (r.enchantCount < 1) Fail("enchant", row, "at least one enchant stone is needed");
    // Unlike the enchant stones above, this count may be 0.
    if (r.advanceCount < 0) Fail("enchant", row, "the protection stone count is not negative");
    if (r.price < 0 || int64_t{r.price} * kTiers > Max::coin)
      Fail("enchant", row, "the price times the top tier step lies in 0..Max.coin");
  }
}

TEST(ContentLint, TranscendenceCoversEveryReachableLevel) {
  // Walks the levels rather than the rows, since each level's row is spread over six tiers that
  // are checked one by one.
  for (int level = 1; level <= Max::transcendence; ++level) {
    const auto* r = FindRow(C().transcendence, [level](const auto& t) { return t.level == level; });
    if (!r) {
      Fail("transcendence", Missing("level", level),
           "every level 1..Max.transcendence has its row");
      // Without a row there is nothing to read, and the lines below would follow a null pointer.
      continue;
    }
    // Copies the separate columns into arrays so that the tier can serve as the index. Both arrays
    // must list the tiers in the same order, and their length must match kTranscendenceTiers.
    const int32_t need[] = {r->tier0_exp, r->tier1_exp, r->tier2_exp,
                            r->tier3_exp, r->tier4_exp, r->tier5_exp};
    const int32_t cost[] = {r->tier0_cost, r->tier1_cost, r->tier2_cost,
                            r->tier3_cost, r->tier4_cost, r->tier5_cost};
    for (int tier = 0; tier < kTranscendenceTiers; ++tier) {
      const std::string row = "level " + std::to_string(level) + " tier " + std::to_string(tier);
      if (need[tier] < 0 || cost[tier] < 0 || cost[tier] > Max::coin)
        Fail("transcendence", row, "counts are not negative and costs fit Max.coin");
      // Tier t reaches level t + 1 at most, so tier 0 ends at level 1 and tier 5 at level 6. On
      // level 3 the tiers 2..5 need at least 1, while tiers 0 and 1 may hold 0 because they never
      // get there.
      if (level <= tier + 1 && need[tier] < 1)
        Fail("transcendence", row, "a level the tier can reach needs at least one material");
    }
  }
}

TEST(ContentLint, SkillEnchantPetAndExtractReachTheirCaps) {
  // Stored skill levels 1..24: the shown level is the stored one plus 1, capped at 25.
  for (int level = 1; level < Max::skillMax; ++level) {
    // The null test comes first in the chain below, so the fields are read from an existing row.
    // The pet and extract checks follow the same pattern.
    const auto* r = FindRow(C().skillenchant, [level](const auto& s) { return s.level == level; });
    if (!r)
      Fail("skillenchant", Missing("level", level),
           "every stored level 1..Max.skillMax-1 has its row");
    else if (r->exp < 1 || r->price < 0)
      Fail("skillenchant", "level " + std::to_string(level),
           "at least one book is needed and the price is not negative");
  }
  // Includes Max::pet itself, while the skill loop above stops one short of its cap. Here a row
  // stands for each level up to and including the last.
  for (int level = 1; level <= Max::pet; ++level) {
    const auto* r = FindRow(C().pet, [level](const auto& p) { return p.level == level; });
    if (!r)
      Fail("pet", Missing("level", level), "every pet level 1..Max.pet has its row");
    else if (r->exp < 1 || r->evolution < 0 || r->price < 0)
      Fail("pet", "level " + std::to_string(level),
           "food is at least 1, evolution items and price are not negative");
  }
  for (int tier = 0; tier < kTiers; ++tier) {
    const auto* r = FindRow(C().extract, [tier](const auto& e) { return e.tier == tier; });
    if (!r)
      Fail("extract", Missing("tier", tier), "every tier 0..9 has its row");
    else if (r->quantity < 1 || r->cost < 0)
      Fail("extract", "tier " + std::to_string(tier),
           "at least one material is given and the cost is not negative");
  }
}

// A skill with cooldown 0 is passive: it is enchanted but never cast.
bool IsPassive(const tables::SkillTable& s) {
  // An exact comparison is fine, since the value is read from the table and not calculated. A
  // negative cooldown doesn't count as passive; CheckSkillRow reports it.
  return s.cooltime == 0.0F;
}

// The index is the skill's place within its character slot, 0..7, not its row in the table. It
// matters for the rule about the first skill.
void CheckSkillRow(const tables::SkillTable& r, int index) {
  const std::string row = "id " + std::to_string(r.id);
  if (r.getLv < 1 || r.getLv > Max::level) Fail("skill", row, "getLv lies in 1..Max.level");
  // Being active is required here for index 0, which is why the quick slot check in
  // SkillsForEveryCharacterSlot can leave that index out.
  if (index == 0 && (r.getLv != 1 || IsPassive(r)))
    Fail("skill", row,
         "the first skill is active and usable at level 1 (a new character casts it)");
  if (r.mp < 0 || r.mpUp < 0) Fail("skill", row, "MP costs are not negative");
  if (r.damage < 1 || r.damageUp < 0) Fail("skill", row, "damage is at least 1 percent");
  if (r.mobCount < 1 || r.attackCount < 1)
    Fail("skill", row, "a cast hits at least one monster at least once");
  if (!std::isfinite(r.cooltime) || r.cooltime < 0.0F)
    Fail("skill", row, "the cooldown is 0 (passive) or more seconds");
}

TEST(ContentLint, SkillsForEveryCharacterSlot) {
  for (int slot = 0; slot < kCharacterSlots; ++slot) {
    // Created anew for each character slot, as unlock levels are compared within one character.
    // Skills are visited by index, so the first insert of a level marks the skill that would take
    // the quick slot. If skills 3 and 4 both unlock at level 20, skill 3 must be active and skill
    // 4 may be passive.
    std::set<int32_t> unlockLevels;
    for (int index = 0; index < kSkillsPerSlot; ++index) {
      // Slots start at 1000, 2000 and 3000, so slot 2 with index 7 gives id 3007.
      const int32_t id = 1000 + 1000 * slot + index;
      const auto* r = FindRow(C().skill, [id](const auto& s) { return s.id == id; });
      if (!r) {
        Fail("skill", Missing("id", id), "every skill of every character slot has its row");
        continue;
      }
      CheckSkillRow(*r, index);
      // The new-skill check puts the first skill unlocked at a level on a quick slot.
      if (unlockLevels.insert(r->getLv).second && index > 0 && IsPassive(*r))
        Fail("skill", "id " + std::to_string(id),
             "a passive skill is not the first unlocked at its level (it would land on a quick "
             "slot)");
    }
  }
}

TEST(ContentLint, SlotAndCostumes) {
  // Guards the access to row 0 below, which would be invalid on an empty table.
  if (C().slot.empty()) {
    Fail("slot", Missing("index", 0), "the first row gives the inventory capacity");
  } else {
    const auto& s = C().slot[0];
    if (s.slotBase < 1 || s.slotExpand < 1 || s.slotCost < 1)
      Fail("slot", "row 0", "capacity, cells per expansion and price are at least 1");
    // Treats the last expansion as costing slotCost times the number of expansions. The 64-bit
    // product keeps a large cost from wrapping below the cap.
    if (int64_t{s.slotCost} * Max::slotExpand > Max::cash)
      Fail("slot", "row 0", "the last expansion's price fits Max.cash");
  }
  const int costumes = 5;
  // Position and id must agree for the first five rows. The size is tested before the row is read,
  // so a short table is reported as a failure and not read past its end.
  for (int i = 0; i < costumes; ++i)
    if (static_cast<size_t>(i) >= C().costume.size() || C().costume[i].id != i)
      Fail("costume", "row " + std::to_string(i), "rows 0..4 hold costumes 0..4 in cell order");
  // Covers rows after the fifth as well; for those the bonuses are checked but not the position.
  for (size_t i = 0; i < C().costume.size(); ++i) {
    const auto& r = C().costume[i];
    for (int32_t v : {r.critRate, r.critDamage, r.exp, r.drop, r.normalDamage, r.bossDamage})
      if (v < 0) Fail("costume", Row(i, "id", r.id), "bonuses are not negative");
  }
}

TEST(ContentLint, MonstersOfEveryRegionDungeonAndMine) {
  // Each id is stored with the reason it's needed, so a single loop can report them all and still
  // name the right rule. The list isn't freed of duplicates: an id needed for two reasons is
  // reported twice when it's missing, which shows everything that depends on it.
  std::vector<std::pair<int32_t, std::string>> required;
  // Six regions with six monsters each give 36 ids, 100..105 up to 600..605.
  for (int r = 1; r <= kRegions; ++r)
    for (int k = 0; k < kMonstersPerRegion; ++k)
      required.emplace_back(r * 100 + k, "every region has monsters r*100+0..5");
  for (int32_t id : kExpDungeonMonsters)
    required.emplace_back(id, "the exp dungeons read the experience of this monster");
  for (int32_t id : DungeonIds())
    required.emplace_back(10000 + id, "every daily dungeon has its preview monster 10000+id");
  for (int32_t id : kMineMonsters) required.emplace_back(id, "every mine has its monster");
  // Monster 0 means that the map row places no monster, so no monster row is asked for.
  for (const auto& m : C().map)
    if (m.monster != 0)
      required.emplace_back(m.monster, "every monster placed in a map has its row");
  for (const auto& [id, rule] : required)
    if (!HasMonster(id)) Fail("monster", Missing("id", id), rule);

  for (size_t i = 0; i < C().monster.size(); ++i) {
    const auto& m = C().monster[i];
    const std::string row = Row(i, "id", m.id);
    if (m.lv < 1 || m.lv > Max::level) Fail("monster", row, "the level lies in 1..Max.level");
    if (m.hp < 1) Fail("monster", row, "HP is at least 1");
    if (m.attack < 0 || m.hitRate < 0 || m.exp < 0)
      Fail("monster", row, "attack, hit rate and experience are not negative");
    if (m.type < 0 || m.type > 2) Fail("monster", row, "the type is 0, 1 or 2");
    if (!std::isfinite(m.speed) || m.speed < 0.0F)
      Fail("monster", row, "the speed is not negative");
  }
}

TEST(ContentLint, MapsOfEveryRegion) {
  if (!HasMapRows(kStartMap))
    Fail("map", Missing("id", kStartMap), "the start map of a new character has its rows");
  for (int r = 1; r <= kRegions; ++r) {
    // The town is the map whose number ends in 00, such as 300 for region 3.
    if (!HasMapRows(r * 100)) Fail("map", Missing("id", r * 100), "every region has its town");
    // Looks for one row that meets all three conditions: map 113 belongs to region 1 by its
    // hundreds and isn't the town, and it counts once the row names a monster. A monster placed in
    // the town wouldn't satisfy the rule.
    const bool hunted = FindRow(C().map, [r](const auto& m) {
      return m.id / 100 == r && m.id % 100 != 0 && m.monster != 0;
    });
    if (!hunted)
      Fail("map", "region " + std::to_string(r), "every region has a field map with monsters");
  }
  for (size_t i = 0; i < C().map.size(); ++i) {
    const auto& m = C().map[i];
    // The upper bound is exclusive: (6 + 1) * 100 = 700, so field maps are 100..699. It moves
    // along when kRegions changes.
    const bool field = m.id >= 100 && m.id < (kRegions + 1) * 100;
    const bool event = m.id >= 10000 && m.id <= 19999;
    if (!field && !event)
      Fail("map", Row(i, "id", m.id), "a map is a field map of regions 1..6 or an event map");
  }
}

TEST(ContentLint, DropRows) {
  for (size_t i = 0; i < C().drop.size(); ++i) {
    const auto& d = C().drop[i];
    const std::string row = Row(i, "id", d.id, "itemNum", d.itemNum);
    if (!HasMonster(d.id)) Fail("drop", row, "the dropping monster has a row in table monster");
    // Cash is singled out before the lookup because it does have a row in table etc, as
    // NamedMaterials demands, and would otherwise pass.
    if (d.itemNum == kCash)
      Fail("drop", row, "cash never drops (it would become a material)");
    else if (!ItemHasRow(C(), d.itemNum))
      Fail("drop", row, "the dropped item has its item row");
    // A minimum of 0 is allowed for drops, whereas the contents of a box must be at least 1.
    if (d.min < 0 || d.min > d.max) Fail("drop", row, "0 <= min <= max");
    if (!IsRate(d.rate)) Fail("drop", row, "the rate lies in (0, 100]");
  }
  // Uses a set so that a monster standing in many maps is reported once.
  std::set<int32_t> placed;
  for (const auto& m : C().map)
    if (m.monster != 0) placed.insert(m.monster);
  for (int32_t id : placed)
    if (!FindRow(C().drop, [id](const auto& d) { return d.id == id; }))
      Fail("drop", Missing("id", id), "every monster placed in a map drops something");
  // Applies the same limits to dungeons and mines and takes the rule text from the caller. No
  // material drop at all is a failure just like a twelfth one.
  auto previews = [](int32_t monster, const char* rule) {
    const size_t n = MaterialDrops(monster);
    if (n < 1 || n > static_cast<size_t>(kPreviewCells))
      Fail("drop", "monster " + std::to_string(monster), rule);
  };
  for (int32_t id : DungeonIds())
    previews(10000 + id, "a dungeon's preview monster has 1..11 material drops");
  for (int32_t id : kMineMonsters) previews(id, "a mine's monster has 1..11 material drops");
}

TEST(ContentLint, EventBoxesAddUpTo100) {
  // Adds up in double to keep rounding low. After the loop the keys also tell which boxes have at
  // least one row.
  std::map<int32_t, double> sums;
  for (size_t i = 0; i < C().eventItem.size(); ++i) {
    const auto& e = C().eventItem[i];
    const std::string row = Row(i, "eventItemId", e.eventItemId, "itemId", e.itemId);
    // Added before the row is checked, so a row with a bad item still counts and doesn't cause a
    // second, misleading failure about the sum.
    sums[e.eventItemId] += e.rate;
    if (e.eventItemId < 2040000 || e.eventItemId > 2049999 || !ItemHasRow(C(), e.eventItemId))
      Fail("eventItem", row, "the box is a consumable 2040000..2049999 with a consume row");
    if (e.itemId == kCoin || e.itemId == kCash)
      Fail("eventItem", row, "a box holds no coin or cash (it would become a material)");
    else if (!ItemHasRow(C(), e.itemId))
      Fail("eventItem", row, "the item inside has its item row");
    if (e.min < 1 || e.min > e.max) Fail("eventItem", row, "1 <= min <= max");
    if (!IsRate(e.rate)) Fail("eventItem", row, "the rate lies in (0, 100]");
  }
  // Judged after all rows are read, since the rows of one box need not stand together.
  for (const auto& [box, sum] : sums)
    if (std::fabs(sum - 100.0) > kRateEpsilon)
      Fail("eventItem", "box " + std::to_string(box),
           "the rates of one box add up to 100 (they add up to " + std::to_string(sum) + ")");
  // The opposite direction of the check on eventItemId: there each row must belong to an existing
  // box, here each box in table consume must have contents.
  for (const auto& c : C().consume)
    if (c.id >= 2040000 && c.id <= 2049999 && !sums.count(c.id))
      Fail("eventItem", Missing("eventItemId", c.id), "every box the game hands out has its rows");

  std::set<int32_t> events;
  for (size_t i = 0; i < C().eventDrop.size(); ++i) {
    const auto& e = C().eventDrop[i];
    const std::string row = Row(i, "eventId", e.eventId, "itemId", e.itemId);
    // The insert fails from the second row of an event onwards, so the failure names the repeated
    // row and not the first one.
    if (!events.insert(e.eventId).second)
      Fail("eventDrop", row, "one row per event (only the first row of an event is ever read)");
    if (e.eventId == 0) Fail("eventDrop", row, "event 0 means no event");
    if (e.itemId == kCash)
      Fail("eventDrop", row, "cash never drops (it would become a material)");
    else if (!ItemHasRow(C(), e.itemId))
      Fail("eventDrop", row, "the dropped item has its item row");
    if (e.min < 0 || e.min > e.max) Fail("eventDrop", row, "0 <= min <= max");
    if (!IsRate(e.rate)) Fail("eventDrop", row, "the rate lies in (0, 100]");
  }
}

void CheckEquipmentRow(size_t i, const tables::EquipmentTable& e) {
  const std::string row = Row(i, "id", e.id);
  // The two digits after the kind are the part: 1011102 gives 11102 / 10000 = 1. Part 12 holds the
  // artifacts.
  const int32_t part = (e.id - 1000000) / 10000;
  if (ItemKind(e.id) != 1 || part < 1 || part > 12)
    Fail("equipment", row, "the id is equipment of part 1..12");
  if (e.tier < 0 || e.tier >= kTiers) Fail("equipment", row, "the tier lies in 0..9");
  // Artifacts first pass the general tier check, so this one adds something for tiers 5..9 alone.
  if (IsArtifact(e.id) && e.tier >= kArtifactTiers)
    Fail("equipment", row, "artifacts have tiers 0..4");
  if (e.premium != 0 && e.premium != 1) Fail("equipment", row, "premium is 0 or 1");
  for (int32_t v : {e.up, e.attack, e.defense, e.hitRate, e.hp, e.mp, e.critRate, e.critDamage,
                    e.speed, e.jump, e.evasion, e.damage, e.exp, e.drop, e.price})
    if (v < 0) Fail("equipment", row, "stats, step and price are not negative");
  // Pairs each stat with its own cap so that one loop can compare them. A new stat needs an entry
  // here and one in the list of non-negative values above; up and price are in that list but have
  // no cap here.
  const std::pair<int32_t, int32_t> capped[] = {{e.attack, Max::atk},
                                                {e.defense, Max::def},
                                                {e.hitRate, Max::hitRate},
                                                {e.hp, Max::hp},
                                                {e.mp, Max::mp},
                                                {e.critRate, Max::crit_Rate},
                                                {e.critDamage, Max::crit_Damage},
                                                {e.speed, Max::speed},
                                                {e.jump, Max::jump},
                                                {e.evasion, Max::evasion},
                                                {e.damage, Max::damage},
                                                {e.exp, Max::exp},
                                                {e.drop, Max::drop}};
  for (const auto& [value, cap] : capped)
    if (value > cap) Fail("equipment", row, "no single stat passes its cap in Max");
}

TEST(ContentLint, EquipmentForEveryPartAndTier) {
  std::set<std::pair<int32_t, int32_t>> partTiers;
  std::set<int32_t> poolTiers;
  for (size_t i = 0; i < C().equipment.size(); ++i) {
    const auto& e = C().equipment[i];
    CheckEquipmentRow(i, e);
    // Recorded even when the row has failed its own check. A part outside 1..12 does no harm,
    // because the loops below never ask for it.
    partTiers.insert({(e.id - 1000000) / 10000, e.tier});
    // Premium artifacts are left out of the box's pool, so they can't stand in for a missing
    // premium item of their tier.
    if (e.premium == 1 && !IsArtifact(e.id)) poolTiers.insert(e.tier);
  }
  // Parts 1..11 need ten tiers and part 12 needs five, which makes 11 * 10 + 5 = 115 combinations.
  for (int part = 1; part <= 12; ++part)
    for (int tier = 0; tier < (part == 12 ? kArtifactTiers : kTiers); ++tier)
      if (!partTiers.count({part, tier}))
        Fail("equipment", "part " + std::to_string(part) + " tier " + std::to_string(tier),
             "every part has items of every tier (artifacts: tiers 0..4)");
  for (int tier = 0; tier < kTiers; ++tier)
    if (!poolTiers.count(tier))
      Fail("equipment", "tier " + std::to_string(tier),
           "the random box holds a premium item of every tier");
  for (int32_t id : kStarterEquipment)
    if (!ItemHasRow(C(), id))
      Fail("equipment", Missing("id", id), "every starter item has its row");
  if (!ItemHasRow(C(), kFirstPurchaseWeapon))
    Fail("equipment", Missing("id", kFirstPurchaseWeapon), "the first-purchase bonus has its row");
}

TEST(ContentLint, ConsumablesAndMaterials) {
  // The lookups for named items come first and the row checks after them, so a named id that is
  // absent is reported although no row exists to carry the message.
  for (int32_t id : kNamedConsumables)
    if (!ItemHasRow(C(), id))
      Fail("consume", Missing("id", id), "every named consumable has its row");
  for (int32_t id : NamedMaterials())
    if (!ItemHasRow(C(), id)) Fail("etc", Missing("id", id), "every named material has its row");
  for (size_t i = 0; i < C().consume.size(); ++i) {
    const auto& r = C().consume[i];
    if (ItemKind(r.id) != 2) Fail("consume", Row(i, "id", r.id), "the id is a consumable 2xxxxxx");
    if (r.price < 0 || r.amount < 0)
      Fail("consume", Row(i, "id", r.id), "amount and price are not negative");
    // Potions are the ids 2010000..2029999, and they must restore something. Other consumables,
    // such as 2030000, may have amount 0.
    const bool potion = r.id >= 2010000 && r.id <= 2029999;
    if (potion && r.amount < 1) Fail("consume", Row(i, "id", r.id), "a potion restores at least 1");
  }
  for (size_t i = 0; i < C().etc.size(); ++i) {
    const auto& r = C().etc[i];
    // Keeps the table to ids that IsMaterial accepts, the same test the reward checks and
    // MaterialDrops depend on.
    if (!IsMaterial(r.id)) Fail("etc", Row(i, "id", r.id), "the id is a material 3xxxxxx");
    if (r.price < 0) Fail("etc", Row(i, "id", r.id), "the price is not negative");
  }
}

}  // namespace
}  // namespace testing_support
