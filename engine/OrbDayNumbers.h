// Day numbers of the schedule engine (a stamp's Date: day 1 is 1 January of year 1) on the
// toolkit's civil calendar, with what the recurring kinds add to it: the bit of a weekday,
// counts of months, and the end of the range a stamp's Date can hold.
//
// Years are 64-bit so that month and year steps of any interval can be added without
// overflow; a day that lies beyond the range of a stamp's Date is "beyond the calendar".
#pragma once

#include <cstdint>
#include <limits>

#include "engine/OrbTimeStamp.h"
#include "toolkit/CivilCalendar.h"

namespace orb {

// The last year all of whose days fit into a stamp's Date.
inline constexpr std::int64_t LastCalendarYear =
    DayNumberToCivil(std::numeric_limits<std::int32_t>::max()).Year - 1;

// Stores `day` into stamp.Date and returns true, or, when the day lies beyond the calendar,
// returns false and marks the stamp as lying before every search (Date INT32_MIN), so that
// the next-event search finds no further event.
constexpr bool StoreDayNumber(TTimeStamp& stamp, std::int64_t day) {
  constexpr std::int64_t last = std::numeric_limits<std::int32_t>::max();
  if (day > last) {
    stamp.Date = std::numeric_limits<std::int32_t>::min();
    return false;
  }
  stamp.Date = static_cast<std::int32_t>(day);
  return true;
}

// The bit of the day's weekday in a set of week days: 0 (Monday) to 6 (Sunday).
constexpr int WeekDayIndex(std::int32_t date) {
  return IsoWeekDay(date) - 1;
}

// Months counted from January of year 0, so that adding months needs no carry.
constexpr std::int64_t MonthCount(std::int64_t year, int month) {
  return year * 12 + month - 1;
}
constexpr std::int64_t YearOfMonthCount(std::int64_t count) {
  return FloorDiv(count, 12);
}
constexpr int MonthOfMonthCount(std::int64_t count) {
  return static_cast<int>(FloorMod(count, 12)) + 1;
}

}  // namespace orb
