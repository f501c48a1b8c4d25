#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"

namespace field {

// The drops of a dead monster: every drop row of its id and, during a server event,
// one event row (of Events.eventDropDB), each rolled on the field's random draws; what drops
// becomes loot (coins too) fanned out around the monster's foot under the map's "Items" object.
class MonsterDrop : public engine::Singleton<MonsterDrop> {
 public:
  static constexpr int kCoin = 3000000;
  static constexpr float kSpacing = 0.35f;
  static constexpr const char* kItemsRoot = "Items";

  tables::RowList<tables::DropTable> dropDB;
  // The dead monster, set by the kill handling before DropItem.
  int monsterLv = 0;
  int monsterId = 0;
  engine::Vec2 position;     // the monster's foot
  std::string itemTemplate;  // the loot's template
  float dropX = 0;
  int dropCount = 0;
  engine::Ref<engine::Object> itemsRoot;

  void Start() override;
  void DropItem();

 private:
  void Handle(int itemNum, int min, int max, float rate);
  void DropCoins(int min, int max, float threshold);
  void DropItems(int itemNum, int min, int max, float threshold);
  const tables::EventDropTable* EventRow() const;
  engine::Object* ItemsRoot();
  void MakeLoot(int itemNum, int coin);
};

}  // namespace field
