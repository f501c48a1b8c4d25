#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Format.h"
#include "platform/engine/Ref.h"
#include "platform/services/Backend.h"
#include "platform/services/Device.h"

namespace core {

class Database;

// All time-driven rules, on server time, for the whole run: the clock guard (the
// game pauses behind its panel while the device clock is more than 3 minutes off),
// the hourly re-reads of the ban, version and event documents after start-up, the
// 30-minute ranking reset, the daily and weekly resets, and the cloud cool-down.
// It sits under SystemManager.
class TimeCheck : public engine::Component {
 public:
  static constexpr double kPollSeconds = 0.1;   // real time, so it sees the clock come right
  static constexpr double kResetSeconds = 1.0;  // game time

  bool connect = false;    // start-up has ended: the hourly checks and resets run
  bool cloudSave = false;  // a cloud upload is allowed (CloudCheck)
  engine::Ref<engine::Object> updatePanel;
  engine::Ref<engine::Object> localTimePanel;

  // Wiring, set by the scene.
  std::shared_ptr<services::Backend> backend;
  std::shared_ptr<services::Device> device;  // ends the app for a banned account
  std::string appVersion = QUOMB_VERSION;
  // The signed-in account's id, whose ban document the hourly check reads (empty: none).
  std::function<std::string()> accountId;
  bool developmentRun = false;
  // The server time (empty: TimeServer.ServerTime), the seconds on a monotonic clock
  // since it was polled (read with serverTime; empty: 0) and the device's UTC clock
  // (empty: the system clock).
  std::function<engine::DateTime()> serverTime;
  std::function<int64_t()> sincePoll;
  std::function<engine::DateTime()> deviceClock;

  void Start() override;

  // One pass of each timed routine.
  void Poll();
  void Reset();
  void CloudCheck(const engine::DateTime& now);

  void RankCheckReset(const engine::DateTime& now);
  void HourlyCheck(const engine::DateTime& now);
  void DailyReset(const engine::DateTime& now);
  void WeeklyReset(const engine::DateTime& now);
  void BanCheck();
  void VersionCheck();
  void EventCheck();

 private:
  engine::Routine PollLoop();
  engine::Routine ResetRoutine();
  engine::DateTime Now() const;
  // What the server would answer now: the last server time and the time since its poll.
  engine::DateTime ServerTimeNow() const;
  engine::DateTime DeviceNow() const;
  // Pauses and shows the panel while the device clock is off; true when it is.
  bool GuardClock();
  void TakeResults(const engine::DateTime& server);
  bool SkipReads() const;
  // A reset's common start: an empty or unreadable text, or one more than `period`
  // ahead of now, becomes now (and is saved); then the text is read back.
  std::optional<engine::DateTime> LastReset(std::string& text, const engine::DateTime& now,
                                            int64_t period, Database* save);
  template <class Handle>
  void Read(const char* collection, const std::string& id, Handle handle);

  bool versionChecked = false;
  std::string okVersion;
  bool bannedChecked = false;
  std::string bannedUid;
  bool eventChecked = false;
  engine::DateTime eventEnd;
  int32_t eventNumber = 0;
  std::string lastHourlyText;
};

}  // namespace core
