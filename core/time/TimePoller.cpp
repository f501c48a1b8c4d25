/*
 * Keeps a server time fresh on a background thread. Run picks a host, PollOnce asks it and
 * publishes the parsed answer, and a failure raises the count that sends the next round to the
 * following host. The time and the moment of its poll are written together under timestampMutex_,
 * and serverTimeNow extrapolates from that pair. Start and Stop touch thread_ without a lock, so
 * they must not run at the same time as each other.
 */
#include "core/time/TimePoller.h"

#include <algorithm>

#include "core/time/DaytimeReply.h"

namespace core {
namespace {

// Korean standard time is nine hours ahead of UTC all year: Korea keeps no summer time.
constexpr std::chrono::hours kKoreanTimeAhead{9};

}  // namespace

TimePoller::TimePoller(std::vector<net::HostPort> hosts, TimePollerSettings settings)
    : hosts_(std::move(hosts)),
      settings_(std::move(settings)),
      client_(settings_.lookup ? net::Resolver(settings_.lookup) : net::Resolver()) {}

TimePoller::~TimePoller() {
  Stop();
}

void TimePoller::Start() {
  if (thread_.joinable()) return;
  // The signal has to exist before the thread does, because Run reads it at once.
  stop_ = std::make_unique<net::StopSignal>();
  thread_ = std::thread([this] { Run(); });
}

void TimePoller::Stop() {
  if (!thread_.joinable()) return;
  // Set comes before join: Run leaves its loop only on this signal, so joining first would wait
  // forever.
  stop_->Set();
  thread_.join();
}

std::string TimePoller::timestamp() const {
  std::lock_guard lock(timestampMutex_);
  return timestamp_;
}

std::string TimePoller::TimestampText(int64_t utcSeconds) {
  std::chrono::sys_seconds utc{std::chrono::seconds{utcSeconds}};
  return engine::FormatTime(engine::FromSysTime(utc + kKoreanTimeAhead));
}

int64_t TimePoller::DeviceNow() const {
  if (settings_.deviceClock) return settings_.deviceClock();
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::chrono::steady_clock::time_point TimePoller::MonotonicNow() const {
  return settings_.monotonicClock ? settings_.monotonicClock() : std::chrono::steady_clock::now();
}

engine::DateTime TimePoller::serverTimeNow() const {
  std::lock_guard lock(timestampMutex_);
  const int64_t polled = serverTime_.load();
  // The minimum marks that no real time is stored, so no elapsed time is added to it.
  if (polled == kMinimumTime) return engine::FromUnixSeconds(polled);
  const auto since = std::chrono::floor<std::chrono::seconds>(MonotonicNow() - polledAt_);
  return engine::FromUnixSeconds(polled + since.count());
}

std::chrono::milliseconds TimePoller::Backoff(int failures) const {
  auto wait = settings_.firstBackoff;
  // With the default settings, failures 1 to 5 wait 1, 2, 4, 8 and 10 seconds: the last doubling
  // gives 16, which the minimum below cuts to the poll period.
  for (int i = 1; i < failures && wait < settings_.pollPeriod; ++i) wait *= 2;
  return std::min(wait, settings_.pollPeriod);
}

void TimePoller::Run() {
  int failures = 0;
  while (!stop_->IsSet()) {
    // A success sets the count to 0, so a host that answers is kept; after a failure the index
    // moves on and wraps, from 2 to 0 with three hosts.
    if (networkCount_.load() > 0 && !hosts_.empty())
      hostIndex_.store((hostIndex_.load() + 1) % static_cast<int>(hosts_.size()));
    bool ok = !hosts_.empty() && PollOnce(hosts_[hostIndex_.load()]);
    // A poll that ends during a stop is not recorded as a failure.
    if (stop_->IsSet()) return;
    if (ok) {
      failures = 0;
      stop_->WaitFor(settings_.pollPeriod);
    } else {
      RecordFailure();
      stop_->WaitFor(Backoff(++failures));
    }
  }
}

bool TimePoller::PollOnce(const net::HostPort& host) {
  net::ExchangeResult r = client_.ReadAll(host, settings_.limits, stop_.get());
  if (r.status != net::NetStatus::Ok || r.reply.empty()) return false;
  auto parsed = ParseDaytimeReply(r.reply);
  // A server that answers a time before this program was built (the year 2000, say)
  // is as good as none: taken as a success it would leave the network state "online"
  // while the clock guard and the resets stood still on an invalid or past time.
  if (!parsed || engine::ToUnixSeconds(*parsed) < settings_.earliest) return false;
  int64_t seconds = settings_.disconnectTest ? kMinimumTime : engine::ToUnixSeconds(*parsed);
  {
    std::lock_guard lock(timestampMutex_);
    serverTime_.store(seconds);
    polledAt_ = MonotonicNow();
    timestamp_ = TimestampText(seconds);
  }
  networkCount_.store(0);
  return true;
}

void TimePoller::RecordFailure() {
  if (stop_->IsSet()) return;
  networkCount_.fetch_add(1);
  std::lock_guard lock(timestampMutex_);
  // Device time only fills an empty text, so a later failure leaves the last server timestamp in
  // place.
  if (timestamp_.empty()) timestamp_ = TimestampText(DeviceNow());
}

}  // namespace core
