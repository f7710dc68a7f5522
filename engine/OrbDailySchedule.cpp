/*
 * Finds, steps through and counts the valid days of a daily schedule, by day number. FEveryWeekDay
 * picks between Monday to Friday and a fixed interval from the start day, and setting either
 * interval switches to the latter. Counting and jumping ahead use arithmetic instead of visiting
 * days, so they must agree with IsValidDay and MoveToValidDay.
 */
#include "engine/OrbDailySchedule.h"

namespace orb {

bool TOrbDailySchedule::IsValidDay(const TTimeStamp& stamp) const {
  if (FEveryWeekDay) return WeekDayIndex(stamp.Date) < Saturday;
  return DaysFromStart(stamp) % FIntervals.Interval() == 0;
}

TTimeStamp TOrbDailySchedule::NextValidDay(const TTimeStamp& stamp) const {
  TTimeStamp result = stamp;
  MoveToValidDay(result);
  // A stamp on an invalid day has already moved to the next valid one; only a valid day needs a
  // further step.
  if (result != stamp) return result;
  if (FEveryWeekDay) {
    // Past the calendar's end the date is a marker that must not be moved to a weekday.
    if (StoreDayNumber(result, std::int64_t{result.Date} + 1)) MoveToValidDay(result);
  } else {
    StoreDayNumber(result, std::int64_t{result.Date} + FIntervals.Interval());
  }
  return result;
}

std::int64_t TOrbDailySchedule::CountValidDays(std::int32_t first, std::int32_t last) const {
  if (last < first) return 0;
  const std::int64_t days = std::int64_t{last} - first + 1;
  if (FEveryWeekDay) {
    // Five in every whole week, and the Mondays to Fridays of the days left over.
    std::int64_t count = days / 7 * 5;
    // Ten days from a Saturday: the whole week gives 5, and Saturday, Sunday and Monday left over
    // add 1, making 6.
    for (int i = 0, weekDay = WeekDayIndex(first); i < days % 7; ++i, weekDay = (weekDay + 1) % 7) {
      if (weekDay < Saturday) ++count;
    }
    return count;
  }
  // The multiples of Interval among the distances from the start day.
  const std::int64_t start = Schedule().StartDate().Date;
  // Rounds down for last and up for first. With start 100 and interval 3, days 101 to 109 give 3 -
  // 1 + 1 = 3: 103, 106 and 109.
  return (last - start) / FIntervals.Interval() -
         (first - start + FIntervals.Interval() - 1) / FIntervals.Interval() + 1;
}

// Expects `day` to be valid itself; n = 0 returns it.
std::int32_t TOrbDailySchedule::ValidDayAfter(std::int32_t day, std::int64_t n) const {
  if (!FEveryWeekDay) return static_cast<std::int32_t>(day + n * FIntervals.Interval());
  // Counted in weekdays from the Monday of the day's week.
  const std::int64_t rank = WeekDayIndex(day) + n;
  // Thursday (3) and n = 3 give rank 6: one week and one day after Monday, so Tuesday.
  return static_cast<std::int32_t>(day - WeekDayIndex(day) + rank / 5 * 7 + rank % 5);
}

bool TOrbDailySchedule::EveryWeekDay() const {
  CheckActiveKind();
  return FEveryWeekDay;
}

std::uint32_t TOrbDailySchedule::Interval() const {
  CheckActiveKind();
  return FEveryWeekDay ? 0 : FIntervals.Interval();
}

std::uint32_t TOrbDailySchedule::Interval2() const {
  CheckActiveKind();
  return FEveryWeekDay ? 0 : FIntervals.Interval2();
}

void TOrbDailySchedule::SetEveryWeekDay(bool value) {
  CheckActiveKind();
  FEveryWeekDay = value;
}

void TOrbDailySchedule::SetInterval(std::uint32_t value) {
  CheckActiveKind();
  FIntervals.SetInterval(value);
  FEveryWeekDay = false;
}

void TOrbDailySchedule::SetInterval2(std::uint32_t value) {
  CheckActiveKind();
  FEveryWeekDay = false;
  FIntervals.SetInterval2(value, true);
}

}  // namespace orb
