/*
 * Guards the settings from which the header's inline methods compute event times. The setters keep
 * StartTime <= EndTime < one day and Interval above 0, and check a value before storing it. A
 * nonzero Interval2 selects the random pattern.
 */
#include "engine/OrbDayFrequency.h"

namespace orb {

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
  // Moving a window later therefore means setting the start first, then the end.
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
    // GridEventsPerDay divides by the interval, so 0 can't be stored. Raising EndTime later gives
    // an event every millisecond.
    value = 1;
  }
  FInterval = value;
  // FGrid must always divide by the current FInterval.
  FGrid = TFastRemainder(value);
}

void TOrbDayFrequency::SetInterval2(std::uint32_t value) {
  if (value == FInterval2) return;
  if (value >= DayLength()) RaiseScheduleError(orbresources::rsscheduleinvalidtime);
  FInterval2 = value;
}

TTimeStamp TOrbDayFrequency::NextOffGridTime(const TTimeStamp& stamp) const {
  const auto sinceStart = static_cast<std::uint32_t>(std::int64_t{stamp.Time} - FStartTime);
  // With start 1000 and interval 500, time 1700 is 200 past a grid point, so next is 1700 + 300 =
  // 2000.
  const std::int64_t next = std::int64_t{stamp.Time} + (FInterval - FGrid.Of(sinceStart));
  if (next > FEndTime) return NullTimeStamp();
  return {static_cast<std::int32_t>(next), stamp.Date};
}

}  // namespace orb
