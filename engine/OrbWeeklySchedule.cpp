#include "engine/OrbWeeklySchedule.h"

namespace orb {

bool TOrbWeeklySchedule::IsValidDay(const TTimeStamp& stamp) const {
  return IsValidDay(stamp.Date, Schedule().StartDate().Date);
}

TScheduleWeekDays TOrbWeeklySchedule::DaysOfWeek() const {
  CheckActiveKind();
  return FDaysOfWeek;
}

std::uint32_t TOrbWeeklySchedule::Interval() const {
  CheckActiveKind();
  return FInterval;
}

std::uint32_t TOrbWeeklySchedule::Interval2() const {
  CheckActiveKind();
  return FInterval2;
}

void TOrbWeeklySchedule::SetDaysOfWeek(TScheduleWeekDays value) {
  CheckActiveKind();
  // A set without any of the seven days (the empty set, or only the "no day" bit) would leave
  // the schedule without a day to fire on.
  if ((value.Bits() & AllWeekDays) == 0) RaiseScheduleError(orbresources::rsschedulenodayspecified);
  // bit 7 names no day
  FDaysOfWeek = TScheduleWeekDays::FromBits(static_cast<std::uint8_t>(value.Bits() & AllWeekDays));
}

void TOrbWeeklySchedule::SetInterval(std::uint32_t value) {
  CheckActiveKind();
  if (value == 0) RaiseScheduleError(orbresources::rsscheduleintervalzero);
  FInterval = value;
  FByInterval = TFastRemainder(value);
}

void TOrbWeeklySchedule::SetInterval2(std::uint32_t value) {
  CheckActiveKind();
  if (value == 0) RaiseScheduleError(orbresources::rsscheduleintervalzero);
  FInterval2 = value;
}

}  // namespace orb
