#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/rank/RankCharacter.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/Backend.h"
#include "platform/services/Device.h"

namespace online {

class Online_Auth;
class RankBoards;

// The online rankings, on the ranking window beside its drawing (RankBoards). When the
// window opens and the boards were not refreshed in the current 30-minute window
// (Database.rankCheck, which the clock guard clears), a refresh reads the ban
// document, both boards, keeps them in the save, writes the current character's
// entry ("rank" / account id + "_" + slot) when it belongs on a board, reads both
// boards again and draws them. Each step runs in the per-frame step after the one
// before it has set its flag; backend answers only set flags. One refresh runs at a
// time; an entry that does not read is left out; a failed read ends the refresh with
// a message and leaves the boards in the save as they were.
class Online_Rank : public engine::Component {
 public:
  static constexpr int kRows = 20;
  static constexpr const char* kNeedAccount = "etc_NeedAccount";
  static constexpr const char* kReadFailed = "etc_RankFailed";

  // Scene data and wiring.
  engine::Ref<engine::Object> rankProcess;  // the loading indicator
  // What the current character puts on the boards; set by the scene.
  std::function<RankCharacter()> character;
  // Empty: the signed-in account's backend, the run's device (which ends the app for a
  // banned account) and the time service's timestamp. The timestamp is "" while there
  // is no valid server time.
  std::shared_ptr<services::Backend> backend;
  std::shared_ptr<services::Device> device;
  std::function<std::string()> timestamp;
  std::string appVersion = QUOMB_VERSION;
  bool developmentRun = false;
  engine::Ref<Online_Auth> auth;  // found under SystemManager when not set

  void Awake() override;
  void Update() override;

  // Bound to the buttons that open and close the window.
  void Open();
  void Back();

  // The steps of a refresh.
  void RankBanCheck();
  void QueryRankings(bool secondPass);
  void RankLocalSave(bool secondPass);
  void RankSelfSearch();
  void SubmitRankEntry();

  // The backend's answers, on the main thread.
  void OnRankBanCheckTask(const services::TaskResult<services::DocumentSnapshot>& result);
  void OnLevelQuery(const services::TaskResult<std::vector<services::DocumentSnapshot>>& result,
                    bool secondPass);
  void OnCombatQuery(const services::TaskResult<std::vector<services::DocumentSnapshot>>& result,
                     bool secondPass);
  void OnSubmitRankEntryTask(const services::TaskResult<services::Done>& result);

  bool refreshing() const { return refreshing_; }

 private:
  services::Backend* Backend();
  RankCharacter Character() const;
  std::string ServerTimestamp() const;
  std::string EntryId(const RankCharacter& c) const;
  // Keeps a board's answer and sets its flag of the pass; a failure marks the pass.
  void TakeBoard(const services::TaskResult<std::vector<services::DocumentSnapshot>>& result,
                 const char* board, std::vector<services::DocumentSnapshot>& snapshot,
                 bool& loaded);
  // Both queries of a pass have answered and one failed.
  bool QueryFailed() const { return queriesOut_ == 0 && queryFailed_; }
  void StepChain();
  // Ends a refresh: the indicator goes, the boards are drawn from the save.
  void Finish(bool complete);
  void Fail(const std::string& why);
  void ShowBoards();

  std::string bannedUid;
  std::vector<services::DocumentSnapshot> levelSnapshot, combatSnapshot;
  bool loadRequested = false, bannedChecked = false, queryRequested = false;
  bool levelLoaded = false, combatLoaded = false, selfSearchRequested = false;
  bool submitRequested = false, reloadRequested = false;
  bool levelReloaded = false, combatReloaded = false;

  bool refreshing_ = false;
  bool banReadFailed_ = false;
  int queriesOut_ = 0;
  bool queryFailed_ = false;
  bool waitingForTime_ = false;  // told once in the log while the write waits for a time
};

}  // namespace online
