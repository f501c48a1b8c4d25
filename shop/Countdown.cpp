/*
 * Counts whole seconds of frame time since the server's remaining time last changed; a change in
 * either direction restarts the count from the new value.
 */
#include "shop/Countdown.h"

#include <cstdio>

namespace shop {

void Countdown::Step(int64_t remaining, double frameSeconds) {
  // started_ lets the first call take its value even if that equals the initial 0.
  if (!started_ || remaining != remaining_) {
    started_ = true;
    remaining_ = remaining;
    secondsSince_ = 0;
    tick_ = 0;
    return;
  }
  tick_ += frameSeconds;
  // One long frame can hold several seconds: 0.5 left over plus 2.7 counts 3 and keeps 0.2 for the
  // next frame.
  while (tick_ >= 1) {
    tick_ -= 1;
    ++secondsSince_;
  }
}

// 90061 seconds, a day and 01:01:01, gives "01:01:01".
std::string Countdown::HoursText(int64_t seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

std::string Countdown::MinutesText(int64_t seconds) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds / 60 % 60),
                static_cast<int>(seconds % 60));
  return text;
}

}  // namespace shop
