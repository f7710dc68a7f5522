// The times within a day of a recurring schedule.
#pragma once

#include <cstdint>

#include "engine/OrbSchedule.h"

class TOrbDayFrequency final : public TAggregatedObject<IOrbScheduleDayFrequency> {
 public:
  explicit TOrbDayFrequency(IUnknown& controller) noexcept
      : TAggregatedObject<IOrbScheduleDayFrequency>(controller) {}

  std::uint32_t StartTime() const override { return FStartTime; }
  std::uint32_t EndTime() const override { return FEndTime; }
  std::uint32_t Interval() const override { return FInterval; }
  std::uint32_t Interval2() const override { return FInterval2; }
  void SetStartTime(std::uint32_t value) override;
  void SetEndTime(std::uint32_t value) override;
  void SetInterval(std::uint32_t value) override;
  void SetInterval2(std::uint32_t value) override;

  // The next event time of the stamp's day after stamp.Time, with the stamp's Date; the null
  // stamp when the day has no time left.
  TTimeStamp NextValidTime(const TTimeStamp& stamp) const;

 private:
  std::uint32_t FStartTime = 0;
  std::uint32_t FEndTime = MSecsPerDay - 1;
  std::uint32_t FInterval = 500;
  std::uint32_t FInterval2 = 0;
};
