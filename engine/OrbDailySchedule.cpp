#include "engine/OrbDailySchedule.h"

namespace orb {

bool TOrbDailySchedule::IsValidDay(const TTimeStamp& stamp) const {
  if (FEveryWeekDay) return WeekDayIndex(stamp.Date) < Saturday;
  return DaysFromStart(stamp) % FInterval == 0;
}

TTimeStamp TOrbDailySchedule::NextValidDay(const TTimeStamp& stamp) const {
  TTimeStamp result = stamp;
  MoveToValidDay(result);
  if (result != stamp) return result;
  if (FEveryWeekDay) {
    if (StoreDayNumber(result, std::int64_t{result.Date} + 1)) MoveToValidDay(result);
  } else {
    StoreDayNumber(result, std::int64_t{result.Date} + FInterval);
  }
  return result;
}

bool TOrbDailySchedule::EveryWeekDay() const {
  CheckActiveKind();
  return FEveryWeekDay;
}

std::uint32_t TOrbDailySchedule::Interval() const {
  CheckActiveKind();
  return FEveryWeekDay ? 0 : FInterval;
}

std::uint32_t TOrbDailySchedule::Interval2() const {
  CheckActiveKind();
  return FEveryWeekDay ? 0 : FInterval2;
}

void TOrbDailySchedule::SetEveryWeekDay(bool value) {
  CheckActiveKind();
  FEveryWeekDay = value;
}

void TOrbDailySchedule::SetInterval(std::uint32_t value) {
  CheckActiveKind();
  if (value == 0) RaiseScheduleError(orbresources::rsscheduleintervalzero);
  FEveryWeekDay = false;
  FInterval = value;
  FByInterval = TFastRemainder(value);
}

void TOrbDailySchedule::SetInterval2(std::uint32_t value) {
  CheckActiveKind();
  FEveryWeekDay = false;
  FInterval2 = value;
}

}  // namespace orb
