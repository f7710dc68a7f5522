#include "engine/OrbWeeklySchedule.h"

#include <bit>

#include "engine/OrbDayNumbers.h"

namespace {
constexpr std::uint8_t AllWeekDays = 0x7F;  // bits 0 (Monday) to 6 (Sunday)

bool HasWeekDay(TScheduleWeekDays days, std::int32_t date) {
  return (days.Bits() >> WeekDayIndex(date)) & 1u;
}

// Days from the date to the first chosen weekday on or after it (0 to 6): the set, rotated so
// that the date's weekday is bit 0, has its lowest bit there.
int DaysToChosenWeekDay(TScheduleWeekDays days, std::int32_t date) {
  const unsigned bits = days.Bits() & AllWeekDays;
  const int weekDay = WeekDayIndex(date);
  const unsigned rotated = ((bits >> weekDay) | (bits << (7 - weekDay))) & AllWeekDays;
  return std::countr_zero(rotated);
}

// Number of the seven-day window, counted from the start day, that holds the stamp's day;
// read as an unsigned number for the interval test.
std::uint32_t WindowFromStart(const TTimeStamp& stamp, const IOrbSchedule& schedule) {
  const std::int64_t days = std::int64_t{stamp.Date} - schedule.StartDate().Date;
  return static_cast<std::uint32_t>(days / 7);
}
}  // namespace

bool TOrbWeeklySchedule::IsValidDay(const TTimeStamp& stamp) const {
  return HasWeekDay(FDaysOfWeek, stamp.Date) && WindowFromStart(stamp, Schedule()) % FInterval == 0;
}

void TOrbWeeklySchedule::MoveToValidDay(TTimeStamp& stamp) const {
  const std::int64_t day = std::int64_t{stamp.Date} + DaysToChosenWeekDay(FDaysOfWeek, stamp.Date);
  if (!StoreDayNumber(stamp, day) || FInterval == 1) return;
  // Whole weeks on into the next firing window, keeping the weekday found.
  const std::uint32_t behind = WindowFromStart(stamp, Schedule()) % FInterval;
  if (behind != 0) StoreDayNumber(stamp, day + std::int64_t{FInterval - behind} * 7);
}

TScheduleWeekDays TOrbWeeklySchedule::DaysOfWeek() const {
  CheckActiveKind();
  return FDaysOfWeek;
}

std::uint32_t TOrbWeeklySchedule::Interval() const {
  CheckActiveKind();
  return FInterval;
}

std::uint32_t TOrbWeeklySchedule::Interval2() const {
  CheckActiveKind();
  return FInterval2;
}

void TOrbWeeklySchedule::SetDaysOfWeek(TScheduleWeekDays value) {
  CheckActiveKind();
  // A set without any of the seven days (the empty set, or only the "no day" bit) would leave
  // the schedule without a day to fire on.
  if ((value.Bits() & AllWeekDays) == 0) RaiseScheduleError(orbresources::rsschedulenodayspecified);
  FDaysOfWeek = TScheduleWeekDays::FromBits(value.Bits() & AllWeekDays);  // bit 7 names no day
}

void TOrbWeeklySchedule::SetInterval(std::uint32_t value) {
  CheckActiveKind();
  if (value == 0) RaiseScheduleError(orbresources::rsscheduleintervalzero);
  FInterval = value;
}

void TOrbWeeklySchedule::SetInterval2(std::uint32_t value) {
  CheckActiveKind();
  if (value == 0) RaiseScheduleError(orbresources::rsscheduleintervalzero);
  FInterval2 = value;
}
