#include "engine/OrbMonthlySchedule.h"

#include "engine/OrbDayNumbers.h"
#include "engine/OrbMonthPositions.h"

namespace orb {

namespace {
// The index-th of a kind of day, counted from the start (index > 0) or the end (index < 0).
// An index beyond the month's supply falls back to the extreme day in the direction counted.
template <class Indexed>
int PickIndexed(std::int32_t index, Indexed indexed) {
  // No month holds more than 31 of anything, so larger indexes never find a day.
  const int found = (index >= -31 && index <= 31) ? indexed(static_cast<int>(index)) : 0;
  if (found != 0) return found;
  return indexed(index > 0 ? -1 : 1);
}

// The index-th calendar day from the start or the end of a month of `length` days.
int PickCalendarDay(std::int32_t index, int length) {
  if (index == -1 || index > length) return length;
  if (index >= 1) return static_cast<int>(index);
  const std::int64_t fromEnd = std::int64_t{length} + 1 + index;
  return fromEnd >= 1 ? static_cast<int>(fromEnd) : 1;
}
}  // namespace

template <class Settings>
int TOrbMonthDaySchedule<Settings>::ComputeMonthDay(std::int32_t year, int month) const {
  return ScheduledDayIn(MonthShape(year, month));
}

template <class Settings>
inline int TOrbMonthDaySchedule<Settings>::ScheduledDayIn(const TMonthShape& month) const {
  const int days = month.Days;
  const std::int32_t n = FIndexValue;
  using K = TScheduleIndexKind;
  switch (FIndexKind) {
    case K::sikDay:
      return PickCalendarDay(n, days);
    case K::sikWeekDay:
      return PickIndexed(n, [&](int i) { return IndexedWeekDay(month, i); });
    case K::sikWeekendDay:
      return PickIndexed(n, [&](int i) { return IndexedWeekendDay(month, i); });
    case K::sikMonday:
    case K::sikTuesday:
    case K::sikWednesday:
    case K::sikThursday:
    case K::sikFriday:
    case K::sikSaturday:
    case K::sikSunday: {
      const int dayOfWeek = static_cast<int>(FIndexKind) - 3;
      return PickIndexed(n, [&](int i) { return IndexedDayOfWeek(month, dayOfWeek, i); });
    }
    case K::sikNone:
    default:
      // A fixed day; day 31 falls on the last day of shorter months.
      return FDay <= static_cast<std::uint32_t>(days) ? static_cast<int>(FDay) : days;
  }
}

template <class Settings>
bool TOrbMonthDaySchedule<Settings>::IsMonthDay(std::int32_t year, int month, int day) const {
  return day == ComputeMonthDay(year, month);
}

template <class Settings>
void TOrbMonthDaySchedule<Settings>::MoveToScheduledDay(TTimeStamp& stamp, std::int64_t monthCount,
                                                        std::int64_t step) const {
  for (;;) {
    const std::int64_t year = YearOfMonthCount(monthCount);
    if (year > LastCalendarYear) {
      StoreDayNumber(stamp, std::numeric_limits<std::int64_t>::max());
      return;
    }
    const std::int64_t day = ScheduledDayNumber(monthCount);
    // Only the first month tried can hold its scheduled day before the stamp's day.
    if (day >= stamp.Date) {
      StoreDayNumber(stamp, day);
      return;
    }
    monthCount += step;
  }
}

template <class Settings>
std::int64_t TOrbMonthDaySchedule<Settings>::ScheduledDayNumber(std::int64_t monthCount) const {
  // The search from an event asks again for the month of that event: keep the last answer,
  // with everything it was computed from.
  const std::int64_t year = YearOfMonthCount(monthCount);
  const int month = MonthOfMonthCount(monthCount);
  const bool newMonth = FLastMonth.MonthCount != monthCount;
  if (newMonth) {
    // The month after the last one begins where that one ends.
    const std::int64_t first = monthCount == FLastMonth.MonthCount + 1
                                   ? FLastMonth.FirstDay + FLastMonth.Days
                                   : CivilToDayNumber(year, month, 1);
    FLastMonth = {monthCount, first, DaysInCivilMonth(year, month)};
  }
  // A new month has no answer yet (and the last answer is not read back, which would wait for
  // the stores just made).
  if (newMonth || !LastScheduledIsByTheRule()) {
    FLastScheduled = {FIndexKind, FIndexValue, FDay, 0};
    FLastScheduled.DayNumber = FLastMonth.FirstDay +
                               ScheduledDayIn(MonthShapeAt(FLastMonth.FirstDay, FLastMonth.Days)) -
                               1;
  }
  return FLastScheduled.DayNumber;
}

template <class Settings>
std::int64_t TOrbMonthDaySchedule<Settings>::MonthCountOf(std::int32_t date) const {
  // Days of the month computed last, and the first day after it, need no conversion.
  const std::int64_t end = FLastMonth.FirstDay + FLastMonth.Days;
  if (date >= FLastMonth.FirstDay && date < end) return FLastMonth.MonthCount;
  if (date == end && FLastMonth.Days != 0) return FLastMonth.MonthCount + 1;
  const TCivilDate civil = DayNumberToCivil(date);
  return MonthCount(civil.Year, civil.Month);
}

template <class Settings>
bool TOrbMonthDaySchedule<Settings>::IsValidDay(const TTimeStamp& stamp) const {
  const TCivilDate date = DayNumberToCivil(stamp.Date);
  const TCivilDate& start = StartCivilDate();
  const std::int64_t months =
      MonthCount(date.Year, date.Month) - MonthCount(start.Year, start.Month);
  return Behind(months) == 0 &&
         IsMonthDay(static_cast<std::int32_t>(date.Year), date.Month, date.Day);
}

template <class Settings>
void TOrbMonthDaySchedule<Settings>::MoveToValidDay(TTimeStamp& stamp) const {
  const TCivilDate& start = StartCivilDate();
  std::int64_t month = MonthCountOf(stamp.Date);
  // On into the next month whose distance from the start month is a multiple of Interval.
  const std::int64_t behind = Behind(month - MonthCount(start.Year, start.Month));
  if (behind != 0) month += FIntervals.Interval() - behind;
  MoveToScheduledDay(stamp, month, FIntervals.Interval());
}

template <class Settings>
TTimeStamp TOrbMonthDaySchedule<Settings>::NextValidDay(const TTimeStamp& stamp) const {
  // From the start day on, MoveToValidDay finds the first scheduled day on or after a day, so
  // the next valid day after any such day, valid or not, is the first one from the day after.
  if (stamp.Date < Schedule().StartDate().Date) return TOrbScheduleAggregate::NextValidDay(stamp);
  TTimeStamp next = stamp;
  if (StoreDayNumber(next, std::int64_t{stamp.Date} + 1)) MoveToValidDay(next);
  return next;
}

template <class Settings>
std::int64_t TOrbMonthDaySchedule<Settings>::CountValidDays(std::int32_t first,
                                                            std::int32_t last) const {
  // The search finds no day in the calendar's last, partial year.
  constexpr std::int64_t lastReachable = CivilToDayNumber(LastCalendarYear, 12, 31);
  if (last > lastReachable) last = static_cast<std::int32_t>(lastReachable);
  if (last < first) return 0;
  // The firing periods from the first day's to the last day's, less those whose scheduled day
  // lies outside the days counted; the first day is on or after the start day.
  const std::int64_t start = StartPeriod();
  const std::int64_t from = PeriodOf(first) - start;
  const std::int64_t to = PeriodOf(last) - start;
  std::int64_t count =
      to / FIntervals.Interval() - (from + FIntervals.Interval() - 1) / FIntervals.Interval() + 1;
  if (Behind(from) == 0 && ScheduledDayOfPeriod(start + from) < first) --count;
  if (Behind(to) == 0 && ScheduledDayOfPeriod(start + to) > last) --count;
  return count;
}

template <class Settings>
std::int32_t TOrbMonthDaySchedule<Settings>::ValidDayAfter(std::int32_t day, std::int64_t n) const {
  return static_cast<std::int32_t>(ScheduledDayOfPeriod(PeriodOf(day) + n * FIntervals.Interval()));
}

template <class Settings>
TScheduleIndexKind TOrbMonthDaySchedule<Settings>::IndexKind() const {
  CheckActiveKind();
  return FIndexKind;
}

template <class Settings>
std::int32_t TOrbMonthDaySchedule<Settings>::IndexValue() const {
  CheckActiveKind();
  if (FIndexKind == TScheduleIndexKind::sikNone) {
    RaiseScheduleError(orbresources::rsscheduleindexvaluesup);
  }
  return FIndexValue;
}

template <class Settings>
std::uint32_t TOrbMonthDaySchedule<Settings>::Day() const {
  CheckActiveKind();
  return FDay;
}

template <class Settings>
std::uint32_t TOrbMonthDaySchedule<Settings>::Interval() const {
  CheckActiveKind();
  return FIntervals.Interval();
}

template <class Settings>
std::uint32_t TOrbMonthDaySchedule<Settings>::Interval2() const {
  CheckActiveKind();
  return FIntervals.Interval2();
}

template <class Settings>
void TOrbMonthDaySchedule<Settings>::SetIndexKind(TScheduleIndexKind value) {
  CheckActiveKind();
  FIndexKind = value;
}

template <class Settings>
void TOrbMonthDaySchedule<Settings>::SetIndexValue(std::int32_t value) {
  CheckActiveKind();
  if (FIndexKind == TScheduleIndexKind::sikNone) {
    RaiseScheduleError(orbresources::rsscheduleindexvaluesup);
  }
  if (value == 0) RaiseScheduleError(orbresources::rsscheduleindexvaluezero);
  FIndexValue = value;
}

template <class Settings>
void TOrbMonthDaySchedule<Settings>::SetDay(std::uint32_t value) {
  CheckActiveKind();
  if (FIndexKind != TScheduleIndexKind::sikNone) {
    RaiseScheduleError(orbresources::rsscheduledaynotsupported);
  }
  if (value == 0 || value > 31) RaiseScheduleError(orbresources::rsscheduledayinrange);
  FDay = value;
}

template <class Settings>
void TOrbMonthDaySchedule<Settings>::SetInterval(std::uint32_t value) {
  CheckActiveKind();
  FIntervals.SetInterval(value);
}

template <class Settings>
void TOrbMonthDaySchedule<Settings>::SetInterval2(std::uint32_t value) {
  CheckActiveKind();
  FIntervals.SetInterval2(value);
}

template class TOrbMonthDaySchedule<IOrbMonthlySchedule>;
template class TOrbMonthDaySchedule<IOrbYearlySchedule>;

}  // namespace orb
