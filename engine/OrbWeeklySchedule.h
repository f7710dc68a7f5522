// The chosen days of the week, in every Interval-th seven-day window from the start day.
#pragma once

#include <bit>

#include "engine/OrbDayNumbers.h"
#include "engine/OrbKindIntervals.h"
#include "engine/OrbScheduleAggregate.h"

namespace orb {

class TOrbWeeklySchedule final : public TOrbScheduleAggregate,
                                 public TAggregatedObject<IOrbWeeklySchedule> {
 public:
  explicit TOrbWeeklySchedule(IOrbSchedule& schedule) noexcept
      : TOrbScheduleAggregate(schedule), TAggregatedObject<IOrbWeeklySchedule>(schedule) {}

  TScheduleRecurringKind ScheduleKind() const noexcept override {
    return TScheduleRecurringKind::srkWeekly;
  }
  bool IsValidDay(const TTimeStamp& stamp) const override;
  void MoveToValidDay(TTimeStamp& stamp) const override {
    MoveToValidDay(stamp, Schedule().StartDate().Date);
  }
  // As every kind's: the first valid day from the stamp's day, or from the next day when the
  // stamp's day is valid (MoveToValidDay leaves exactly the valid days where they are). The
  // start day is read once.
  TTimeStamp NextValidDay(const TTimeStamp& stamp) const override {
    const std::int32_t start = Schedule().StartDate().Date;
    TTimeStamp next = stamp;
    if (IsValidDay(stamp.Date, start) && !StoreDayNumber(next, std::int64_t{next.Date} + 1)) {
      return next;
    }
    MoveToValidDay(next, start);
    return next;
  }
  std::int64_t CountValidDays(std::int32_t first, std::int32_t last) const override;
  std::int32_t ValidDayAfter(std::int32_t day, std::int64_t n) const override;

  TScheduleWeekDays DaysOfWeek() const override;
  std::uint32_t Interval() const override;
  std::uint32_t Interval2() const override;
  void SetDaysOfWeek(TScheduleWeekDays value) override;
  void SetInterval(std::uint32_t value) override;
  void SetInterval2(std::uint32_t value) override;

 private:
  static constexpr unsigned AllWeekDays = 0x7F;  // bits 0 (Monday) to 6 (Sunday)

  // The first chosen weekday on or after the stamp's day, then whole weeks on into the next
  // firing window, keeping that weekday. Inline: it runs for nearly every event.
  void MoveToValidDay(TTimeStamp& stamp, std::int32_t start) const {
    const std::int64_t day = std::int64_t{stamp.Date} + DaysToChosenWeekDay(stamp.Date);
    if (!StoreDayNumber(stamp, day) || FIntervals.Interval() == 1) return;
    const std::uint32_t behind = FIntervals.Behind(WindowFromStart(stamp.Date, start));
    if (behind != 0) StoreDayNumber(stamp, day + std::int64_t{FIntervals.Interval() - behind} * 7);
  }
  // The chosen days by their distance from a day of that weekday (0 Monday .. 6 Sunday): bit p
  // for the day p days after it, the set rotated so that the weekday is bit 0.
  unsigned ChosenDaysFrom(int weekDay) const {
    const unsigned bits = FDaysOfWeek.Bits() & AllWeekDays;
    return ((bits >> weekDay) | (bits << (7 - weekDay))) & AllWeekDays;
  }
  // Days from the date to the first chosen weekday on or after it (0 to 6).
  int DaysToChosenWeekDay(std::int32_t date) const {
    return std::countr_zero(ChosenDaysFrom(WeekDayIndex(date)));
  }
  bool IsValidDay(std::int32_t date, std::int32_t start) const {
    const bool chosen = (FDaysOfWeek.Bits() >> WeekDayIndex(date)) & 1u;
    return chosen && FIntervals.Behind(WindowFromStart(date, start)) == 0;
  }
  // The number of valid days less than `days` days after the start day; `windowDays` are the
  // chosen days by their place in a window, whose first day is a weekday of the start day.
  std::int64_t ValidDaysBefore(std::int64_t days, unsigned windowDays) const;
  // Number of the seven-day window, counted from the start day, that holds the day; read as an
  // unsigned number for the interval test.
  static std::uint32_t WindowFromStart(std::int32_t date, std::int32_t start) {
    return static_cast<std::uint32_t>((std::int64_t{date} - start) / 7);
  }

  TScheduleWeekDays FDaysOfWeek{TScheduleWeekDay::swdMonday};
  TKindIntervals FIntervals;
};

}  // namespace orb
