// Positions of days within a month, from the weekdays of the month's first and last day.
#include "engine/OrbMonthPositions.h"

#include "toolkit/DateUtils.h"

namespace {

// The shape of a month: its length and the weekdays (1 = Monday .. 7 = Sunday) of its first
// and last day. Length 0 for a month outside 1..12.
struct TMonthShape {
  int Days = 0;
  int FirstWeekDay = 0;
  int LastWeekDay = 0;
};

TMonthShape ShapeOf(std::int32_t year, int month) {
  if (month < 1 || month > 12) return {};
  TMonthShape shape;
  shape.Days = static_cast<int>(DaysInMonthOfYear(year, static_cast<unsigned>(month)));
  const std::int64_t first = CivilToDays(year, static_cast<unsigned>(month), 1);
  // Day 0 (30 December 1899) was a Saturday.
  shape.FirstWeekDay = static_cast<int>(((first + 5) % 7 + 7) % 7) + 1;
  shape.LastWeekDay = (shape.FirstWeekDay - 1 + shape.Days - 1) % 7 + 1;
  return shape;
}

bool IsWeekDay(int dayOfWeek) {
  return dayOfWeek <= 5;
}

// The weekday that lies `days` after day 1 of the shape (negative: before).
int WeekDayAfterFirst(const TMonthShape& m, std::int64_t days) {
  return static_cast<int>(((m.FirstWeekDay - 1 + days) % 7 + 7) % 7) + 1;
}

// A day of the month, or 0 when it falls outside.
int InMonth(const TMonthShape& m, std::int64_t day) {
  return day >= 1 && day <= m.Days ? static_cast<int>(day) : 0;
}

int FirstWeekDayOf(const TMonthShape& m) {
  return IsWeekDay(m.FirstWeekDay) ? 1 : 9 - m.FirstWeekDay;
}
int LastWeekDayOf(const TMonthShape& m) {
  return IsWeekDay(m.LastWeekDay) ? m.Days : m.Days - m.LastWeekDay + 5;
}
int FirstWeekendDayOf(const TMonthShape& m) {
  return IsWeekDay(m.FirstWeekDay) ? 7 - m.FirstWeekDay : 1;
}
int LastWeekendDayOf(const TMonthShape& m) {
  return IsWeekDay(m.LastWeekDay) ? m.Days - m.LastWeekDay : m.Days;
}
int FirstDayOfWeekOf(const TMonthShape& m, int dayOfWeek) {
  if (dayOfWeek == m.FirstWeekDay) return 1;
  return dayOfWeek > m.FirstWeekDay ? dayOfWeek - m.FirstWeekDay + 1
                                    : dayOfWeek - m.FirstWeekDay + 8;
}
int LastDayOfWeekOf(const TMonthShape& m, int dayOfWeek) {
  if (dayOfWeek == m.LastWeekDay) return m.Days;
  return dayOfWeek < m.LastWeekDay ? m.Days - (m.LastWeekDay - dayOfWeek)
                                   : m.Days - (7 - dayOfWeek + m.LastWeekDay);
}

bool IsDayOfWeek(int dayOfWeek) {
  return dayOfWeek >= 1 && dayOfWeek <= 7;
}

}  // namespace

int FirstWeekDay(std::int32_t year, int month) {
  const TMonthShape m = ShapeOf(year, month);
  return m.Days ? FirstWeekDayOf(m) : 0;
}

int LastWeekDay(std::int32_t year, int month) {
  const TMonthShape m = ShapeOf(year, month);
  return m.Days ? LastWeekDayOf(m) : 0;
}

int IndexedWeekDay(std::int32_t year, int month, int index) {
  const TMonthShape m = ShapeOf(year, month);
  if (!m.Days || index == 0) return 0;
  // Each further weekday is one day on, plus the weekend for every Friday passed.
  if (index > 0) {
    const int from = FirstWeekDayOf(m);
    const std::int64_t steps = static_cast<std::int64_t>(index) - 1;
    const std::int64_t fromSlot = WeekDayAfterFirst(m, from - 1) - 1;  // Monday 0 .. Friday 4
    return InMonth(m, from + steps + 2 * ((fromSlot + steps) / 5));
  }
  const int from = LastWeekDayOf(m);
  const std::int64_t steps = -static_cast<std::int64_t>(index) - 1;
  const std::int64_t fromSlot = 5 - WeekDayAfterFirst(m, from - 1);  // Friday 0 .. Monday 4
  return InMonth(m, from - steps - 2 * ((fromSlot + steps) / 5));
}

int FirstWeekendDay(std::int32_t year, int month) {
  const TMonthShape m = ShapeOf(year, month);
  return m.Days ? FirstWeekendDayOf(m) : 0;
}

int LastWeekendDay(std::int32_t year, int month) {
  const TMonthShape m = ShapeOf(year, month);
  return m.Days ? LastWeekendDayOf(m) : 0;
}

int IndexedWeekendDay(std::int32_t year, int month, int index) {
  const TMonthShape m = ShapeOf(year, month);
  if (!m.Days || index == 0) return 0;
  // Weekend days come in pairs a week apart: Saturday, Sunday, Saturday + 7, Sunday + 7, ...
  if (index > 0) {
    const int from = FirstWeekendDayOf(m);
    const std::int64_t fromSlot = WeekDayAfterFirst(m, from - 1) == 7 ? 1 : 0;  // Saturday 0
    const std::int64_t slot = fromSlot + static_cast<std::int64_t>(index) - 1;
    return InMonth(m, from - fromSlot + 7 * (slot / 2) + slot % 2);
  }
  const int from = LastWeekendDayOf(m);
  const std::int64_t fromSlot = WeekDayAfterFirst(m, from - 1) == 6 ? 1 : 0;  // Sunday 0
  const std::int64_t slot = fromSlot - static_cast<std::int64_t>(index) - 1;
  return InMonth(m, from + fromSlot - 7 * (slot / 2) - slot % 2);
}

int FirstDayOfWeek(std::int32_t year, int month, int dayOfWeek) {
  const TMonthShape m = ShapeOf(year, month);
  return m.Days && IsDayOfWeek(dayOfWeek) ? FirstDayOfWeekOf(m, dayOfWeek) : 0;
}

int LastDayOfWeek(std::int32_t year, int month, int dayOfWeek) {
  const TMonthShape m = ShapeOf(year, month);
  return m.Days && IsDayOfWeek(dayOfWeek) ? LastDayOfWeekOf(m, dayOfWeek) : 0;
}

int IndexedDayOfWeek(std::int32_t year, int month, int dayOfWeek, int index) {
  const TMonthShape m = ShapeOf(year, month);
  if (!m.Days || !IsDayOfWeek(dayOfWeek) || index == 0) return 0;
  if (index > 0) {
    return InMonth(m, FirstDayOfWeekOf(m, dayOfWeek) + (static_cast<std::int64_t>(index) - 1) * 7);
  }
  return InMonth(m, LastDayOfWeekOf(m, dayOfWeek) - (-static_cast<std::int64_t>(index) - 1) * 7);
}
