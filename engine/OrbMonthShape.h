// The shape of a month (its length and the weekdays of its first and last day) and the
// positions of days within it, computed from the shape alone, without a loop over the days.
// Index counts from the start (1 = first) when positive and from the end (-1 = last) when
// negative; a position outside the month is 0. DayOfWeek is 1 (Monday) to 7 (Sunday).
#pragma once

#include <cstdint>

#include "engine/OrbDayNumbers.h"

namespace orb {

struct TMonthShape {
  int Days = 0;          // 28 to 31; 0 for a month outside 1..12
  int FirstWeekDay = 0;  // 1 = Monday .. 7 = Sunday
  int LastWeekDay = 0;
};

// The month whose day 1 has the day number `firstDay` (day 1 being a Monday) and which has
// `days` days.
constexpr TMonthShape MonthShapeFrom(std::int64_t firstDay, int days) {
  // Shifted by whole weeks so that one unsigned remainder serves for the days of every
  // 32-bit year (their numbers lie within 2^40 of day 0).
  constexpr std::int64_t WeeksShift = std::int64_t{7} << 40;
  const int first = static_cast<int>(static_cast<std::uint64_t>(firstDay - 1 + WeeksShift) % 7) + 1;
  return {days, first, (first - 1 + days - 1) % 7 + 1};
}

// The positions are inline: the monthly and yearly kinds use them for every event.

namespace month_shape_detail {

inline bool IsWeekDay(int dayOfWeek) {
  return dayOfWeek <= 5;
}

// The weekday that lies `days` after day 1 of the month (negative: before).
inline int WeekDayAfterFirst(const TMonthShape& m, std::int64_t days) {
  return static_cast<int>(((m.FirstWeekDay - 1 + days) % 7 + 7) % 7) + 1;
}

// A day of the month, or 0 when it falls outside.
inline int InMonth(const TMonthShape& m, std::int64_t day) {
  return day >= 1 && day <= m.Days ? static_cast<int>(day) : 0;
}

}  // namespace month_shape_detail

// The shape of a month of a year; Days 0 for a month outside 1..12.
inline TMonthShape MonthShapeOf(std::int32_t year, int month) {
  if (month < 1 || month > 12) return {};
  return MonthShapeFrom(CivilToDayNumber(year, month, 1), DaysInCivilMonth(year, month));
}

// The positions; the shape must be one of a real month and DayOfWeek within 1..7.
inline int FirstWeekDayIn(const TMonthShape& m) {
  return month_shape_detail::IsWeekDay(m.FirstWeekDay) ? 1 : 9 - m.FirstWeekDay;
}

inline int LastWeekDayIn(const TMonthShape& m) {
  return month_shape_detail::IsWeekDay(m.LastWeekDay) ? m.Days : m.Days - m.LastWeekDay + 5;
}

inline int IndexedWeekDayIn(const TMonthShape& m, int index) {
  if (index == 0) return 0;
  // Each further weekday is one day on, plus the weekend for every Friday passed.
  if (index > 0) {
    const int from = FirstWeekDayIn(m);
    const std::int64_t steps = static_cast<std::int64_t>(index) - 1;
    const std::int64_t fromSlot =
        month_shape_detail::WeekDayAfterFirst(m, from - 1) - 1;  // Monday 0 .. Friday 4
    return month_shape_detail::InMonth(m, from + steps + 2 * ((fromSlot + steps) / 5));
  }
  const int from = LastWeekDayIn(m);
  const std::int64_t steps = -static_cast<std::int64_t>(index) - 1;
  const std::int64_t fromSlot =
      5 - month_shape_detail::WeekDayAfterFirst(m, from - 1);  // Friday 0 .. Monday 4
  return month_shape_detail::InMonth(m, from - steps - 2 * ((fromSlot + steps) / 5));
}

inline int FirstWeekendDayIn(const TMonthShape& m) {
  return month_shape_detail::IsWeekDay(m.FirstWeekDay) ? 7 - m.FirstWeekDay : 1;
}

inline int LastWeekendDayIn(const TMonthShape& m) {
  return month_shape_detail::IsWeekDay(m.LastWeekDay) ? m.Days - m.LastWeekDay : m.Days;
}

inline int IndexedWeekendDayIn(const TMonthShape& m, int index) {
  if (index == 0) return 0;
  // Weekend days come in pairs a week apart: Saturday, Sunday, Saturday + 7, Sunday + 7, ...
  if (index > 0) {
    const int from = FirstWeekendDayIn(m);
    const std::int64_t fromSlot =
        month_shape_detail::WeekDayAfterFirst(m, from - 1) == 7 ? 1 : 0;  // Saturday 0
    const std::int64_t slot = fromSlot + static_cast<std::int64_t>(index) - 1;
    return month_shape_detail::InMonth(m, from - fromSlot + 7 * (slot / 2) + slot % 2);
  }
  const int from = LastWeekendDayIn(m);
  const std::int64_t fromSlot =
      month_shape_detail::WeekDayAfterFirst(m, from - 1) == 6 ? 1 : 0;  // Sunday 0
  const std::int64_t slot = fromSlot - static_cast<std::int64_t>(index) - 1;
  return month_shape_detail::InMonth(m, from + fromSlot - 7 * (slot / 2) - slot % 2);
}

inline int FirstDayOfWeekIn(const TMonthShape& m, int dayOfWeek) {
  if (dayOfWeek == m.FirstWeekDay) return 1;
  return dayOfWeek > m.FirstWeekDay ? dayOfWeek - m.FirstWeekDay + 1
                                    : dayOfWeek - m.FirstWeekDay + 8;
}

inline int LastDayOfWeekIn(const TMonthShape& m, int dayOfWeek) {
  if (dayOfWeek == m.LastWeekDay) return m.Days;
  return dayOfWeek < m.LastWeekDay ? m.Days - (m.LastWeekDay - dayOfWeek)
                                   : m.Days - (7 - dayOfWeek + m.LastWeekDay);
}

inline int IndexedDayOfWeekIn(const TMonthShape& m, int dayOfWeek, int index) {
  if (index == 0) return 0;
  if (index > 0) {
    return month_shape_detail::InMonth(
        m, FirstDayOfWeekIn(m, dayOfWeek) + (static_cast<std::int64_t>(index) - 1) * 7);
  }
  return month_shape_detail::InMonth(
      m, LastDayOfWeekIn(m, dayOfWeek) - (-static_cast<std::int64_t>(index) - 1) * 7);
}

}  // namespace orb
