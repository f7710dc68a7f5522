// The two intervals of a recurring kind: Interval, the step in days, weeks, months or years
// from the start, never 0, kept beside its fast remainder; and Interval2, a second count that
// is stored and reported but takes no part in the day arithmetic.
#pragma once

#include <cstdint>

#include "engine/OrbFastRemainder.h"
#include "engine/OrbResources.h"

namespace orb {

class TKindIntervals {
 public:
  std::uint32_t Interval() const noexcept { return FInterval; }
  std::uint32_t Interval2() const noexcept { return FInterval2; }
  // distance mod Interval.
  std::uint32_t Behind(std::uint32_t distance) const noexcept { return FByInterval.Of(distance); }

  // 0 fails with "Interval should be larger than 0" and changes nothing.
  void SetInterval(std::uint32_t value) {
    FInterval = NonZero(value);
    FByInterval = TFastRemainder(value);
  }
  // Likewise, unless the kind accepts an Interval2 of 0.
  void SetInterval2(std::uint32_t value, bool zeroAccepted = false) {
    FInterval2 = zeroAccepted ? value : NonZero(value);
  }

 private:
  static std::uint32_t NonZero(std::uint32_t value) {
    if (value == 0) RaiseScheduleError(orbresources::rsscheduleintervalzero);
    return value;
  }

  std::uint32_t FInterval = 1;
  TFastRemainder FByInterval{1};
  std::uint32_t FInterval2 = 0;
};

}  // namespace orb
