// Positions of days within a month, computed from the weekdays of its first and last day,
// without a loop over the days. Each returns a day of the month, or 0 where the asked-for day
// does not exist (also for a month outside 1..12 or a DayOfWeek outside 1..7). Index counts
// from the start (1 = first) when positive and from the end (-1 = last) when negative; an
// Index of 0 gives 0. DayOfWeek is 1 (Monday) to 7 (Sunday). Weekdays are Monday to Friday,
// weekend days Saturday and Sunday.
//
// Inline: the monthly and yearly kinds ask for one position per month they visit.
#pragma once

#include <cstdint>

#include <orbschedule/toolkit/CivilCalendar.h>

namespace orb {

// The length of a month and the weekdays (1 = Monday .. 7 = Sunday) of its first and last day;
// Days 0 for a month outside 1..12.
struct TMonthShape {
  int Days = 0;
  int First = 0;
  int Last = 0;
};

// The shape of the month that begins on day number `firstDay` and has `days` days.
constexpr TMonthShape MonthShapeAt(std::int64_t firstDay, int days) {
  return {days, IsoWeekDay(firstDay), IsoWeekDay(firstDay + days - 1)};
}

constexpr TMonthShape MonthShape(std::int32_t year, int month) {
  const int days = DaysInCivilMonth(year, month);
  if (days == 0) return {};
  return MonthShapeAt(CivilToDayNumber(year, month, 1), days);
}

namespace month_positions_detail {

// A day of the month, or 0 when it falls outside.
constexpr int InMonth(const TMonthShape& m, std::int64_t day) {
  return day >= 1 && day <= m.Days ? static_cast<int>(day) : 0;
}

constexpr bool IsWeekDay(int dayOfWeek) {
  return dayOfWeek <= 5;
}

// |index| - 1: the steps from the first or last such day to the one asked for.
constexpr std::int64_t StepsOf(int index) {
  return (index > 0 ? std::int64_t{index} : -std::int64_t{index}) - 1;
}

}  // namespace month_positions_detail

// The positions in a month of a known shape, for callers that already know its first day and
// its length (the monthly and yearly kinds); the forms by year and month below use them.
constexpr int IndexedWeekDay(const TMonthShape& m, int index) {
  using namespace month_positions_detail;
  if (m.Days == 0 || index == 0) return 0;
  // Each further weekday is one day on, plus the weekend for every Friday passed.
  const std::int64_t steps = StepsOf(index);
  if (index > 0) {
    const int first = IsWeekDay(m.First) ? 1 : 9 - m.First;          // a Monday after a weekend
    const std::int64_t slot = IsWeekDay(m.First) ? m.First - 1 : 0;  // Monday 0 .. Friday 4
    return InMonth(m, first + steps + 2 * ((slot + steps) / 5));
  }
  const int last = IsWeekDay(m.Last) ? m.Days : m.Days - m.Last + 5;  // a Friday before one
  const std::int64_t slot = IsWeekDay(m.Last) ? 5 - m.Last : 0;       // Friday 0 .. Monday 4
  return InMonth(m, last - steps - 2 * ((slot + steps) / 5));
}

constexpr int IndexedWeekendDay(const TMonthShape& m, int index) {
  using namespace month_positions_detail;
  if (m.Days == 0 || index == 0) return 0;
  // Weekend days come in pairs a week apart: Saturday, Sunday, Saturday + 7, Sunday + 7, ...
  const std::int64_t steps = StepsOf(index);
  if (index > 0) {
    const int first = IsWeekDay(m.First) ? 7 - m.First : 1;    // a Saturday after weekdays
    const std::int64_t slot = (m.First == 7 ? 1 : 0) + steps;  // Saturday 0
    return InMonth(m, first - (slot - steps) + 7 * (slot / 2) + slot % 2);
  }
  const int last = IsWeekDay(m.Last) ? m.Days - m.Last : m.Days;  // a Sunday before weekdays
  const std::int64_t slot = (m.Last == 6 ? 1 : 0) + steps;        // Sunday 0
  return InMonth(m, last + (slot - steps) - 7 * (slot / 2) - slot % 2);
}

constexpr int IndexedDayOfWeek(const TMonthShape& m, int dayOfWeek, int index) {
  using namespace month_positions_detail;
  if (m.Days == 0 || index == 0 || dayOfWeek < 1 || dayOfWeek > 7) return 0;
  const std::int64_t steps = StepsOf(index);
  if (index > 0) {
    const int first = dayOfWeek >= m.First ? dayOfWeek - m.First + 1 : dayOfWeek - m.First + 8;
    return InMonth(m, first + steps * 7);
  }
  const int last =
      dayOfWeek <= m.Last ? m.Days - (m.Last - dayOfWeek) : m.Days - (7 - dayOfWeek + m.Last);
  return InMonth(m, last - steps * 7);
}

constexpr int IndexedWeekDay(std::int32_t year, int month, int index) {
  return IndexedWeekDay(MonthShape(year, month), index);
}

constexpr int IndexedWeekendDay(std::int32_t year, int month, int index) {
  return IndexedWeekendDay(MonthShape(year, month), index);
}

constexpr int IndexedDayOfWeek(std::int32_t year, int month, int dayOfWeek, int index) {
  return IndexedDayOfWeek(MonthShape(year, month), dayOfWeek, index);
}

// The first and the last of each kind of day: the indexed position with Index 1 and -1.
constexpr int FirstWeekDay(std::int32_t year, int month) {
  return IndexedWeekDay(year, month, 1);
}
constexpr int LastWeekDay(std::int32_t year, int month) {
  return IndexedWeekDay(year, month, -1);
}
constexpr int FirstWeekendDay(std::int32_t year, int month) {
  return IndexedWeekendDay(year, month, 1);
}
constexpr int LastWeekendDay(std::int32_t year, int month) {
  return IndexedWeekendDay(year, month, -1);
}
constexpr int FirstDayOfWeek(std::int32_t year, int month, int dayOfWeek) {
  return IndexedDayOfWeek(year, month, dayOfWeek, 1);
}
constexpr int LastDayOfWeek(std::int32_t year, int month, int dayOfWeek) {
  return IndexedDayOfWeek(year, month, dayOfWeek, -1);
}

}  // namespace orb
