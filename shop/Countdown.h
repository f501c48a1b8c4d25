#pragma once

#include <cstdint>
#include <string>

namespace shop {

// The countdown of an offer or an advertisement cover between server-time updates:
// the server's remaining time holds still for seconds at a time, so the seconds since
// it last changed are counted here and taken off.
class Countdown {
 public:
  // Each frame: the remaining seconds by the server, and the frame's seconds.
  void Step(int64_t remaining, double frameSeconds);
  // The remaining seconds now; may be 0 or below.
  int64_t Left() const { return remaining_ - secondsSince_; }

  // "HH:MM:SS" of the hours within the day (whole days are not shown).
  static std::string HoursText(int64_t seconds);
  // "MM:SS" of the minutes within the hour (whole hours are not shown).
  static std::string MinutesText(int64_t seconds);

 private:
  int64_t remaining_ = 0;
  bool started_ = false;
  int64_t secondsSince_ = 0;
  double tick_ = 0;
};

}  // namespace shop
