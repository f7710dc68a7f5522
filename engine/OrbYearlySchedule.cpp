#include "engine/OrbYearlySchedule.h"

#include "engine/OrbDayNumbers.h"

namespace orb {

namespace {
constexpr std::int64_t MonthsPerYear = 12;
}

bool TOrbYearlySchedule::IsValidDay(const TTimeStamp& stamp) const {
  const TCivilDate date = DayNumberToCivil(stamp.Date);
  const std::int64_t startYear = StartCivilDate().Year;
  return Behind(date.Year - startYear) == 0 && date.Month == static_cast<int>(FMonth) &&
         IsMonthDay(static_cast<std::int32_t>(date.Year), date.Month, date.Day);
}

void TOrbYearlySchedule::MoveToValidDay(TTimeStamp& stamp) const {
  std::int64_t year = YearOfMonthCount(MonthCountOf(stamp.Date));
  // On into the next year whose distance from the start year is a multiple of Interval; the
  // day is always one of Month, also when the stamp's own year fires.
  const std::int64_t behind = Behind(year - StartCivilDate().Year);
  if (behind != 0) year += FIntervals.Interval() - behind;
  MoveToScheduledDay(stamp, MonthCount(year, static_cast<int>(FMonth)),
                     std::int64_t{FIntervals.Interval()} * MonthsPerYear);
}

std::uint32_t TOrbYearlySchedule::Month() const {
  CheckActiveKind();
  return FMonth;
}

void TOrbYearlySchedule::SetMonth(std::uint32_t value) {
  CheckActiveKind();
  if (value < 1 || value > 12) RaiseScheduleError(orbresources::rsschedulemonthinrange);
  FMonth = value;
}

}  // namespace orb
