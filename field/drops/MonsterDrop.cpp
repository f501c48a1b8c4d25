/*
 * Rolls the loot of one dead monster and creates it in the scene. DropItem expects monsterId,
 * monsterLv and position to be set, then passes each matching drop row, and possibly one event
 * row, to Handle. Handle turns the row's rate into a threshold and sends it on to the coin or the
 * item roll, which call MakeLoot on success. dropX and dropCount run on across the rows of one
 * kill, so later loot lands beside earlier loot.
 */
#include "field/drops/MonsterDrop.h"

#include "core/GameManager.h"
#include "core/save/Database.h"
#include "field/monsters/LevelBands.h"
#include "field/monsters/MonsterCalc.h"
#include "field/stats/Stat.h"
#include "items/events/Events.h"
#include "items/loot/Item.h"
#include "platform/engine/Convert.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "tables/CopyTable.h"

namespace field {
namespace {

constexpr float kChanceScale = 10000;  // a percent as a part of 1000000
constexpr float kChanceTop = 1000000;

int CharacterLevel() {
  const core::Database* db = core::Database::Instance();
  // Without a loaded slot the level counts as 0, which makes the level difference the monster's
  // full level.
  return db && db->slot ? db->slot->lv : 0;
}

engine::Random& Draws(engine::World& world) {
  return world.random().Get(engine::RandomConcern::Field);
}

}  // namespace

void MonsterDrop::Start() {
  dropDB = tables::CopyTable<tables::DropTable>();
  if (itemTemplate.empty()) itemTemplate = items::Item::kTemplate;
}

void MonsterDrop::DropItem() {
  dropX = position.x;
  dropCount = 0;
  for (const auto& row : dropDB)
    if (row.id == monsterId) Handle(row.itemNum, row.min, row.max, row.rate);
  // The event row needs a field monster within kNearLevels of the character, above or below; the
  // ordinary rows above have no such limit.
  const int d = monsterLv - CharacterLevel();
  if (!MonsterCalc::FieldMonster(monsterId) || d < -MonsterCalc::kNearLevels ||
      d > MonsterCalc::kNearLevels)
    return;
  if (const tables::EventDropTable* row = EventRow())
    Handle(row->itemId, row->min, row->max, row->rate);
}

const tables::EventDropTable* MonsterDrop::EventRow() const {
  const core::GameManager* game = core::GameManager::Instance();
  const items::Events* events = items::Events::Instance();
  if (!events) return nullptr;
  const int running = game ? game->eventNum : 0;
  // The first row of the running event wins; further rows with the same event id are not reached.
  for (const auto& row : events->eventDropDB)
    if (row.eventId == running) return &row;
  return nullptr;
}

void MonsterDrop::Handle(int itemNum, int min, int max, float rate) {
  const Stat* stat = Stat::Instance();
  // A rate of 5 with a drop stat of 100 gives 50000 out of 1000000, which is 5 percent; a drop
  // stat of 200 doubles it.
  const float threshold = rate * kChanceScale * ((stat ? stat->drop : 100) / 100);
  if (itemNum == kCoin)
    DropCoins(min, max, threshold);
  else
    DropItems(itemNum, min, max, threshold);
}

void MonsterDrop::DropCoins(int min, int max, float threshold) {
  engine::Random& draws = Draws(world());
  const int amount = draws.Range(min, max + 1);
  const int factor = CoinLevelFactor(monsterLv - CharacterLevel());
  // The product is made in 64 bits so that a large amount cannot overflow. An amount of 50 at
  // factor 80 gives 40 coins; 1 at factor 50 truncates to 0, and nothing drops.
  const int coins =
      engine::TruncToInt(static_cast<float>(static_cast<int64_t>(amount) * factor) / 100);
  // The roll is drawn even when coins is 0, so a coin row takes the same two draws here whatever
  // its outcome.
  const float roll = draws.Range(1.0f, kChanceTop);
  if (coins < 1 || roll > threshold) return;
  MakeLoot(0, coins);
  dropX += kSpacing;
  ++dropCount;
}

// Each pass draws its bound anew: the quantity is the first pass whose bound it
// reaches, so a wide range leans to its low end.
void MonsterDrop::DropItems(int itemNum, int min, int max, float threshold) {
  engine::Random& draws = Draws(world());
  if (draws.Range(1.0f, kChanceTop) > threshold) return;
  // Bounds drawn as 2, 3, 2 make two items: 0 is below 2, 1 is below 3, and 2 is not below 2.
  for (int passes = 0; passes < draws.Range(min, max + 1); ++passes) {
    MakeLoot(itemNum, 0);
    const int c = ++dropCount;
    // The growing step changes sides each time, so items starting at 0 land at 0, 0.35, -0.35,
    // 0.70 and -0.70.
    dropX += (c % 2 == 1 ? kSpacing : -kSpacing) * static_cast<float>(c);
  }
}

engine::Object* MonsterDrop::ItemsRoot() {
  // The root is remembered, and looked up by name or created only when the reference no longer
  // resolves.
  if (engine::Object* root = itemsRoot.Get()) return root;
  engine::Object* root = world().Find(kItemsRoot);
  if (!root) root = world().CreateObject(kItemsRoot);
  itemsRoot = root->ref();
  return root;
}

void MonsterDrop::MakeLoot(int itemNum, int coin) {
  engine::Object* root = ItemsRoot();
  // The scope lasts until the return, so the item number and coins are filled in before it closes.
  engine::ConstructionScope scope(world());
  engine::Object* loot = world().Instantiate(itemTemplate, {dropX, position.y, 0}, root);
  if (!loot) return;
  if (auto* item = loot->GetComponent<items::Item>()) {
    item->itemNum = itemNum;
    item->coin = coin;
  }
}

}  // namespace field
