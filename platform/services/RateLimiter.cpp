#include "platform/services/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace services {

RateLimiter::RateLimiter(double perSecond, double burst, Clock clock)
    : perSecond_(perSecond), burst_(burst), clock_(std::move(clock)) {}

int RateLimiter::Take(const std::string& key) {
  auto now = clock_();
  std::lock_guard lock(mutex_);
  if (++takesSinceSweep_ >= 4096) ForgetFullBuckets(now);
  auto [it, made] = buckets_.try_emplace(key, Bucket{burst_, now});
  Bucket& b = it->second;
  double elapsed = std::chrono::duration<double>(now - b.at).count();
  b.tokens = std::min(burst_, b.tokens + std::max(0.0, elapsed) * perSecond_);
  b.at = now;
  if (b.tokens >= 1) {
    b.tokens -= 1;
    return 0;
  }
  return std::max(1, static_cast<int>(std::ceil((1 - b.tokens) / perSecond_)));
}

// A bucket that has refilled is the same as none: dropping it keeps the map to the
// keys that called lately.
void RateLimiter::ForgetFullBuckets(std::chrono::steady_clock::time_point now) {
  takesSinceSweep_ = 0;
  std::erase_if(buckets_, [&](const auto& entry) {
    double elapsed = std::chrono::duration<double>(now - entry.second.at).count();
    return entry.second.tokens + elapsed * perSecond_ >= burst_;
  });
}

}  // namespace services
