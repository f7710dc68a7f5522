#include "engine/OrbWeeklySchedule.h"

namespace orb {

bool TOrbWeeklySchedule::IsValidDay(const TTimeStamp& stamp) const {
  return IsValidDay(stamp.Date, Schedule().StartDate().Date);
}

std::int64_t TOrbWeeklySchedule::ValidDaysBefore(std::int64_t days, unsigned windowDays) const {
  // The whole firing windows, then the days of the window that `days` ends in, if it fires.
  const std::int64_t windows = days / 7;
  const auto inLastWindow = static_cast<unsigned>(days % 7);
  std::int64_t count =
      (windows + FIntervals.Interval() - 1) / FIntervals.Interval() * std::popcount(windowDays);
  if (windows % FIntervals.Interval() == 0)
    count += std::popcount(windowDays & ((1u << inLastWindow) - 1));
  return count;
}

std::int64_t TOrbWeeklySchedule::CountValidDays(std::int32_t first, std::int32_t last) const {
  if (last < first) return 0;
  const std::int32_t start = Schedule().StartDate().Date;
  const unsigned windowDays = ChosenDaysFrom(WeekDayIndex(start));
  return ValidDaysBefore(std::int64_t{last} - start + 1, windowDays) -
         ValidDaysBefore(std::int64_t{first} - start, windowDays);
}

std::int32_t TOrbWeeklySchedule::ValidDayAfter(std::int32_t day, std::int64_t n) const {
  const std::int32_t start = Schedule().StartDate().Date;
  const unsigned windowDays = ChosenDaysFrom(WeekDayIndex(start));
  const int perWindow = std::popcount(windowDays);
  // The day's rank among all valid days from the start, n further on: a firing window and the
  // place of one of its chosen days.
  const std::int64_t rank = ValidDaysBefore(std::int64_t{day} - start, windowDays) + n;
  unsigned chosen = windowDays;
  for (std::int64_t i = rank % perWindow; i > 0; --i) chosen &= chosen - 1;
  const std::int64_t window = rank / perWindow * FIntervals.Interval();
  return static_cast<std::int32_t>(start + window * 7 + std::countr_zero(chosen));
}

TScheduleWeekDays TOrbWeeklySchedule::DaysOfWeek() const {
  CheckActiveKind();
  return FDaysOfWeek;
}

std::uint32_t TOrbWeeklySchedule::Interval() const {
  CheckActiveKind();
  return FIntervals.Interval();
}

std::uint32_t TOrbWeeklySchedule::Interval2() const {
  CheckActiveKind();
  return FIntervals.Interval2();
}

void TOrbWeeklySchedule::SetDaysOfWeek(TScheduleWeekDays value) {
  CheckActiveKind();
  // A set without any of the seven days (the empty set, or only the "no day" bit) would leave
  // the schedule without a day to fire on.
  if ((value.Bits() & AllWeekDays) == 0) RaiseScheduleError(orbresources::rsschedulenodayspecified);
  // bit 7 names no day
  FDaysOfWeek = TScheduleWeekDays::FromBits(static_cast<std::uint8_t>(value.Bits() & AllWeekDays));
}

void TOrbWeeklySchedule::SetInterval(std::uint32_t value) {
  CheckActiveKind();
  FIntervals.SetInterval(value);
}

void TOrbWeeklySchedule::SetInterval2(std::uint32_t value) {
  CheckActiveKind();
  FIntervals.SetInterval2(value);
}

}  // namespace orb
