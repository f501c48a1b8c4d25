#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace services {

// A token bucket per key (an account id, an address): each call takes a token, the
// bucket refills at `perSecond` up to `burst`. Safe from several threads.
class RateLimiter {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  RateLimiter(double perSecond, double burst, Clock clock = std::chrono::steady_clock::now);

  // 0 when the call may go on (its token is taken); else the whole seconds, at least
  // 1, after which a token will be there again.
  int Take(const std::string& key);

 private:
  struct Bucket {
    double tokens;
    std::chrono::steady_clock::time_point at;
  };
  void ForgetFullBuckets(std::chrono::steady_clock::time_point now);

  double perSecond_, burst_;
  Clock clock_;
  std::mutex mutex_;
  std::map<std::string, Bucket> buckets_;
  size_t takesSinceSweep_ = 0;
};

// The accounts' limit on every backend: 20 calls a second, 60 at once.
inline constexpr double kAccountCallsPerSecond = 20;
inline constexpr double kAccountCallBurst = 60;

}  // namespace services
