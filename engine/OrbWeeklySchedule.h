// The chosen days of the week, in every Interval-th seven-day window from the start day.
#pragma once

#include "engine/OrbScheduleAggregate.h"

class TOrbWeeklySchedule final : public TOrbScheduleAggregate,
                                 public TAggregatedObject<IOrbWeeklySchedule> {
 public:
  explicit TOrbWeeklySchedule(IOrbSchedule& schedule) noexcept
      : TOrbScheduleAggregate(schedule), TAggregatedObject<IOrbWeeklySchedule>(schedule) {}

  TScheduleRecurringKind ScheduleKind() const noexcept override {
    return TScheduleRecurringKind::srkWeekly;
  }
  bool IsValidDay(const TTimeStamp& stamp) const override;
  void MoveToValidDay(TTimeStamp& stamp) const override;

  TScheduleWeekDays DaysOfWeek() const override;
  std::uint32_t Interval() const override;
  std::uint32_t Interval2() const override;
  void SetDaysOfWeek(TScheduleWeekDays value) override;
  void SetInterval(std::uint32_t value) override;
  void SetInterval2(std::uint32_t value) override;

 private:
  TScheduleWeekDays FDaysOfWeek{TScheduleWeekDay::swdMonday};
  std::uint32_t FInterval = 1;
  std::uint32_t FInterval2 = 0;
};
