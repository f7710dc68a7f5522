#include "engine/OrbDailySchedule.h"

#include "engine/OrbDayNumbers.h"

namespace {
constexpr int Saturday = 5;  // WeekDayIndex of Saturday; Sunday is 6

// Days since the start day, as an unsigned number.
std::uint32_t DaysFromStart(const TTimeStamp& stamp, const IOrbSchedule& schedule) {
  return static_cast<std::uint32_t>(stamp.Date) -
         static_cast<std::uint32_t>(schedule.StartDate().Date);
}
}  // namespace

bool TOrbDailySchedule::IsValidDay(const TTimeStamp& stamp) const {
  if (FEveryWeekDay) return WeekDayIndex(stamp.Date) < Saturday;
  return DaysFromStart(stamp, Schedule()) % FInterval == 0;
}

void TOrbDailySchedule::MoveToValidDay(TTimeStamp& stamp) const {
  if (FEveryWeekDay) {
    const int weekDay = WeekDayIndex(stamp.Date);
    // Saturday and Sunday move on to the next Monday.
    if (weekDay >= Saturday) StoreDayNumber(stamp, std::int64_t{stamp.Date} + 7 - weekDay);
    return;
  }
  if (FInterval == 1) return;  // every day
  const std::uint32_t behind = DaysFromStart(stamp, Schedule()) % FInterval;
  if (behind != 0) StoreDayNumber(stamp, std::int64_t{stamp.Date} + (FInterval - behind));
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
}

void TOrbDailySchedule::SetInterval2(std::uint32_t value) {
  CheckActiveKind();
  FEveryWeekDay = false;
  FInterval2 = value;
}
