// Day numbers of the schedule engine (day 1 is 1 January of year 1, proleptic Gregorian) and
// the civil dates they stand for, computed arithmetically for the recurring kinds.
//
// Years are 64-bit so that month and year steps of any interval can be added without
// overflow; a day that lies beyond the range of a stamp's Date is "beyond the calendar".
#pragma once

#include <cstdint>
#include <limits>

#include "engine/OrbTimeStamp.h"

namespace orb {

struct TCivilDate {
  std::int64_t Year = 0;
  int Month = 0;  // 1 .. 12
  int Day = 0;    // 1 .. 31
};

namespace day_numbers_detail {
// Day number of 1 January 1970, the origin of the era arithmetic below.
inline constexpr std::int64_t UnixEpoch = 719'163;
inline constexpr std::int64_t DaysPerEra = 146'097;  // 400 Gregorian years

// a / b rounded toward minus infinity, for b > 0 (and a far above the smallest int64).
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return (a >= 0 ? a : a - (b - 1)) / b;
}
}  // namespace day_numbers_detail

// Divisible by 4, and not by 100 unless by 400 (that is, given 100, by 16), for every year.
constexpr bool IsLeapCivilYear(std::int64_t year) {
  return (year & 3) == 0 && (year % 100 != 0 || (year & 15) == 0);
}

namespace day_numbers_detail {
inline constexpr int DaysOfMonths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}

constexpr int DaysInCivilMonth(std::int64_t year, int month) {
  return month == 2 && IsLeapCivilYear(year) ? 29 : day_numbers_detail::DaysOfMonths[month - 1];
}

// Day number of a date; the month must be 1 to 12 and the day 1 to 31.
constexpr std::int64_t CivilToDayNumber(std::int64_t year, int month, int day) {
  using namespace day_numbers_detail;
  const std::int64_t y = year - (month <= 2);
  const std::int64_t era = FloorDiv(y, 400);
  const auto yearOfEra = static_cast<std::uint32_t>(y - era * 400);
  const auto m = static_cast<std::uint32_t>(month);
  const std::uint32_t dayOfYear =
      (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + static_cast<std::uint32_t>(day) - 1;
  const std::uint32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * DaysPerEra + dayOfEra - 719'468 + UnixEpoch;
}

constexpr TCivilDate DayNumberToCivil(std::int32_t date) {
  using namespace day_numbers_detail;
  const std::int64_t z = std::int64_t{date} - UnixEpoch + 719'468;
  const std::int64_t era = FloorDiv(z, DaysPerEra);
  const auto dayOfEra = static_cast<std::uint32_t>(z - era * DaysPerEra);
  const std::uint32_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::uint32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::uint32_t mp = (5 * dayOfYear + 2) / 153;
  const auto day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  const auto month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yearOfEra + era * 400 + (month <= 2), month, day};
}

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

// Day of the week of a day number as 0 (Monday) to 6 (Sunday), for every day number: shifted
// by a whole number of weeks so that one unsigned remainder serves for negative days too.
constexpr int WeekDayIndex(std::int32_t date) {
  constexpr std::int64_t WeeksShift = std::int64_t{7} << 31;  // more than any negative day
  return static_cast<int>(static_cast<std::uint64_t>(std::int64_t{date} - 1 + WeeksShift) % 7);
}

static_assert(CivilToDayNumber(1, 1, 1) == 1);
static_assert(CivilToDayNumber(1899, 12, 30) == DateDelta);
static_assert(DayNumberToCivil(DateDelta).Year == 1899 && DayNumberToCivil(DateDelta).Day == 30);
static_assert(WeekDayIndex(1) == 0 && WeekDayIndex(0) == 6);
static_assert(WeekDayIndex(std::numeric_limits<std::int32_t>::min()) == 4);  // a Friday
static_assert(WeekDayIndex(std::numeric_limits<std::int32_t>::max()) == 0);
static_assert(WeekDayIndex(-6) == 0 && WeekDayIndex(-7) == 6);
static_assert(IsLeapCivilYear(2000) && IsLeapCivilYear(-400) && IsLeapCivilYear(-4) &&
              IsLeapCivilYear(0) && !IsLeapCivilYear(1900) && !IsLeapCivilYear(-100) &&
              !IsLeapCivilYear(-1) && !IsLeapCivilYear(2023));
static_assert(day_numbers_detail::FloorDiv(-1, 12) == -1 &&
              day_numbers_detail::FloorDiv(-12, 12) == -1 &&
              day_numbers_detail::FloorDiv(-13, 12) == -2 &&
              day_numbers_detail::FloorDiv(11, 12) == 0);

// Months counted from January of year 0, so that adding months needs no carry.
constexpr std::int64_t MonthCount(std::int64_t year, int month) {
  return year * 12 + month - 1;
}
constexpr std::int64_t YearOfMonthCount(std::int64_t count) {
  return day_numbers_detail::FloorDiv(count, 12);
}
constexpr int MonthOfMonthCount(std::int64_t count) {
  return static_cast<int>(count - YearOfMonthCount(count) * 12) + 1;
}

}  // namespace orb
