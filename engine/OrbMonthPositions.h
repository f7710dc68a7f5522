// Positions of days within a month, computed from the weekdays of its first and last day.
// Each returns a day of the month, or 0 where the asked-for day does not exist. Index counts
// from the start (1 = first) when positive and from the end (-1 = last) when negative.
// DayOfWeek is 1 (Monday) to 7 (Sunday). Weekdays are Monday to Friday.
#pragma once

#include <cstdint>

namespace orb {

int FirstWeekDay(std::int32_t year, int month);
int LastWeekDay(std::int32_t year, int month);
int IndexedWeekDay(std::int32_t year, int month, int index);
int FirstWeekendDay(std::int32_t year, int month);
int LastWeekendDay(std::int32_t year, int month);
int IndexedWeekendDay(std::int32_t year, int month, int index);
int FirstDayOfWeek(std::int32_t year, int month, int dayOfWeek);
int LastDayOfWeek(std::int32_t year, int month, int dayOfWeek);
int IndexedDayOfWeek(std::int32_t year, int month, int dayOfWeek, int index);

}  // namespace orb
