// The month positions of the schedule vocabulary, on the shape of the month asked for.
#include "engine/OrbMonthPositions.h"

#include "engine/OrbMonthShape.h"

namespace orb {

namespace {
// Answers each position query by building the month's shape from year and month, then passing it
// to the matching calculation on that shape. Those calculations require a real month and a day of
// the week within 1..7, so both are checked first and a failed check gives 0.
bool IsDayOfWeek(int dayOfWeek) {
  return dayOfWeek >= 1 && dayOfWeek <= 7;
}
}  // namespace

int FirstWeekDay(std::int32_t year, int month) {
  const TMonthShape m = MonthShapeOf(year, month);
  return m.Days ? FirstWeekDayIn(m) : 0;
}

int LastWeekDay(std::int32_t year, int month) {
  const TMonthShape m = MonthShapeOf(year, month);
  // In a 30-day month ending on a Sunday this gives 30 - 7 + 5 = 28, the Friday.
  return m.Days ? LastWeekDayIn(m) : 0;
}

int IndexedWeekDay(std::int32_t year, int month, int index) {
  const TMonthShape m = MonthShapeOf(year, month);
  return m.Days ? IndexedWeekDayIn(m, index) : 0;
}

int FirstWeekendDay(std::int32_t year, int month) {
  const TMonthShape m = MonthShapeOf(year, month);
  return m.Days ? FirstWeekendDayIn(m) : 0;
}

int LastWeekendDay(std::int32_t year, int month) {
  const TMonthShape m = MonthShapeOf(year, month);
  return m.Days ? LastWeekendDayIn(m) : 0;
}

int IndexedWeekendDay(std::int32_t year, int month, int index) {
  const TMonthShape m = MonthShapeOf(year, month);
  return m.Days ? IndexedWeekendDayIn(m, index) : 0;
}

int FirstDayOfWeek(std::int32_t year, int month, int dayOfWeek) {
  const TMonthShape m = MonthShapeOf(year, month);
  return m.Days && IsDayOfWeek(dayOfWeek) ? FirstDayOfWeekIn(m, dayOfWeek) : 0;
}

int LastDayOfWeek(std::int32_t year, int month, int dayOfWeek) {
  const TMonthShape m = MonthShapeOf(year, month);
  return m.Days && IsDayOfWeek(dayOfWeek) ? LastDayOfWeekIn(m, dayOfWeek) : 0;
}

int IndexedDayOfWeek(std::int32_t year, int month, int dayOfWeek, int index) {
  const TMonthShape m = MonthShapeOf(year, month);
  // In a 30-day month starting on a Monday, the fifth Monday is 1 + 4 * 7 = 29; a sixth would be
  // 36, outside the month, so 0.
  return m.Days && IsDayOfWeek(dayOfWeek) ? IndexedDayOfWeekIn(m, dayOfWeek, index) : 0;
}

}  // namespace orb
