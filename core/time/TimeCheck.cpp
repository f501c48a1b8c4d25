#include "core/time/TimeCheck.h"

#include <algorithm>
#include <chrono>

#include "core/GameManager.h"
#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/time/CheckRules.h"
#include "core/time/PauseArbiter.h"
#include "core/time/TimeRules.h"
#include "core/time/TimeServer.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"

namespace core {
namespace {

using engine::DateTime;
namespace rules = core::CheckRules;

void SetShown(const engine::Ref<engine::Object>& panel, bool shown) {
  if (engine::Object* o = panel.Get()) o->SetActive(shown);
}

template <class List>
void RemoveIds(List& list, int32_t first, int32_t last) {
  std::erase_if(list, [&](const auto& q) { return q.id >= first && q.id <= last; });
}

}  // namespace

void TimeCheck::Start() {
  StartRoutine(PollLoop());
  StartRoutine(ResetRoutine());
}

DateTime TimeCheck::Now() const {
  if (serverTime) return serverTime();
  TimeServer* time = TimeServer::Instance();
  return time ? time->ServerTime() : DateTime{};
}

DateTime TimeCheck::ServerTimeNow() const {
  if (serverTime) return TimeRules::AddSeconds(serverTime(), sincePoll ? sincePoll() : 0);
  TimeServer* time = TimeServer::Instance();
  return time ? time->ServerTimeNow() : DateTime{};
}

DateTime TimeCheck::DeviceNow() const {
  if (deviceClock) return deviceClock();
  return engine::FromSysTime(
      std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}

engine::Routine TimeCheck::PollLoop() {
  while (true) {
    Poll();
    co_await engine::WaitRealtime(kPollSeconds);
  }
}

engine::Routine TimeCheck::ResetRoutine() {
  while (true) {
    Reset();
    co_await engine::Wait(kResetSeconds);
  }
}

void TimeCheck::Poll() {
  GuardClock();
  if (connect) TakeResults(Now());
}

// The device clock is held against the server's time as it stands now, not as it was
// at the last poll: while the network is lost the polled time falls behind by the
// minute, and that alone is the network panel's business, never this one's.
bool TimeCheck::GuardClock() {
  DateTime server = ServerTimeNow();
  if (!TimeRules::IsValid(server)) return false;
  bool off = TimeRules::ClockOff(server, DeviceNow());
  ReportPause(PauseCause::ClockOff, off);
  SetShown(localTimePanel, off);
  return off;
}

void TimeCheck::TakeResults(const DateTime& server) {
  if (versionChecked) {
    versionChecked = false;
    if (okVersion.empty()) SetShown(updatePanel, true);
  }
  if (bannedChecked) {
    bannedChecked = false;
    if (!bannedUid.empty() && device) device->Quit();
  }
  if (eventChecked) {
    eventChecked = false;
    bool running = TimeRules::IsValid(server) && server < eventEnd;
    if (GameManager* game = GameManager::Instance()) game->eventNum = running ? eventNumber : 0;
  }
}

void TimeCheck::Reset() {
  if (!connect) return;
  // The guard has its say on every server time before a reset acts on it: the reset
  // routine waits on game time, which the engine steps before the guard's real-time
  // wait, so a time that came in this frame would otherwise reset before the pause.
  if (GuardClock()) return;
  DateTime now = Now();
  RankCheckReset(now);
  HourlyCheck(now);
  DailyReset(now);
  WeeklyReset(now);
}

std::optional<DateTime> TimeCheck::LastReset(std::string& text, const DateTime& now, int64_t period,
                                             Database* save) {
  // A hand-edited text, or one written while a time server answered a far-off year,
  // starts again from now as an empty one does, so that the reset is not stuck.
  if (TimeRules::StartsAgain(text, now, period)) {
    text = engine::FormatTime(now);
    if (save) save->Save();
  }
  return TimeRules::ReadStored(text);
}

void TimeCheck::RankCheckReset(const DateTime& now) {
  Database* db = Database::Instance();
  if (!db) return;
  auto last = LastReset(db->loginTime_10Min, now, TimeRules::kRankResetPeriod, db);
  if (!last || !TimeRules::PeriodPassed(*last, now, TimeRules::kRankResetPeriod)) return;
  db->rankCheck = 0;
  db->loginTime_10Min = engine::FormatTime(now);
  db->Save();
}

void TimeCheck::HourlyCheck(const DateTime& now) {
  auto last = LastReset(lastHourlyText, now, TimeRules::kHourlyCheckPeriod, nullptr);
  if (!last || !TimeRules::PeriodPassed(*last, now, TimeRules::kHourlyCheckPeriod)) return;
  lastHourlyText = engine::FormatTime(now);
  BanCheck();
  VersionCheck();
  EventCheck();
}

void TimeCheck::DailyReset(const DateTime& now) {
  Database* db = Database::Instance();
  if (!db) return;
  auto last = LastReset(db->loginTime_Day, now, TimeRules::kDailyResetPeriod, db);
  if (!last || !TimeRules::NewDate(*last, now)) return;
  db->dailyRewardCheck = 0;
  if (db->dailyReward == 28) db->dailyReward = 0;
  RemoveIds(db->quest, 100, 199);
  db->playtime = 0;
  db->playtimeClear.fill(0);
  db->ad_Count.fill(0);
  db->content.clear();
  db->shopLimit.clear();
  db->loginTime_Day = engine::FormatTime(now);
  db->Save();
}

void TimeCheck::WeeklyReset(const DateTime& now) {
  Database* db = Database::Instance();
  if (!db) return;
  auto last = LastReset(db->loginTime_Week, now, TimeRules::kWeeklyResetPeriod, db);
  if (!last || !TimeRules::NewWeek(*last, now)) return;
  RemoveIds(db->quest, 200, 299);
  db->loginTime_Week = engine::FormatTime(now);
  db->Save();
}

void TimeCheck::CloudCheck(const DateTime& now) {
  Database* db = Database::Instance();
  if (!db) return;
  // A cool-down that began a far-off year ahead would refuse every upload until then.
  if (TimeRules::StartsAgain(db->cloudTime, now, TimeRules::kCloudCoolDownPeriod)) {
    db->cloudTime = engine::FormatTime(now);
    cloudSave = true;
  }
  if (auto last = TimeRules::ReadStored(db->cloudTime);
      last && TimeRules::CloudCoolDownOver(*last, now)) {
    db->cloudTime = engine::FormatTime(now);
    cloudSave = true;
  }
  db->Save();
}

bool TimeCheck::SkipReads() const {
  SystemManager* system = SystemManager::Instance();
  return developmentRun || (system && system->apk_Mode) || !backend;
}

// A read whose result cannot be had is dropped without a word: the next try comes
// an hour later.
template <class Handle>
void TimeCheck::Read(const char* collection, const std::string& id, Handle handle) {
  backend->GetDocument(collection, id, [self = ref<TimeCheck>(), handle](const auto& result) {
    TimeCheck* me = self.Get();
    if (me && result.succeeded()) handle(*me, result.value);
  });
}

void TimeCheck::BanCheck() {
  if (SkipReads()) {
    bannedChecked = true;
    return;
  }
  std::string uid = accountId ? accountId() : std::string();
  if (uid.empty()) return;  // no account, no ban document to read
  Read(rules::kBannedCollection, uid, [uid](TimeCheck& me, const services::DocumentSnapshot& d) {
    if (rules::ReadBan(d).banned) me.bannedUid = uid;
    me.bannedChecked = true;
  });
}

void TimeCheck::VersionCheck() {
  okVersion.clear();
  if (SkipReads()) {
    okVersion = appVersion;
    versionChecked = true;
    return;
  }
  Read(rules::kVersionCollection, rules::kVersionDocument,
       [](TimeCheck& me, const services::DocumentSnapshot& d) {
         std::optional<bool> passes = rules::VersionPasses(d, me.appVersion);
         if (!passes) return;
         if (*passes) me.okVersion = me.appVersion;
         me.versionChecked = true;
       });
}

void TimeCheck::EventCheck() {
  if (SkipReads()) {
    eventChecked = true;
    return;
  }
  Read(rules::kEventCollection, rules::kEventDocument,
       [](TimeCheck& me, const services::DocumentSnapshot& d) {
         std::optional<rules::Event> event = rules::ReadEvent(d);
         if (!event) return;
         me.eventEnd = event->end;
         me.eventNumber = event->number;
         me.eventChecked = true;
       });
}

}  // namespace core
