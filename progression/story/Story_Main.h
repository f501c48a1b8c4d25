#pragma once

#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Singleton.h"
#include "platform/tween/TweenHandle.h"
#include "platform/video/Sprite.h"
#include "tables/RowList.h"
#include "tables/RowRecords.h"
#include "tables/saved/Story_MainList.h"

namespace core {
class Database;
}
namespace items {
class Slot;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace progression {

// The main story of the current character, made in every map scene: six chapters of
// fourteen steps taken strictly in table order. The next step is offered in a dialog
// that cannot be closed (it opens again at every map start until it is accepted); the
// accepted step counts its progress (reach the town, hold the materials, defeat the
// monsters, clear the boss dungeon today), the player claims its reward and the next
// one is offered. The story window holds the dialog (portrait and typed text), the
// objective page with the reward and its buttons; the tracker line on the field
// screen shows the current step. Progress is the character's (its story_Main rows);
// the materials and the dungeon counters it reads are the account's.
class Story_Main : public engine::Singleton<Story_Main> {
 public:
  static constexpr float kTypeSeconds = 1.5f;  // a dialog text is typed over this
  static constexpr double kLockSeconds = 0.9;  // taps on the dialog wait this long
  static constexpr double kTrackerSeconds = 0.1;
  static constexpr engine::Color kWhite{1, 1, 1, 1};
  static constexpr engine::Color kGreen{0, 1, 0, 1};

  // Set in the scene. The component's canvas is the story window.
  engine::Ref<engine::Object> desc;  // the dialog: portrait and typed text
  engine::Ref<ui::Image> characterImage;
  std::vector<video::Sprite> sprites;  // the portraits, by the table's `character`
  engine::Ref<engine::Object> info;    // the objective page
  engine::Ref<ui::Text> text_infoDesc, text_Clear, text_Desc;
  engine::Ref<items::Slot> slot;
  engine::Ref<engine::Object> buttonAccept, buttonReward, buttonTeleport, buttonClose;
  engine::Ref<ui::Text> text_Name;  // the tracker line, outside the window

  // Live, never saved.
  tables::RowList<tables::Story_MainTable> storyMainDB;
  int currentStep = 0;  // the accepted, unclaimed step; 0 for none
  int offeredStep = 0;  // the step of the offer dialog
  int stepCount = 0, stepRequire = 0, stepClear = 0, stepNeed = 0, stepMap = 0;
  bool pageShown = false;    // the next tap on the dialog opens the objective page
  bool inputLocked = false;  // during the lock after a page change
  bool trackerStarted = false;
  engine::RoutineHandle delayRoutine;

  void Start() override;
  void Update() override;

  void AddTableRow();
  // Removes the saved steps the table no longer has, unless the table has no rows.
  void PruneSavedSteps();
  // The current step is the first accepted and unclaimed one; with none, the first
  // step without a saved row is offered.
  void OfferNextStep();
  // Accept: a saved row for the offered step, only while no step is current.
  void Process_3();
  // The tap on the dialog: the next page, unless the input is locked.
  void Process_2();
  // Claim of the current step as the save, the table and the inventory stand now.
  void Reward();
  // The tracker's tap.
  void InfoOpen();
  void InfoClose();
  // Travel to the current step's map.
  void Teleport();
  // Every monster death: one more for the hunt step of that monster, when current.
  void MonsterCalc(int monsterId);
  // One unit of progress on `step` when it is current and below its require.
  void Check(int step);
  void RefreshCount(int step);
  void ShowClearDialog();

  // The table row of `step`; empty when there is none.
  tables::RowRef<tables::Story_MainTable> Row(int step) const;
  // The current character's saved row of `step`, or nullptr.
  static tables::Story_MainList* Saved(core::Database& db, int step);
  // Pieces of material `id` in the inventory now.
  static int Held(int id);

 private:
  void Refresh();
  void PollStepProgress();
  void PollCollection(tables::Story_MainList& saved);
  // One more on the current step when it is below its require; for the polled steps.
  void CountOne(tables::Story_MainList& saved);
  engine::Routine PollLoop();
  void RefreshTracker();
  engine::Routine Delay();
  void RestartLock();

  void ShowOffer(const tables::Story_MainTable& row);
  void ShowObjectivePage();
  void ShowRewardSlot();
  void ShowPortrait(int index);
  void TypeText(const std::string& text);
  void ShowCanvas(bool shown);
  // The count the step has reached now: the materials held for a collection step, else
  // its saved count.
  static int LiveCount(const tables::Story_MainTable& row, const tables::Story_MainList& saved);
  bool CurrentComplete();

  tween::TweenHandle typing_;
  engine::RoutineHandle tracker_;
};

}  // namespace progression
