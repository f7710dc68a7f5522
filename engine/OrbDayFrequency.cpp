#include "engine/OrbDayFrequency.h"

#include "engine/OrbRandom.h"

namespace {
// Exclusive upper bound of every time of day and of every interval.
constexpr std::uint32_t DayLength() {
  return static_cast<std::uint32_t>(HoursToMSecs(24));
}
}  // namespace

void TOrbDayFrequency::SetStartTime(std::uint32_t value) {
  if (value == FStartTime) return;
  if (value >= DayLength()) RaiseScheduleError(orbresources::rsscheduleinvalidtime);
  FStartTime = value;
  if (FEndTime < FStartTime) FEndTime = FStartTime;
}

void TOrbDayFrequency::SetEndTime(std::uint32_t value) {
  if (value == FEndTime) return;
  if (value < FStartTime) RaiseScheduleError(orbresources::rsscheduleendbeforestart);
  if (value >= DayLength()) RaiseScheduleError(orbresources::rsscheduleinvalidtime);
  FEndTime = value;
}

void TOrbDayFrequency::SetInterval(std::uint32_t value) {
  if (value == FInterval) return;
  if (value >= DayLength()) RaiseScheduleError(orbresources::rsscheduleinvalidtime);
  if (value == 0) {
    // Once a day: the grid point after StartTime already lies beyond EndTime.
    FEndTime = FStartTime;
    FInterval = 1;
    return;
  }
  FInterval = value;
}

void TOrbDayFrequency::SetInterval2(std::uint32_t value) {
  if (value == FInterval2) return;
  if (value >= DayLength()) RaiseScheduleError(orbresources::rsscheduleinvalidtime);
  FInterval2 = value;
}

TTimeStamp TOrbDayFrequency::NextValidTime(const TTimeStamp& stamp) const {
  // StartTime is below one day's length, so it compares as a signed number; a search time of
  // -1 lies before every StartTime.
  const std::int64_t start = FStartTime;
  const std::int64_t after = stamp.Time;
  std::int64_t next;
  if (start > after) {
    next = start;
  } else if (FInterval2 == 0) {
    // The first point of the grid StartTime + k * Interval strictly after the search time.
    const std::uint32_t behind = static_cast<std::uint32_t>(after - start) % FInterval;
    next = after + (FInterval - behind);
  } else {
    next = after +
           RandomRange(static_cast<std::int32_t>(FInterval), static_cast<std::int32_t>(FInterval2));
  }
  if (next > FEndTime) return NullTimeStamp();
  return {static_cast<std::int32_t>(next), stamp.Date};
}
