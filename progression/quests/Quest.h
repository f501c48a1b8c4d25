#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"
#include "tables/saved/QuestList.h"

namespace core {
class Database;
}

namespace progression {

// The daily (ids 100 to 199) and weekly (200 to 299) quests: the counter other rooms
// raise by event id, the claim, the window's canvas and the red dot of its menu icon.
// Quests 100 and 200 count the claims of the other quests of their round. The periodic
// resets delete the saved rows of a round (TimeCheck), so its quests start again.
class Quest : public engine::Singleton<Quest> {
 public:
  static constexpr int kDailyClaims = 100;   // counts the claims of daily quests
  static constexpr int kWeeklyClaims = 200;  // counts the claims of every other quest

  engine::Ref<engine::Object> red;  // the red dot of the quest button
  tables::RowList<tables::QuestTable> questDB;

  // The table is copied on creation, so that an event raised before the first frame
  // still counts.
  void Awake() override { AddTableRow(); }
  void Update() override { RefreshRedDot(); }

  void AddTableRow();
  // One more occurrence of the event. An id without a table row changes nothing. Does
  // not save: the caller saves after its own steps.
  void QuestPlus(int id);
  // Claims quest `id` from the saved row and the table row as they are now: nothing
  // without a saved row, once claimed or below its require.
  void QuestReward(int id);
  void Open();
  void Back();
  void RefreshRedDot();

  // The first table row of `id`; empty when there is none.
  tables::RowRef<tables::QuestTable> Row(int id) const;
  // The saved row of `id` in the live save, or nullptr.
  static tables::QuestList* Saved(core::Database& db, int id);
};

}  // namespace progression
