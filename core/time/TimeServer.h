#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/time/TimePoller.h"
#include "platform/engine/Singleton.h"

namespace core {

// The game's clock of record: UTC time read from daytime servers by a background
// thread every 10 s. Readers poll the three values; none of them waits.
class TimeServer : public engine::Singleton<TimeServer> {
 public:
  // The last server time, or year 1 until the first successful poll. It is not
  // advanced between polls.
  engine::DateTime ServerTime() const;
  // ServerTime moved on by the monotonic time since its poll, for the clock guard: a
  // network that is lost leaves ServerTime behind, but not this.
  engine::DateTime ServerTimeNow() const;
  // ServerTime + 9 hours as a time text; the device clock + 9 hours after a first
  // failure, "" before any poll has ended.
  std::string timestamp() const;
  // Consecutive failed polls; 0 after a success.
  int networkCount() const;

  // Set on the scene object before it starts.
  bool disconnectTest = false;  // honoured in a development run only
  bool developmentRun = false;
  // Each "host" or "host:port" (port 13 when none); unreadable entries are skipped.
  void SetHosts(const std::vector<std::string>& hostTexts);
  void SetSettings(TimePollerSettings settings) { settings_ = std::move(settings); }
  const std::vector<net::HostPort>& hosts() const { return hosts_; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool polling() const { return poller_ && poller_->running(); }

 private:
  void StartPolling();

  std::vector<net::HostPort> hosts_;
  TimePollerSettings settings_;
  std::unique_ptr<TimePoller> poller_;
  bool started_ = false;
};

}  // namespace core
