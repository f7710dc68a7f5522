// Every Monday to Friday, or every Interval days counted from the start day.
#pragma once

#include "engine/OrbScheduleAggregate.h"

class TOrbDailySchedule final : public TOrbScheduleAggregate,
                                public TAggregatedObject<IOrbDailySchedule> {
 public:
  explicit TOrbDailySchedule(IOrbSchedule& schedule) noexcept
      : TOrbScheduleAggregate(schedule), TAggregatedObject<IOrbDailySchedule>(schedule) {}

  TScheduleRecurringKind ScheduleKind() const noexcept override {
    return TScheduleRecurringKind::srkDaily;
  }
  bool IsValidDay(const TTimeStamp& stamp) const override;
  void MoveToValidDay(TTimeStamp& stamp) const override;
  TTimeStamp NextValidDay(const TTimeStamp& stamp) const override;

  bool EveryWeekDay() const override;
  std::uint32_t Interval() const override;
  std::uint32_t Interval2() const override;
  void SetEveryWeekDay(bool value) override;
  void SetInterval(std::uint32_t value) override;
  void SetInterval2(std::uint32_t value) override;

 private:
  bool FEveryWeekDay = true;
  std::uint32_t FInterval = 1;
  std::uint32_t FInterval2 = 0;
};
