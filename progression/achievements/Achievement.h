#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"
#include "tables/saved/AchievementList.h"

namespace core {
class Database;
}
namespace ui {
class Text;
}

namespace progression {

// The levelled achievements: one running count per id, whose table rows are its levels,
// each a threshold on that count with a reward. The counter other rooms raise by event
// id, the claim of the next level, the bonus (the rate and the step read by the derived
// stats), the window's canvas and the red dot of its menu icon. Achievements never
// reset.
class Achievement : public engine::Singleton<Achievement> {
 public:
  engine::Ref<engine::Object> red;  // the red dot of the achievement button
  engine::Ref<ui::Text> rateText;
  engine::Ref<ui::Text> effectText;
  tables::RowList<tables::AchievementTable> achievementDB;
  // The bonus step (0 to 10) and the rate in percent, as RefreshBonus last worked them.
  int achieve_Effect = 0;
  int rate = 0;

  // The table is copied on creation, so that an event raised before the first frame
  // still counts; the saved rows are fitted to it when the component starts.
  void Awake() override { AddTableRow(); }
  void Start() override;
  void Update() override { RefreshRedDot(); }

  void AddTableRow();
  // One more occurrence of the event, up to the require of the id's highest level. An id
  // without a table row changes nothing. Does not save: the caller saves.
  void AchievePlus(int id);
  // Claims the next level of `id` from the saved row and the table as they are now:
  // nothing without a saved row, without a next level or below its require.
  void AchieveReward(int id);
  void RefreshBonus();
  void RefreshRedDot();
  void Open();
  void Back();

  // The bonus step of the live save against this table, 0 to 10: what the derived stats
  // read as the achievement effect. It changes only on claims and at start.
  int Effect() const;
  // The table row of `id` at `level`, or empty.
  tables::RowRef<tables::AchievementTable> Level(int id, int level) const;
  // The row of `id` with the highest level present, or empty when the id has none.
  tables::RowRef<tables::AchievementTable> TopLevel(int id) const;
  static tables::AchievementList* Saved(core::Database& db, int id);

 private:
  void FitSavedRows(core::Database& db) const;
  int ClaimedLevels() const;
};

}  // namespace progression
