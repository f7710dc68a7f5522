// The monthly day rule within one Month of every Interval-th year from the start year.
#pragma once

#include "engine/OrbMonthlySchedule.h"

namespace orb {

// The periods of the base class are calendar years here; Month only decides where in the year
// ScheduledDayOfPeriod places the day.
class TOrbYearlySchedule final : public TOrbMonthDaySchedule<IOrbYearlySchedule> {
 public:
  using TOrbMonthDaySchedule::TOrbMonthDaySchedule;

  TScheduleRecurringKind ScheduleKind() const noexcept override {
    return TScheduleRecurringKind::srkYearly;
  }
  bool IsValidDay(const TTimeStamp& stamp) const override;
  void MoveToValidDay(TTimeStamp& stamp) const override;

  std::uint32_t Month() const override;
  void SetMonth(std::uint32_t value) override;

 protected:
  std::int64_t PeriodOf(std::int32_t date) const override {
    return YearOfMonthCount(MonthCountOf(date));
  }
  std::int64_t StartPeriod() const override { return StartCivilDate().Year; }
  std::int64_t ScheduledDayOfPeriod(std::int64_t year) const override {
    return ScheduledDayNumber(MonthCount(year, static_cast<int>(FMonth)));
  }

 private:
  // From 1 to 12: SetMonth raises an error on other values before it stores anything, so a month
  // count made from it stays within its year.
  std::uint32_t FMonth = 1;
};

}  // namespace orb
