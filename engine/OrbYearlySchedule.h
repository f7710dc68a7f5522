// The monthly day rule within one Month of every Interval-th year from the start year.
#pragma once

#include "engine/OrbMonthlySchedule.h"

namespace orb {

class TOrbYearlySchedule final : public TOrbMonthlySchedule,
                                 public TAggregatedObject<IOrbYearlySchedule> {
 public:
  explicit TOrbYearlySchedule(IOrbSchedule& schedule) noexcept
      : TOrbMonthlySchedule(schedule), TAggregatedObject<IOrbYearlySchedule>(schedule) {}

  TScheduleRecurringKind ScheduleKind() const noexcept override {
    return TScheduleRecurringKind::srkYearly;
  }
  bool IsValidDay(const TTimeStamp& stamp) const override;
  void MoveToValidDay(TTimeStamp& stamp) const override;

 protected:
  std::int64_t PeriodOf(std::int32_t date) const override {
    return YearOfMonthCount(MonthCountOf(date));
  }
  std::int64_t StartPeriod() const override { return StartCivilDate().Year; }
  std::int64_t ScheduledDayOfPeriod(std::int64_t year) const override {
    return ScheduledDayNumber(MonthCount(year, static_cast<int>(FMonth)));
  }

 public:
  // The ten operations shared with the monthly kind answer both interfaces.
  TScheduleIndexKind IndexKind() const override { return TOrbMonthlySchedule::IndexKind(); }
  std::int32_t IndexValue() const override { return TOrbMonthlySchedule::IndexValue(); }
  std::uint32_t Day() const override { return TOrbMonthlySchedule::Day(); }
  std::uint32_t Interval() const override { return TOrbMonthlySchedule::Interval(); }
  std::uint32_t Interval2() const override { return TOrbMonthlySchedule::Interval2(); }
  void SetIndexKind(TScheduleIndexKind v) override { TOrbMonthlySchedule::SetIndexKind(v); }
  void SetIndexValue(std::int32_t v) override { TOrbMonthlySchedule::SetIndexValue(v); }
  void SetDay(std::uint32_t v) override { TOrbMonthlySchedule::SetDay(v); }
  void SetInterval(std::uint32_t v) override { TOrbMonthlySchedule::SetInterval(v); }
  void SetInterval2(std::uint32_t v) override { TOrbMonthlySchedule::SetInterval2(v); }

  std::uint32_t Month() const override;
  void SetMonth(std::uint32_t value) override;

  // Both aggregated bases forward to the same controller.
  bool QueryInterface(const TGUID& iid, void** obj) noexcept override {
    return TAggregatedObject<IOrbYearlySchedule>::QueryInterface(iid, obj);
  }
  std::int32_t AddRef() noexcept override {
    return TAggregatedObject<IOrbYearlySchedule>::AddRef();
  }
  std::int32_t Release() noexcept override {
    return TAggregatedObject<IOrbYearlySchedule>::Release();
  }

 private:
  std::uint32_t FMonth = 1;
};

}  // namespace orb
