#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/time/DaytimeReply.h"
#include "platform/engine/Format.h"
#include "platform/net/HostPort.h"
#include "platform/net/StopSignal.h"
#include "platform/net/TcpClient.h"

namespace core {

// How the poller talks to the daytime servers and how long it waits between polls.
struct TimePollerSettings {
  std::chrono::milliseconds pollPeriod{10000};
  // After a failure the next try waits firstBackoff, doubling up to pollPeriod.
  std::chrono::milliseconds firstBackoff{1000};
  net::ExchangeLimits limits{std::chrono::milliseconds(3000), std::chrono::milliseconds(3000), 256};
  // Name lookups; empty means the system's.
  net::Resolver::LookupFunction lookup;
  // The device's UTC clock, in seconds since 1970; empty means the system clock.
  std::function<int64_t()> deviceClock;
  // A clock that only moves forward, for the time since a poll; empty means steady_clock.
  std::function<std::chrono::steady_clock::time_point()> monotonicClock;
  // Development switch: successful polls store the minimum date.
  bool disconnectTest = false;
  // A reply before this moment (UTC seconds since 1970) cannot be the time now and
  // counts as a failed poll; the build's own day unless a test says otherwise.
  int64_t earliest = BuildDay();
};

// The background thread that polls daytime servers and the three values it
// publishes. The values are read on the main thread at any time; each is
// stored and read whole, under atomics or a lock.
class TimePoller {
 public:
  TimePoller(std::vector<net::HostPort> hosts, TimePollerSettings settings);
  ~TimePoller();  // stops and joins
  TimePoller(const TimePoller&) = delete;
  TimePoller& operator=(const TimePoller&) = delete;

  void Start();
  // Ends the thread at once, whatever it waits for; returns once it has ended.
  void Stop();
  bool running() const { return thread_.joinable(); }

  engine::DateTime serverTime() const { return engine::FromUnixSeconds(serverTime_.load()); }
  // The last server time moved on by the monotonic time since its poll: what the
  // server would answer now, whatever the device clock says. The minimum date before
  // the first success.
  engine::DateTime serverTimeNow() const;
  std::string timestamp() const;
  int networkCount() const { return networkCount_.load(); }
  int hostIndex() const { return hostIndex_.load(); }

  static constexpr int64_t kMinimumTime = -62135596800;  // 0001-01-01 00:00:00
  // The Korean-time text stored with analytics and cloud documents.
  static std::string TimestampText(int64_t utcSeconds);

 private:
  void Run();
  bool PollOnce(const net::HostPort& host);
  void RecordFailure();
  std::chrono::milliseconds Backoff(int failures) const;
  int64_t DeviceNow() const;
  std::chrono::steady_clock::time_point MonotonicNow() const;

  std::vector<net::HostPort> hosts_;
  TimePollerSettings settings_;
  net::TcpClient client_;
  std::unique_ptr<net::StopSignal> stop_;
  std::atomic<int64_t> serverTime_{kMinimumTime};
  std::atomic<int> networkCount_{0};
  std::atomic<int> hostIndex_{0};
  // The timestamp, and the server time with the moment of its poll as one pair.
  mutable std::mutex timestampMutex_;
  std::string timestamp_;
  std::chrono::steady_clock::time_point polledAt_;
  std::thread thread_;
};

}  // namespace core
