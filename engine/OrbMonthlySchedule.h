// One day in every Interval-th month counted from the start month. The yearly kind derives
// from it and shares its day-of-the-month rule.
#pragma once

#include "engine/OrbScheduleAggregate.h"

class TOrbMonthlySchedule : public TOrbScheduleAggregate,
                            public TAggregatedObject<IOrbMonthlySchedule> {
 public:
  explicit TOrbMonthlySchedule(IOrbSchedule& schedule) noexcept
      : TOrbScheduleAggregate(schedule), TAggregatedObject<IOrbMonthlySchedule>(schedule) {}

  TScheduleRecurringKind ScheduleKind() const noexcept override {
    return TScheduleRecurringKind::srkMonthly;
  }
  bool IsValidDay(const TTimeStamp& stamp) const override;
  void MoveToValidDay(TTimeStamp& stamp) const override;
  TTimeStamp NextValidDay(const TTimeStamp& stamp) const override;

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
  std::int64_t Behind(std::int64_t distance) const { return distance % FInterval; }

  TScheduleIndexKind FIndexKind = TScheduleIndexKind::sikNone;
  std::int32_t FIndexValue = 1;
  std::uint32_t FDay = 1;
  std::uint32_t FInterval = 1;
  std::uint32_t FInterval2 = 0;
};
