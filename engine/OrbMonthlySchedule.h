// One day in every Interval-th month counted from the start month. The yearly kind shares the
// day-of-the-month rule, its settings and the day operations, each kind for its own settings
// interface.
#pragma once

#include <limits>

#include "engine/OrbDayNumbers.h"
#include "engine/OrbKindIntervals.h"
#include "engine/OrbScheduleAggregate.h"

namespace orb {

// The day-of-the-month rule of the monthly and the yearly kind, serving the settings interface
// `Settings` (IOrbMonthlySchedule or IOrbYearlySchedule, which share ten operations).
template <class Settings>
class TOrbMonthDaySchedule : public TOrbScheduleAggregate, public TAggregatedObject<Settings> {
 public:
  explicit TOrbMonthDaySchedule(IOrbSchedule& schedule) noexcept
      : TOrbScheduleAggregate(schedule), TAggregatedObject<Settings>(schedule) {}

  bool IsValidDay(const TTimeStamp& stamp) const override;
  void MoveToValidDay(TTimeStamp& stamp) const override;
  TTimeStamp NextValidDay(const TTimeStamp& stamp) const override;
  // Every firing month (year, for the yearly kind) has exactly one scheduled day: these count
  // periods, not days.
  std::int64_t CountValidDays(std::int32_t first, std::int32_t last) const override;
  std::int32_t ValidDayAfter(std::int32_t day, std::int64_t n) const override;

  TScheduleIndexKind IndexKind() const override;
  std::int32_t IndexValue() const override;
  std::uint32_t Day() const override;
  std::uint32_t Interval() const override;
  std::uint32_t Interval2() const override;
  void SetIndexKind(TScheduleIndexKind value) override;
  void SetIndexValue(std::int32_t value) override;
  void SetDay(std::uint32_t value) override;
  void SetInterval(std::uint32_t value) override;
  void SetInterval2(std::uint32_t value) override;

  // The scheduled day of that month (1 .. 31, always within the month), and whether `day` is
  // it.
  int ComputeMonthDay(std::int32_t year, int month) const;
  bool IsMonthDay(std::int32_t year, int month, int day) const;

 protected:
  // Moves stamp.Date to the first scheduled day on or after it, trying the month `monthCount`
  // (see MonthCount) and then every `step` months after it.
  void MoveToScheduledDay(TTimeStamp& stamp, std::int64_t monthCount, std::int64_t step) const;
  // Remainder of a distance of months or years by Interval, with the sign of the distance.
  std::int64_t Behind(std::int64_t distance) const {
    if (distance >= 0 && distance <= std::numeric_limits<std::uint32_t>::max()) {
      return FIntervals.Behind(static_cast<std::uint32_t>(distance));
    }
    return distance % FIntervals.Interval();
  }
  // The periods that Interval counts: a month count (see MonthCount) here, a year in the yearly
  // kind. The period of a day, of the start day, and the day number of a period's scheduled
  // day (the period must lie within the calendar).
  virtual std::int64_t PeriodOf(std::int32_t date) const { return MonthCountOf(date); }
  virtual std::int64_t StartPeriod() const {
    return MonthCount(StartCivilDate().Year, StartCivilDate().Month);
  }
  virtual std::int64_t ScheduledDayOfPeriod(std::int64_t period) const {
    return ScheduledDayNumber(period);
  }
  // The scheduled day (1 .. its length) of the month of that shape.
  int ScheduledDayIn(const TMonthShape& month) const;
  // The day number of the scheduled day of the month `monthCount` (see MonthCount); the
  // month's year must lie within the calendar.
  std::int64_t ScheduledDayNumber(std::int64_t monthCount) const;
  // The month count of the month holding the day.
  std::int64_t MonthCountOf(std::int32_t date) const;
  // The date of the owning schedule's start day, read afresh at every call; the last
  // conversion is kept beside the day number it was made for.
  const TCivilDate& StartCivilDate() const {
    const std::int32_t start = Schedule().StartDate().Date;
    if (start != FStartDay) {
      FStartCivil = DayNumberToCivil(start);
      FStartDay = start;
    }
    return FStartCivil;
  }

  TScheduleIndexKind FIndexKind = TScheduleIndexKind::sikNone;
  std::int32_t FIndexValue = 1;
  std::uint32_t FDay = 1;
  TKindIntervals FIntervals;
  // Conversions kept from one call to the next; like the settings they belong to one thread
  // at a time.
  mutable std::int32_t FStartDay = 0;
  mutable TCivilDate FStartCivil = DayNumberToCivil(0);

 private:
  // The month last asked for: its first day and its length.
  struct TMonthDays {
    std::int64_t MonthCount = std::numeric_limits<std::int64_t>::min();  // none yet
    std::int64_t FirstDay = 0;
    int Days = 0;
  };
  // The scheduled day of that month and the rule it was computed by.
  struct TScheduledDay {
    TScheduleIndexKind IndexKind = TScheduleIndexKind::sikNone;
    std::int32_t IndexValue = 0;
    std::uint32_t Day = 0;  // 0: none (a rule's Day is 1 to 31)
    std::int64_t DayNumber = 0;
  };
  bool LastScheduledIsByTheRule() const {
    return FLastScheduled.IndexKind == FIndexKind && FLastScheduled.IndexValue == FIndexValue &&
           FLastScheduled.Day == FDay;
  }
  mutable TMonthDays FLastMonth;
  mutable TScheduledDay FLastScheduled;
};

extern template class TOrbMonthDaySchedule<IOrbMonthlySchedule>;
extern template class TOrbMonthDaySchedule<IOrbYearlySchedule>;

class TOrbMonthlySchedule final : public TOrbMonthDaySchedule<IOrbMonthlySchedule> {
 public:
  using TOrbMonthDaySchedule::TOrbMonthDaySchedule;

  TScheduleRecurringKind ScheduleKind() const noexcept override {
    return TScheduleRecurringKind::srkMonthly;
  }
};

}  // namespace orb
