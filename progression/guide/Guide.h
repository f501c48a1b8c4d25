#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Singleton.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"
#include "tables/saved/GuideList.h"

namespace core {
class Database;
}

namespace progression {

// The guide missions: one feature at a time, in table order. Exactly one mission is
// active; it counts the occurrences of its own event (the mission id is the event id)
// up to its require, the player claims its reward and the next mission becomes active.
// Once every mission is claimed the window closes and its button hides for good.
// Progress is the account's (Database.guide), never reset. Events of the missions
// that are not active are lost; the polled ones catch up through their conditions.
class Guide : public engine::Singleton<Guide> {
 public:
  // The events the guide polls every frame rather than hears of.
  static constexpr int kPlaytimeEvent = 6;       // the sixth play-time tier claimed today
  static constexpr int kDailyRoundEvent = 7;     // daily quest 100 claimed
  static constexpr int kCalendarEvent = 12;      // more than one calendar day claimed
  static constexpr int kAchieveBonusEvent = 13;  // the achievement bonus above 0
  static constexpr int kCardEvent = 14;          // more than one card complete
  static constexpr int kNone = -1;

  tables::RowList<tables::GuideTable> guideDB;
  // The active mission, by id (kNone when every mission is claimed), and its table row.
  // Its saved row is found in the save whenever it is needed (guideList()).
  int activeId = kNone;
  tables::RowRef<tables::GuideTable> guideTable;
  engine::Ref<engine::Object> icon;  // the guide's button

  // Created with the interface: the table is copied and the active mission chosen at
  // once, so that an event of the first frame counts.
  void Awake() override;
  // The button is set after creation: it is shown or hidden once the scene is built.
  void Start() override { ShowState(); }
  void Update() override { Poll(); }

  void AddRow();
  // One occurrence of event `id`: counts only for the active mission below its
  // require; saves.
  void GuidePlus(int id);
  // Claims the active mission as the save and the table stand now: pays the reward
  // (a refusal for room changes nothing), marks it claimed, makes the next mission
  // active and saves once. Nothing below its require or without an active mission.
  void GuideReward();
  void Open();
  void Back();
  // Chooses the active mission (its saved row is made when it has none) and shows the
  // button only while there is one; closes the window after the last.
  void CheckState();

  // The active mission's saved row in the live save, or nullptr.
  tables::GuideList* guideList() const;
  // The first table row of `id`; empty when there is none.
  tables::RowRef<tables::GuideTable> Row(int id) const;
  static tables::GuideList* Saved(core::Database& db, int id);

 private:
  // The walk of CheckState without its save; true when it made a saved row.
  bool SelectActive(core::Database& db);
  void ShowState();
  void Poll();
};

}  // namespace progression
