// Every Monday to Friday, or every Interval days counted from the start day.
#pragma once

#include "engine/OrbDayNumbers.h"
#include "engine/OrbKindIntervals.h"
#include "engine/OrbScheduleAggregate.h"

namespace orb {

class TOrbDailySchedule final : public TOrbScheduleAggregate,
                                public TAggregatedObject<IOrbDailySchedule> {
 public:
  explicit TOrbDailySchedule(IOrbSchedule& schedule) noexcept
      : TOrbScheduleAggregate(schedule), TAggregatedObject<IOrbDailySchedule>(schedule) {}

  TScheduleRecurringKind ScheduleKind() const noexcept override {
    return TScheduleRecurringKind::srkDaily;
  }
  bool IsValidDay(const TTimeStamp& stamp) const override;
  // Inline: the next-event computation calls it for nearly every event.
  void MoveToValidDay(TTimeStamp& stamp) const override {
    if (FEveryWeekDay) {
      // Saturday and Sunday move on to the next Monday.
      const int weekDay = WeekDayIndex(stamp.Date);
      if (weekDay >= Saturday) StoreDayNumber(stamp, std::int64_t{stamp.Date} + 7 - weekDay);
      return;
    }
    if (FIntervals.Interval() == 1) return;  // every day
    const std::uint32_t behind = FIntervals.Behind(DaysFromStart(stamp));
    if (behind != 0)
      StoreDayNumber(stamp, std::int64_t{stamp.Date} + (FIntervals.Interval() - behind));
  }
  TTimeStamp NextValidDay(const TTimeStamp& stamp) const override;
  std::int64_t CountValidDays(std::int32_t first, std::int32_t last) const override;
  std::int32_t ValidDayAfter(std::int32_t day, std::int64_t n) const override;

  bool EveryWeekDay() const override;
  std::uint32_t Interval() const override;
  std::uint32_t Interval2() const override;
  void SetEveryWeekDay(bool value) override;
  void SetInterval(std::uint32_t value) override;
  void SetInterval2(std::uint32_t value) override;

 private:
  static constexpr int Saturday = 5;  // WeekDayIndex of Saturday; Sunday is 6
  // Days since the start day, as an unsigned number.
  std::uint32_t DaysFromStart(const TTimeStamp& stamp) const {
    return static_cast<std::uint32_t>(stamp.Date) -
           static_cast<std::uint32_t>(Schedule().StartDate().Date);
  }

  bool FEveryWeekDay = true;
  TKindIntervals FIntervals;
};

}  // namespace orb
